#include "app/GATracker.h"

GATracker::GATracker(platform::ExtensionHost* host, const QString& extensionId)
    : host_(host)
    , extensionId_(extensionId)
{
}

void GATracker::init()
{
    if (!host_ || context_)
        return;
    try {
        context_ = host_->createExtensionContext(extensionId_);
    } catch (...) {
        context_.reset();
    }
    // The extension's status events carry nothing the app acts on.
}

void GATracker::startNewSession(const QString& accountID, bool isDebug, int interval)
{
    // The extension takes the interval before the debug flag.
    platform::callGuarded(context_.get(), QStringLiteral("startNewSession"), {accountID, interval, isDebug});
}

void GATracker::trackPageView(const QString& uri)
{
    platform::callGuarded(context_.get(), QStringLiteral("trackPageView"), {uri});
}

void GATracker::trackEvent(const QString& category, const QString& action, const QString& label, int value)
{
    platform::callGuarded(context_.get(), QStringLiteral("trackEvent"), {category, action, label, value});
}
