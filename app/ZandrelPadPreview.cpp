#include "app/History.h"
#include "app/ZandrelPad.h"
#include "canvas/editTools.h"
#include "canvas/imageCanvas.h"
#include "effects/effectTools.h"
#include "frames/framesTools.h"
#include "platform/Scheduler.h"

void ZandrelPad::openCanvasSlide(double minimum, double maximum, double value, bool liveDragging,
                                 const QString& caption, double snapInterval, bool colourPicker, bool /*reserved*/,
                                 const QString& /*sliderKind: no effect here*/)
{
    ImageCanvas->isEffect = true;
    ImageCanvas->minimumSlide = minimum;
    ImageCanvas->maximumSlide = maximum;
    ImageCanvas->valueSlide = value;
    ImageCanvas->isLiveDragging = liveDragging;
    ImageCanvas->labelValue = caption;
    ImageCanvas->snapInterval = snapInterval;
    ImageCanvas->isOpenedColorPicker = colourPicker;
    ImageCanvas->initializeEvents();
}

void ZandrelPad::closeCanvasSlide()
{
    ImageCanvas->isOpenedColorPicker = false;
    ImageCanvas->labelValue.clear();
    if (ImageCanvas->rotationPanel)
        ImageCanvas->rotationPanel->hide();
    ImageCanvas->removeAllEvents();
    setToDefHistoryList();
}

void ZandrelPad::applyImage(bool isAutoApply)
{
    if (!previewPending())
        return;
    _isAutoApply = isAutoApply;
    openProgressPanel(qtTrId("applying_changes"));
    disconnect(applyedConnection_);
    applyedConnection_ = connect(this, &ZandrelPad::applyed, this, [this] { applyEndHandler(); });
    closeCanvasSlide();
    platform_.scheduler->after(300, [this] {
        const QString kind = actionType;
        platform_.scheduler->nextFrame([this, kind] {
            if (kind == QLatin1String("effect") && effectMenu)
                effectMenu->applyEffect();
            else if (kind == QLatin1String("frame") && frameMenu)
                frameMenu->applyFrame();
            else if (kind == QLatin1String("edit") && editMenu)
                editMenu->applyFrame();
        });
    });
}

void ZandrelPad::applyEndHandler()
{
    disconnect(applyedConnection_);
    itemSelectedItemIndex.reset();
    if (!_isAutoApply)
        openMessageAlert(qtTrId("changes_are_applied"), true);
}

void ZandrelPad::discartImage()
{
    if (!previewPending())
        return;
    actionType.clear();
    setterDefaultImage();
    isChangedData = false;
    itemSelectedItemIndex.reset();
    clearRenderer();
}

void ZandrelPad::setterDefaultImage()
{
    if (const HistoryEntry* e = history->current())
        ImageCanvas->setterToBitmap(*e->displayBitmapData, false);
}

void ZandrelPad::clearRenderer()
{
    isChangedData = false;
    if (effectMenu)
        effectMenu->effectListClearIndex();
    if (frameMenu)
        frameMenu->listClearIndex();
    if (editMenu)
        editMenu->listClearIndex();
    closeCanvasSlide();
    ImageCanvas->closeCropTool();
    ImageCanvas->straighten_dispose();
    setToDefHistoryList();
}

void ZandrelPad::addHistoryAction(gfx::Bitmap actionImage, gfx::Bitmap displayImage, gfx::Bitmap thumb)
{
    history->addHistory(std::move(actionImage), std::move(displayImage), std::move(thumb), actionType,
                        itemSelectedItemIndex);
}
