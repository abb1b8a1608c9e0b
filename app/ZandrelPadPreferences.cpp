#include "app/ZandrelPad.h"
#include "platform/Scheduler.h"

void ZandrelPad::getZdSharedObj() {}

void ZandrelPad::setFirstOpened()
{
    firstCame = true;
}

void ZandrelPad::setFacebookStageAndSaredObj(const std::optional<QJsonObject>& record, bool persist)
{
    if (!persist)
        facebookService = record;
}

void ZandrelPad::setLanguageSaredObj(const QString& lang, bool)
{
    language = lang;
}

void ZandrelPad::setDpiSharedObj(const QString& size)
{
    platform_.scheduler->nextFrame([this, size] { setOnlyDpi(size); });
}

void ZandrelPad::setOnlyDpi(const QString& size)
{
    _dpi = size;
}

void ZandrelPad::iRateManager() {}
void ZandrelPad::setRateCount(int) {}
void ZandrelPad::setRateNothanks() {}
