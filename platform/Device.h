#pragma once
// What the tablet tells the app about itself, and the few things the app asks of it.

#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

namespace platform {

class Device {
public:
    virtual ~Device() = default;

    // The platform's version string; it contains "IOS" on the iPad.
    virtual QString platformVersion() const = 0;
    // The screen resolution in pixels (the window on a desktop).
    virtual QSize screenResolution() const = 0;
    virtual bool hasCamera() const = 0;
    // The platform's locale chain as set up at launch, most preferred first ("de_DE", ...).
    virtual QStringList locales() const = 0;
    // The arguments the app was invoked with (the URL-scheme argument among them).
    virtual QStringList invocationArguments() const = 0;
    // Called with the arguments of every later invocation.
    virtual void onInvoke(std::function<void(const QStringList&)> handler) = 0;
    virtual void quit() = 0;
    // Opens a link in the platform's browser (the store rating pages).
    virtual void openUrl(const QString& url) = 0;
};

} // namespace platform
