/*
 * Runs one row's effect in thumbnail mode and stores the picture in the shared row. run() clears
 * the old picture and starts the dispatcher; its completion signal leads to onComplate, which
 * takes the result. Abandoning before run() skips the work, abandoning later drops the picture.
 */
#include "effects/EffectPanelThumbCls.h"

#include "app/History.h"
#include "app/ZandrelPad.h"
#include "effects/EffectBlend.h"

EffectPanelThumbCls::EffectPanelThumbCls(ZandrelPad* app, ZdImage::EffectRowPtr row)
    : currentData(std::move(row))
    , app_(app)
{
}

EffectPanelThumbCls::~EffectPanelThumbCls() = default;

void EffectPanelThumbCls::run()
{
    if (abandoned_)
        return;
    callEffects_ = std::make_unique<ZdImage::CallEffects>(*app_->services().scheduler);
    currentData->bmp.reset();
    // Connected before doCall, so that a result announced during the call itself is still
    // received.
    complate_ = connect(callEffects_.get(), &ZdImage::CallEffects::complate, this, &EffectPanelThumbCls::onComplate);
    const gfx::Bitmap* source = nullptr;
    if (!app_->history->empty())
        source = app_->history->historyList.front().thumb.get();
    callEffects_->doCall(currentData->id, true, source, int(app_->gLength->THUMB_IMG_WIDTH),
                         int(app_->gLength->THUMB_IMG_HEIGHT));
}

void EffectPanelThumbCls::onComplate()
{
    disconnect(complate_);
    // The dispatcher is dropped with the job, not here: this runs inside its announcement.
    const gfx::Bitmap result = callEffects_->takeEffectedBitmapData();
    // A null result leaves the row without a picture, as run() has cleared the old one.
    if (!abandoned_ && !result.isNull())
        currentData->bmp = std::make_shared<const gfx::Bitmap>(effectblend::onWhite(result));
    emit datasetter();
}
