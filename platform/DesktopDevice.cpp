/*
 * Answers the app's questions about its device from the constructor's values, the environment and
 * the system locale. The environment is read on each call, so nothing is cached between two
 * questions.
 */
#include "platform/DesktopDevice.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QLocale>
#include <QRegularExpression>
#include <QUrl>

namespace platform {

DesktopDevice::DesktopDevice(QSize screen, QStringList arguments)
    : screen_(screen)
    , arguments_(std::move(arguments))
{
}

QString DesktopDevice::platformVersion() const
{
    const QString pose = qEnvironmentVariable("ZANDREL_PLATFORM").trimmed().toLower();
    if (pose == "ipad" || pose == "ios")
        return QStringLiteral("IOS 16.0 (desktop)");
    return QStringLiteral("Android 13 (desktop)");
}

bool DesktopDevice::hasCamera() const
{
    // Only "0" switches the camera off; an unset variable counts as "1", and other texts mean
    // present.
    return qEnvironmentVariable("ZANDREL_CAMERA", "1").trimmed() != "0";
}

QStringList DesktopDevice::locales() const
{
    QStringList out;
    // Qt writes "de-DE" where the app expects "de_DE".
    for (QString lang : QLocale::system().uiLanguages())
        out << lang.replace('-', '_');
    return out;
}

void DesktopDevice::onInvoke(std::function<void(const QStringList&)> handler)
{
    invokeHandler_ = std::move(handler);
}

void DesktopDevice::quit()
{
    QCoreApplication::quit();
}

void DesktopDevice::openUrl(const QString& url)
{
    QDesktopServices::openUrl(QUrl(url));
}

QSize DesktopDevice::parseScreen(const QString& text)
{
    // At most five digits a side keeps toInt within range. "1024x768" passes; "1024 x 768" does
    // not, as inner spaces are refused.
    static const QRegularExpression re(QStringLiteral("^(\\d{2,5})[xX](\\d{2,5})$"));
    const auto m = re.match(text.trimmed());
    if (!m.hasMatch())
        return {};
    const int w = m.captured(1).toInt();
    const int h = m.captured(2).toInt();
    // "300x800" matches the pattern but is refused here, since its width is under 320.
    if (w < 320 || h < 240 || w > 8192 || h > 8192)
        return {};
    return {w, h};
}

} // namespace platform
