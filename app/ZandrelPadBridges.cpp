// The iPad status bar and the Android permissions at start-up. Every call into a
// native extension is guarded; a missing extension makes it do nothing.

#include "app/ZandrelPad.h"
#include "import/IOSApplicationSettings.h"
#include "import/VeskGallery.h"

namespace {
const QStringList& startUpPermissions()
{
    static const QStringList names = {
        QStringLiteral("android.permission.WRITE_EXTERNAL_STORAGE"),
        QStringLiteral("android.permission.ACCESS_NETWORK_STATE"),
        QStringLiteral("android.permission.INTERNET"),
    };
    return names;
}
} // namespace

void ZandrelPad::refreshStage()
{
    if (appName != QLatin1String("iPad"))
        return;
    if (!iossettingsnative)
        iossettingsnative = IOSApplicationSettings::getInstance(platform_);
    iossettingsnative->StatusbarHidden(QStringLiteral("YES"));
}

void ZandrelPad::onAdnroidPermission()
{
    if (appName != QLatin1String("AndroidPad"))
        return;
    if (!androidVskCustomGallery)
        androidVskCustomGallery = VeskGallery::getInstance(platform_);
    QStringList missing;
    for (const QString& permission : startUpPermissions())
        if (!androidVskCustomGallery->checkPermission(permission))
            missing << permission;
    if (missing.isEmpty())
        return;
    disconnect(permissionConnection_);
    // The first status ends the wait; the answers themselves are not inspected.
    permissionConnection_ = connect(androidVskCustomGallery.get(), &VeskGallery::status, this,
                                    [this](const QString& code, const QString&) {
                                        disconnect(permissionConnection_);
                                        if (code != VeskGallery::ON_REQUEST_PERMISSIONS_RESULT)
                                            return;
                                        if (androidVskCustomGallery)
                                            androidVskCustomGallery->dispose();
                                        androidVskCustomGallery = VeskGallery::getInstance(platform_);
                                    });
    androidVskCustomGallery->requestPermissions(missing);
}
