// Preview, apply and discard: the protocol the three tool panels share.

#include <exception>

#include <QPointer>

#include "app/History.h"
#include "app/ZandrelPad.h"
#include "canvas/editTools.h"
#include "canvas/imageCanvas.h"
#include "effects/effectTools.h"
#include "frames/framesTools.h"
#include "platform/Scheduler.h"

namespace {
// The waits of an apply let the busy overlay be drawn before the full-size render starts.
constexpr int kApplyDelayMs = 300;

// One step of a clean-up: a failing part skips only its own step.
template <typename Step>
void guarded(const char* what, Step&& step)
{
    try {
        step();
    } catch (const std::exception& e) {
        qWarning("%s failed: %s", what, e.what());
    } catch (...) {
        qWarning("%s failed", what);
    }
}
} // namespace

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
    if (ImageCanvas) {
        ImageCanvas->isOpenedColorPicker = false;
        ImageCanvas->labelValue = QString();
        if (ImageCanvas->rotationPanel)
            ImageCanvas->rotationPanel->hide();
        ImageCanvas->removeAllEvents();
    }
    setToDefHistoryList();
}

void ZandrelPad::applyImage(bool isAutoApply)
{
    // A second apply while one runs would record the state twice, the second time
    // without its kind and row.
    if (!previewPending() || applyRunning_)
        return;
    applyRunning_ = true;
    _isAutoApply = isAutoApply;
    openProgressPanel(qtTrId("applying_changes"));
    disconnect(applyedConnection_);
    applyedConnection_ = connect(this, &ZandrelPad::applyed, this, [this] { applyEndHandler(); });
    closeCanvasSlide();

    QPointer<ZandrelPad> self(this);
    platform_.scheduler->after(kApplyDelayMs, [self] {
        if (!self)
            return;
        const QString kind = self->actionType;
        self->platform_.scheduler->nextFrame([self, kind] {
            if (!self || !self->applyRunning_)
                return;
            bool called = false;
            try {
                called = self->callPanelApply(kind);
            } catch (const std::exception& e) {
                qWarning("apply of %s failed: %s", qPrintable(kind), e.what());
            } catch (...) {
                qWarning("apply of %s failed", qPrintable(kind));
            }
            // failApply does nothing when the panel announced "applyed" before it threw. A
            // panel that has dropped the preview without announcing anything has given up:
            // its apply is over, and no later apply may wait for it.
            if (!called || !self->previewPending())
                self->failApply();
        });
    });
}

bool ZandrelPad::callPanelApply(const QString& kind)
{
    if (kind == QLatin1String("effect") && effectMenu) {
        effectMenu->applyEffect();
        return true;
    }
    if (kind == QLatin1String("frame") && frameMenu) {
        frameMenu->applyFrame();
        return true;
    }
    if (kind == QLatin1String("edit") && editMenu) {
        editMenu->applyFrame();
        return true;
    }
    return false;
}

void ZandrelPad::applyEndHandler()
{
    disconnect(applyedConnection_);
    applyRunning_ = false;
    discardAfterApply_ = false;
    itemSelectedItemIndex.reset();
    if (!_isAutoApply)
        openMessageAlert(qtTrId("changes_are_applied"), true);
}

void ZandrelPad::completeApply(gfx::Bitmap actionImage, gfx::Bitmap displayImage, gfx::Bitmap thumb)
{
    addHistoryAction(std::move(actionImage), std::move(displayImage), std::move(thumb));
    isChangedData = false;
    itemSelectedItemIndex.reset();
    closeProcessPanel();
    actionType = QString();
    emit applyed();
}

void ZandrelPad::failApply()
{
    if (!applyRunning_)
        return;
    applyRunning_ = false;
    disconnect(applyedConnection_);
    closeProcessPanel();
    openMessageAlert(qtTrId("error_try_again"), false);
    emit applyFailed();
    if (discardAfterApply_) {
        discardAfterApply_ = false;
        discartImage();
    }
}

void ZandrelPad::discartImage()
{
    // During an apply the preview is on its way into the history; should the apply
    // fail, the discard is carried out then.
    if (applyRunning_) {
        discardAfterApply_ = previewPending();
        return;
    }
    if (!previewPending())
        return;
    actionType = QString();
    setterDefaultImage();
    isChangedData = false;
    itemSelectedItemIndex.reset();
    clearRenderer();
}

void ZandrelPad::setterDefaultImage()
{
    const HistoryEntry* e = history->current();
    if (ImageCanvas && e && e->displayBitmapData)
        ImageCanvas->setterToBitmap(*e->displayBitmapData, false);
}

void ZandrelPad::clearRenderer()
{
    isChangedData = false;
    clearPanelLists();
    if (ImageCanvas) {
        guarded("closing the slider", [this] { closeCanvasSlide(); });
        guarded("closing the crop tool", [this] { ImageCanvas->closeCropTool(); });
        guarded("closing the straighten preview", [this] { ImageCanvas->straighten_dispose(); });
    }
    guarded("clearing the history list", [this] { setToDefHistoryList(); });
}

void ZandrelPad::clearPanelLists()
{
    if (effectMenu)
        guarded("clearing the effects list", [this] { effectMenu->effectListClearIndex(); });
    if (frameMenu)
        guarded("clearing the frames list", [this] { frameMenu->listClearIndex(); });
    if (editMenu)
        guarded("clearing the edit tools list", [this] { editMenu->listClearIndex(); });
}

void ZandrelPad::addHistoryAction(gfx::Bitmap actionImage, gfx::Bitmap displayImage, gfx::Bitmap thumb)
{
    history->addHistory(std::move(actionImage), std::move(displayImage), std::move(thumb), actionType,
                        itemSelectedItemIndex);
}
