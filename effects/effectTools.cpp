#include "effects/effectTools.h"

#include <QListView>
#include <QPointer>
#include <QScrollBar>
#include <QScroller>

#include "app/History.h"
#include "app/TextBundle.h"
#include "app/ZandrelPad.h"
#include "canvas/imageCanvas.h"
#include "effects/EffectBlend.h"
#include "effects/EffectListModel.h"
#include "effects/EffectPanelThumbCls.h"
#include "effects/EffectsThumbRenderer.h"
#include "imaging/ImageUtils.h"
#include "import/Upload.h"
#include "platform/Scheduler.h"
#include "skins/ToolsBack.h"

namespace {
const QString kEffect = QStringLiteral("effect");

// Keeps a finished job alive until the scheduler runs again: it is dropped from inside its own
// announcement, and the object that announces must outlive the call.
void dropLater(platform::Scheduler& scheduler, std::shared_ptr<EffectPanelThumbCls> job)
{
    if (job)
        scheduler.nextFrame([job = std::move(job)] {});
}
} // namespace

effectTools::effectTools(ZandrelPad* app, QWidget* parent)
    : QWidget(parent)
    , app_(app)
{
    back = new ToolsBack(this);
    model = new EffectListModel(this);
    list = new QListView(this);
    list->setModel(model);
    list->setItemDelegate(new EffectsThumbRenderer(*app_->gLength, *model, list));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setFrameShape(QFrame::NoFrame);
    list->setUniformItemSizes(true);
    list->setMouseTracking(true);
    list->setAttribute(Qt::WA_Hover);
    // A slim bar that only shows where the list stands; a finger scrolls it with a flick.
    list->setStyleSheet(QStringLiteral(
        "QListView { background: transparent; }"
        "QScrollBar:vertical { width: 4px; background: transparent; margin: 0; }"
        "QScrollBar::handle:vertical { background: #66FFFFFF; border-radius: 2px; min-height: 24px; }"
        "QScrollBar::add-line, QScrollBar::sub-line, QScrollBar::add-page, QScrollBar::sub-page"
        " { background: none; height: 0; }"));
    QScroller::grabGesture(list->viewport(), QScroller::TouchGesture);
    list->viewport()->setAutoFillBackground(false);
    connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (selecting_)
            return;
        const QModelIndexList picked = list->selectionModel()->selectedIndexes();
        pick(picked.isEmpty() ? -1 : picked.first().row());
    });

    callEffect = std::make_unique<ZdImage::CallEffects>(*app_->services().scheduler);

    loopi = 0;
    connect(app_->upload.get(), &Upload::upload_complate, this, &effectTools::onNewPhoto);
    const int pass = passNumber_;
    QPointer<effectTools> self(this);
    app_->services().scheduler->nextFrame([self, pass] {
        if (!self || self->passNumber_ != pass)
            return;
        self->fillScreenData();
        if (self->app_->currentState == PublicVarsList::MAIN_STATE_EFFECT)
            self->showBusy("preparing_thumbs");
        self->app_->services().scheduler->nextFrame([self, pass] {
            if (self && self->passNumber_ == pass)
                self->startPass();
        });
    });
}

effectTools::~effectTools()
{
    // Jobs still in flight must not write into rows after the panel is gone.
    if (effectThmb)
        effectThmb->abandon();
    for (const auto& job : abandoned_)
        job->abandon();
}

void effectTools::resizeEvent(QResizeEvent*)
{
    back->setGeometry(rect());
    const int top = ToolsBack::kTriangleHeight + 8;
    list->setGeometry(6, top, std::max(0, width() - 12), std::max(0, height() - top - 6));
}

void effectTools::fillScreenData()
{
    screenData = callEffect->effectArr;
    model->setRows(screenData);
}

void effectTools::showBusy(const char* key)
{
    app_->openProgressPanel(TextBundle::text(key));
}

void effectTools::startPass()
{
    passRunning_ = true;
    loopi = 0;
    if (screenData.isEmpty())
        fillScreenData();
    startRow();
}

void effectTools::startRow()
{
    if (loopi < 0 || loopi >= screenData.size())
        return;
    if (!app_->isProcessingOpened && app_->currentState == PublicVarsList::MAIN_STATE_EFFECT)
        showBusy("preparing_thumbs");
    auto job = std::make_shared<EffectPanelThumbCls>(app_, screenData[loopi]);
    effectThmb = job;
    EffectPanelThumbCls* raw = job.get();
    connect(raw, &EffectPanelThumbCls::datasetter, this, [this, raw] { onDatasetter(raw); });
    std::weak_ptr<EffectPanelThumbCls> weak = job;
    app_->services().scheduler->nextFrame([weak] {
        if (auto j = weak.lock())
            j->run();
    });
}

void effectTools::onDatasetter(EffectPanelThumbCls* job)
{
    if (!effectThmb || job != effectThmb.get()) {
        // A job of an abandoned pass: its picture was dropped, and it advances nothing.
        for (auto it = abandoned_.begin(); it != abandoned_.end(); ++it) {
            if (it->get() == job) {
                dropLater(*app_->services().scheduler, std::move(*it));
                abandoned_.erase(it);
                break;
            }
        }
        return;
    }
    disconnect(job, nullptr, this, nullptr);
    dropLater(*app_->services().scheduler, std::move(effectThmb));
    model->refresh();
    ++loopi;
    if (loopi < screenData.size()) {
        const int pass = passNumber_;
        QPointer<effectTools> self(this);
        app_->services().scheduler->nextFrame([self, pass] {
            if (self && self->passNumber_ == pass && self->passRunning_ && !self->effectThmb)
                self->startRow();
        });
    } else {
        app_->closeProcessPanel();
        loopi = 0;
        passRunning_ = false;
    }
}

void effectTools::abandonPass()
{
    ++passNumber_;
    passRunning_ = false;
    loopi = 0;
    if (!effectThmb)
        return;
    effectThmb->abandon();
    // A job whose effect already runs announces once more; one that has not started never will.
    if (effectThmb->running())
        abandoned_.push_back(std::move(effectThmb));
    effectThmb.reset();
}

void effectTools::onNewPhoto()
{
    if (!screenData.isEmpty()) {
        app_->itemSelectedItemIndex.reset();
        effectListClearIndex();
        app_->closeCanvasSlide();
    }
    abandonPass();
    const int pass = passNumber_;
    QPointer<effectTools> self(this);
    app_->services().scheduler->nextFrame([self, pass] {
        if (!self || self->passNumber_ != pass)
            return;
        if (self->screenData.isEmpty())
            self->fillScreenData();
        for (const ZdImage::EffectRowPtr& row : self->screenData)
            row->bmp.reset();
        self->model->refresh();
        if (self->app_->currentState == PublicVarsList::MAIN_STATE_EFFECT)
            self->showBusy("preparing_thumbs");
        self->app_->services().scheduler->nextFrame([self, pass] {
            if (self && self->passNumber_ == pass)
                self->startPass();
        });
    });
}

bool effectTools::pendingRowIs(const ZdImage::EffectRowPtr& row) const
{
    return row && app_->actionType == kEffect && app_->itemSelectedItemIndex == row;
}

void effectTools::selectInList(int index)
{
    selecting_ = true;
    if (index < 0) {
        list->selectionModel()->clear();
    } else {
        list->selectionModel()->setCurrentIndex(model->index(index), QItemSelectionModel::ClearAndSelect);
    }
    selecting_ = false;
}

void effectTools::pick(int index)
{
    if (!selecting_) {
        // Called directly (a tap in a test): bring the list's selection in line first.
        const QModelIndexList picked = list->selectionModel()->selectedIndexes();
        const int shown = picked.isEmpty() ? -1 : picked.first().row();
        if (shown != index)
            selectInList(index);
    }
    const ZdImage::EffectRowPtr row = model->rowAt(index);
    if (!row) {
        app_->itemSelectedItemIndex.reset();
        QPointer<effectTools> self(this);
        app_->services().scheduler->nextFrame([self] {
            if (!self || self->app_->itemSelectedItemIndex)
                return;
            // Nothing else was picked meanwhile: the preview ends here, so that a later Apply
            // cannot reach an effect without a row.
            if (self->app_->actionType == kEffect && self->app_->isChangedData)
                self->app_->discartImage();
            else
                self->effectListClearIndex();
        });
        return;
    }

    stopFollowingSlider();
    if (app_->history->empty()) {
        effectListClearIndex();
        return;
    }
    app_->actionType = kEffect;
    app_->isChangedData = true;
    app_->itemSelectedItemIndex = row;
    // A result still held is the previous row's: no swipe may show it over the new pick.
    callEffect->effectedBitmapData = gfx::Bitmap();
    effectAmountValue = row->defAmount;
    followSlider();
    app_->openCanvasSlide(0, 100, effectAmountValue, row->liveDragging, QStringLiteral("Amount"));
    showBusy("applying_effect");
    QPointer<effectTools> self(this);
    app_->services().scheduler->after(5, [self, row] {
        if (!self)
            return;
        if (self->pendingRowIs(row))
            self->runPreview(row);
        else if (!self->app_->itemSelectedItemIndex)
            self->app_->closeProcessPanel();
    });
}

void effectTools::runPreview(const ZdImage::EffectRowPtr& row)
{
    const HistoryEntry* entry = app_->history->current();
    if (!entry) {
        app_->closeProcessPanel();
        return;
    }
    callEffect->effectedBitmapData = gfx::Bitmap();
    disconnect(complate_);
    complate_ = connect(callEffect.get(), &ZdImage::CallEffects::complate, this, [this, row] { onPreviewDone(row); });
    callEffect->doCall(row->id, false, entry->displayBitmapData.get(), int(app_->gLength->THUMB_IMG_WIDTH),
                       int(app_->gLength->THUMB_IMG_HEIGHT));
}

void effectTools::onPreviewDone(const ZdImage::EffectRowPtr& row)
{
    disconnect(complate_);
    if (!pendingRowIs(row) || callEffect->effectedBitmapData.isNull()) {
        callEffect->effectedBitmapData = gfx::Bitmap();
        if (!app_->itemSelectedItemIndex)
            app_->closeProcessPanel();
        return;
    }
    showPreview(callEffect->effectedBitmapData);
    app_->closeProcessPanel();
}

void effectTools::showPreview(const gfx::Bitmap& result)
{
    // The canvas takes its own copy; the blended picture's memory is kept for the next swipe.
    const HistoryEntry* entry = app_->history->current();
    if (entry && entry->displayBitmapData)
        effectblend::amountOver(preview_, *entry->displayBitmapData, result, effectAmountValue);
    else
        preview_ = effectblend::onWhite(result);
    app_->ImageCanvas->setterToBitmap(preview_, false);
}

gfx::Bitmap effectTools::amountProcess(const gfx::Bitmap& result, bool fullSize) const
{
    const HistoryEntry* entry = app_->history->current();
    const gfx::Bitmap* base = nullptr;
    if (entry)
        base = fullSize ? entry->actionImage.get() : entry->displayBitmapData.get();
    if (!base)
        return effectblend::onWhite(result);
    return effectblend::amountOver(*base, result, effectAmountValue);
}

void effectTools::followSlider()
{
    stopFollowingSlider();
    slider_ = connect(app_->ImageCanvas, &imageCanvas::changeslide, this, &effectTools::slideChangeHandler);
}

void effectTools::stopFollowingSlider()
{
    disconnect(slider_);
}

void effectTools::slideChangeHandler()
{
    if (!app_->itemSelectedItemIndex)
        return;
    // The amount follows the slider even before the result is there, so that the result shows
    // at the amount the slider shows; only a result held for the pending row is blended again.
    effectAmountValue = app_->ImageCanvas->valueSlide;
    if (!callEffect->effectedBitmapData.isNull())
        showPreview(callEffect->effectedBitmapData);
}

void effectTools::applyEffect()
{
    stopFollowingSlider();
    const auto row = std::dynamic_pointer_cast<ZdImage::EffectRow>(app_->itemSelectedItemIndex);
    const HistoryEntry* entry = app_->history->current();
    if (!row || !entry) {
        endLostApply();
        return;
    }
    if (!row->name.isEmpty())
        app_->GaTrackerEvent(QStringLiteral("EFFECTS"), QStringLiteral("EFFECT_TYPE"), row->name);
    disconnect(complate_);
    complate_ = connect(callEffect.get(), &ZdImage::CallEffects::complate, this, [this, row] { onApplyDone(row); });
    callEffect->doCall(row->id, false, entry->actionImage.get(), int(app_->gLength->THUMB_IMG_WIDTH),
                       int(app_->gLength->THUMB_IMG_HEIGHT));
}

void effectTools::onApplyDone(const ZdImage::EffectRowPtr& row)
{
    disconnect(complate_);
    if (!pendingRowIs(row) || callEffect->effectedBitmapData.isNull()) {
        callEffect->effectedBitmapData = gfx::Bitmap();
        endLostApply();
        return;
    }
    gfx::Bitmap full = amountProcess(callEffect->effectedBitmapData, true);
    callEffect->effectedBitmapData = gfx::Bitmap();

    // The new display image is what the canvas shows now: the preview at the chosen amount.
    const gfx::Bitmap* shown = app_->ImageCanvas->getterToBitmapData();
    const HistoryEntry* entry = app_->history->current();
    gfx::Bitmap display = shown ? shown->clone() : entry->displayBitmapData->clone();
    gfx::Bitmap thumb = ZdImage::ImageUtils::generateThumb(display, app_->gLength->THUMB_IMG_WIDTH, app_->gLength->THUMB_IMG_HEIGHT);
    app_->addHistoryAction(std::move(full), std::move(display), std::move(thumb));

    app_->isChangedData = false;
    app_->itemSelectedItemIndex.reset();
    effectListClearIndex();
    app_->closeProcessPanel();
    app_->actionType.clear();
    emit app_->applyed();
}

void effectTools::endLostApply()
{
    // The row was deselected or replaced by an import during the wait: the application's apply
    // ends without an entry (so that Apply and an export waiting on it are not left hanging), a
    // discard put off by the apply runs now, and whatever preview is left is thrown away.
    effectListClearIndex();
    app_->failApply();
    app_->discartImage();
}

void effectTools::effectListClearIndex()
{
    selectInList(-1);
    stopFollowingSlider();
    callEffect->effectedBitmapData = gfx::Bitmap();
    preview_ = gfx::Bitmap();
}
