#include "app/ZandrelPad.h"
#include "platform/Scheduler.h"

void ZandrelPad::startAnalytics()
{
    platform_.scheduler->nextFrame([this] { onAdnroidPermission(); });
}

void ZandrelPad::GaTackerPageView(const QString&) {}
void ZandrelPad::GaTrackerEvent(const QString&, const QString&, const QString&) {}
