#pragma once
// The desktop stands in for the tablet: the window is the screen, the command line
// carries the invocation, and settings from the environment choose the platform.
//   ZANDREL_PLATFORM = "iPad" or "Android" (default Android): the platform version string
//   ZANDREL_CAMERA   = "0" or "1" (default 1): whether a camera is present

#include <functional>

#include "platform/Device.h"

namespace platform {

class DesktopDevice final : public Device {
public:
    // `screen` is the resolution the window stands for; `arguments` the invocation
    // arguments (the URL-scheme argument among them).
    DesktopDevice(QSize screen, QStringList arguments);

    QString platformVersion() const override;
    QSize screenResolution() const override { return screen_; }
    bool hasCamera() const override;
    QStringList locales() const override;
    QStringList invocationArguments() const override { return arguments_; }
    void onInvoke(std::function<void(const QStringList&)> handler) override;
    void quit() override;
    void openUrl(const QString& url) override;

    // Parses "WxH"; an invalid text gives an empty size.
    static QSize parseScreen(const QString& text);

private:
    QSize screen_;
    QStringList arguments_;
    std::function<void(const QStringList&)> invokeHandler_;
};

} // namespace platform
