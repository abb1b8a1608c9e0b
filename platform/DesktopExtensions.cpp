#include "platform/DesktopExtensions.h"

#include <QPointer>

#include "platform/MeasurementProtocolTracker.h"
#include "platform/Scheduler.h"

namespace platform {

namespace {

// This text must equal VeskGallery::EXTENSION_ID, or the host answers null for the gallery.
const QString kGallery = QStringLiteral("com.vesk.VeskCustomGallery");
const QString kCameraSave = QStringLiteral("com.zandrel.ZandrelPad.CameraSave");
const QString kIosSettings = QStringLiteral("com.vesk.IOSApplicationSettings.Settings");
const QString kAndroidTracker = QStringLiteral("com.vesk.android.gatracker");
const QString kIosTracker = QStringLiteral("com.vesk.ios.gatracker");

// The common part of the desktop contexts: answers go out as status events on a
// later turn, never from inside the call that asked.
class DesktopContext : public ExtensionContext {
public:
    DesktopContext(const DesktopExtensionHost::Services& services)
        : services_(services)
    {
    }
    // Nothing is cancelled here: queued answers stay in the scheduler and find the flag when they
    // run.
    void dispose() override { disposed_ = true; }

protected:
    void answerLater(std::function<std::pair<QString, QString>()> answer)
    {
        // A queued answer does not keep the context alive, so the task has to notice when it is
        // gone.
        QPointer<DesktopContext> self(this);
        services_.scheduler->after(0, [self, answer = std::move(answer)] {
            // Checked before the answer is worked out, so a disposed context opens no file dialog
            // and writes no file.
            if (!self || self->disposed_)
                return;
            const auto [code, level] = answer();
            // Checked again because working out the answer may run a dialog, and the context can
            // be disposed of or destroyed while it is open.
            if (self && !self->disposed_)
                emit self->status(code, level);
        });
    }

    // A file chosen by the user, answered as `picked` with its path, or `cancelled`.
    void pickLater(const QString& picked, const QString& cancelled)
    {
        // Copied out of the fields so that the task never touches the context, which may be gone
        // by then.
        auto pick = services_.pickPicture;
        answerLater([pick, picked, cancelled] {
            // A missing pick function gives an empty path and so ends as a cancelled pick.
            // Otherwise the code is the picked word and the level carries the path.
            const QString path = pick ? pick() : QString();
            return path.isEmpty() ? std::pair{cancelled, QString()} : std::pair{picked, path};
        });
    }

    void saveLater(const QVariant& picture, bool redBlueExchanged, const QString& saved, const QString& failed)
    {
        // The shared pointer keeps the picture alive until the later turn. A value of another type
        // gives a null pointer here and ends in the failure code.
        const gfx::SharedBitmap bitmap = picture.value<gfx::SharedBitmap>();
        auto save = services_.savePicture;
        answerLater([bitmap, save, redBlueExchanged, saved, failed] {
            // The order matters: the pointer is tested before it is used, and the save function
            // before it is called.
            const bool ok = bitmap && !bitmap->isNull() && save && save(*bitmap, redBlueExchanged);
            return std::pair{ok ? saved : failed, QString()};
        });
    }

    bool disposed() const { return disposed_; }

private:
    // A copy: a context may outlive its host.
    DesktopExtensionHost::Services services_;
    bool disposed_ = false;
};

class GalleryContext final : public DesktopContext {
public:
    using DesktopContext::DesktopContext;
    QVariant call(const QString& function, const QVariantList&) override
    {
        if (disposed())
            return {};
        if (function == QLatin1String("checkPermission"))
            return true;
        if (function == QLatin1String("requestPermissions"))
            answerLater([] { return std::pair{QStringLiteral("onRequestPermissionsResult"), QString()}; });
        else if (function == QLatin1String("openCamera"))
            pickLater(QStringLiteral("CAMERA"), QStringLiteral("CANCEL"));
        // The camera call returns an empty value too; its outcome comes only as "CAMERA" with a
        // path, or as "CANCEL".
        return {};
    }
};

class CameraSaveContext final : public DesktopContext {
public:
    using DesktopContext::DesktopContext;
    QVariant call(const QString& function, const QVariantList& arguments) override
    {
        if (disposed())
            return {};
        if (function == QLatin1String("isImagePickerAvailable"))
            return true;
        if (function == QLatin1String("browseForImage"))
            pickLater(QStringLiteral("PICKED"), QStringLiteral("CANCEL"));
        else if (function == QLatin1String("saveBitmapData"))
            saveLater(arguments.value(0), true, QStringLiteral("saved"), QStringLiteral("err"));
        return {};
    }
};

class IosSettingsContext final : public DesktopContext {
public:
    using DesktopContext::DesktopContext;
    QVariant call(const QString& function, const QVariantList& arguments) override
    {
        if (disposed())
            return {};
        if (function == QLatin1String("displayImagePicker") || function == QLatin1String("displayCamera")) {
            pickLater(QStringLiteral("picked"), QStringLiteral("cancelled"));
            // True says that the request was taken; whether a picture was chosen follows as an
            // event.
            return true;
        }
        if (function == QLatin1String("SaveImage"))
            saveLater(arguments.value(0), false, QStringLiteral("saved"), QStringLiteral("err"));
        else if (function == QLatin1String("isSupportedSocialShare")
                 || function == QLatin1String("isAvailableForSocialService"))
            return false;
        // "StatusbarHidden": a desktop window has no status bar.
        return {};
    }
};

} // namespace

DesktopExtensionHost::DesktopExtensionHost(Services services)
    : services_(std::move(services))
{
}

std::unique_ptr<ExtensionContext> DesktopExtensionHost::createExtensionContext(const QString& id, const QString&)
{
    if (id == kGallery)
        return std::make_unique<GalleryContext>(services_);
    if (id == kCameraSave)
        return std::make_unique<CameraSaveContext>(services_);
    if (id == kIosSettings)
        return std::make_unique<IosSettingsContext>(services_);
    // Without a transport the trackers count as missing, and the test also guards the dereference
    // below.
    if ((id == kAndroidTracker || id == kIosTracker) && services_.analytics)
        return std::make_unique<MeasurementProtocolTracker>(*services_.analytics, services_.analyticsEndpoint,
                                                            services_.appName);
    return nullptr;
}

} // namespace platform
