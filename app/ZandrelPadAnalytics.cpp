// Page views and events. Analytics never changes what the user sees: every call is
// guarded, and before the tracker has started nothing is sent.

#include "app/GATracker.h"
#include "app/ZandrelPad.h"
#include "platform/Scheduler.h"
#include "platform/Settings.h"

void ZandrelPad::startAnalytics()
{
    const bool iPad = appName == QLatin1String("iPad");
    gaTrack = std::make_unique<GATracker>(platform_.extensions,
                                          iPad ? GATracker::IOS_EXTENSION_ID : GATracker::ANDROID_EXTENSION_ID);
    gaTrack->init();
    gaTrack->startNewSession(platform::setting("ZANDREL_GA_TRACKING_ID"), false, 20);
    platform_.scheduler->nextFrame([this] { onAdnroidPermission(); });
}

void ZandrelPad::GaTackerPageView(const QString& page)
{
    if (gaTrack)
        gaTrack->trackPageView(page);
}

void ZandrelPad::GaTrackerEvent(const QString& category, const QString& label, const QString& action)
{
    // Callers write the label before the action; the tracker takes the action first.
    if (gaTrack)
        gaTrack->trackEvent(category, action, label, -1);
}
