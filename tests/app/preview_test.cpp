/*
 * Drives ZandrelPad through previewing, applying and discarding a change on a scheduler that the
 * tests advance by hand. FakePanelsPad overrides the two hooks into the tool panels, so a test
 * picks how an apply ends and can count what the pad asked for. A typical test calls
 * startWithPhoto(), then tap() to leave a preview pending, then applyImage(), changeState() or
 * changeHistoryAction(), and moves the clock to the moment it wants to look at. Results are read
 * from the history list, one canvas pixel, the overlay and the open toasts. The clock has to move
 * between the action and the check, because an apply takes 300 ms and a frame, and a discard after
 * a state change 500 ms.
 */
#include <stdexcept>

#include <QCoreApplication>
#include <QListWidget>

#include "app/History.h"
#include "app/HistoryButton.h"
#include "app/MessageAlert.h"
#include "app/ProgressPanel.h"
#include "canvas/imageCanvas.h"
#include "tests/support/AppFixture.h"

namespace {

// Two different fills, so a single pixel tells whether the canvas shows the imported photo or the
// preview.
constexpr std::uint32_t kImported = 0xFF204060;
constexpr std::uint32_t kPreview = 0xFFA0C0E0;

// The application with small fake tool panels in place of the real ones.
class FakePanelsPad : public ZandrelPad {
public:
    using ZandrelPad::ZandrelPad;

    // Set before the clock reaches the panel call, since callPanelApply() reads it at that moment.
    // Missing makes the hook return false; Throws leaves it by an exception; the others return
    // true, whether or not a result has arrived by then.
    enum class Panel { Finishes, FinishesLater, Throws, Fails, GivesUp, Missing };
    Panel panel = Panel::Finishes;
    int finishAfterMs = 3;
    // The kinds handed to a panel, in call order. Throws, Fails and GivesUp are recorded too, but
    // Missing is not.
    QStringList applies;
    // Rises by one per clearPanelLists(), which lets a test tell a real discard from a mere
    // closing of the slider.
    int listClears = 0;

    // What a panel does at the end of its apply: its full-size result goes into the history.
    void finish()
    {
        // Full, half and small size, all in the preview colour. Neither kind nor row is passed, so
        // the pad has to take them from its own fields.
        completeApply(gfx::Bitmap(8, 6, true, kPreview), gfx::Bitmap(4, 3, true, kPreview),
                      gfx::Bitmap(2, 2, true, kPreview));
    }

protected:
    // The return value says whether a panel took the job, not whether it succeeded. Success is
    // reported through completeApply() and failure through failApply(), either during the call or
    // later.
    bool callPanelApply(const QString& kind) override
    {
        if (panel == Panel::Missing)
            return false;
        applies << kind;
        switch (panel) {
        case Panel::Finishes:
            finish();
            break;
        case Panel::FinishesLater:
            // The result arrives after this call has returned true, so the apply stays running in
            // between. The callback holds a plain pointer to the pad, which must therefore live
            // until the delay is over.
            services().scheduler->after(finishAfterMs, [this] { finish(); });
            break;
        case Panel::Throws:
            throw std::runtime_error("out of memory");
        case Panel::Fails:
            failApply();
            break;
        case Panel::GivesUp:
            // Finds nothing to render after all: drops the preview and its overlay, and
            // announces nothing.
            isChangedData = false;
            // Neither completeApply() nor failApply() is called here. True is returned with no
            // preview left, while FinishesLater returns true with the preview still pending.
            actionType.clear();
            closeProcessPanel();
            break;
        case Panel::Missing:
            break;
        }
        return true;
    }
    void clearPanelLists() override { ++listClears; }
};

// How often `signal` of `sender` has fired since the call.
template <typename Signal>
std::shared_ptr<int> counting(QObject* sender, Signal signal)
{
    // The connection and the caller share ownership of the counter, so it stays readable whichever
    // goes first. Counting starts at zero here, so call this before the action to be measured.
    auto count = std::make_shared<int>(0);
    QObject::connect(static_cast<ZandrelPad*>(sender), signal, [count] { ++*count; });
    return count;
}

class Preview : public AppFixture {
protected:
    // Valid only after startWithPhoto(), which is what puts a FakePanelsPad into app. Tests that
    // start through startApp() or startAppInEdit() use the returned reference instead.
    FakePanelsPad& pad() { return static_cast<FakePanelsPad&>(*app); }

    // Started in "Edit" with a photo imported, as after a first import.
    FakePanelsPad& startWithPhoto()
    {
        app = std::make_unique<FakePanelsPad>(services());
        app->resize(device.screen);
        app->start();
        scheduler.advance(1000);
        app->history->addHistory(gfx::Bitmap(8, 6, true, kImported), gfx::Bitmap(4, 3, true, kImported),
                                 gfx::Bitmap(2, 2, true, kImported), "upload", nullptr);
        // The canvas starts on the imported picture, so reading kImported again after a tap shows
        // that the preview was taken back.
        app->ImageCanvas->setterToBitmap(*app->history->current()->displayBitmapData);
        // Leaves no toast from the start behind, so a test can compare the whole toasts() list.
        settleToasts();
        return pad();
    }

    // A tap on a row, as every panel runs it.
    CatalogueRowPtr tap(const QString& kind)
    {
        auto row = std::make_shared<CatalogueRow>();
        row->id = "sepia";
        row->name = "Sepia";
        // Row, kind and flag together form the pending preview. applyImage() does nothing without
        // one, and the kind and row end up in the history entry.
        app->itemSelectedItemIndex = row;
        app->actionType = kind;
        app->isChangedData = true;
        // The label is what sliderOpen() looks at; a slider opened without one would count as
        // closed.
        app->openCanvasSlide(0, 100, 60, true, "Amount");
        // Changes the canvas alone. The history still holds just the imported photo, which is what
        // a discard goes back to.
        app->ImageCanvas->setterToBitmap(gfx::Bitmap(4, 3, true, kPreview));
        return row;
    }

    // The test pictures are filled with one colour, so the corner pixel speaks for the whole
    // picture.
    std::uint32_t canvasPixel() const { return app->ImageCanvas->getterToBitmapData()->pixel(0, 0); }
    bool sliderOpen() const { return !app->ImageCanvas->labelValue.isNull(); }
    // isHidden() tells whether the widget itself was hidden, whereas isVisible() would also be
    // false whenever a parent window is not shown.
    bool overlayShown() const { return !app->_progressPanel->isHidden(); }

    // Gives icon and text in one string, for example "tick Changes are applied". Hidden alerts are
    // skipped, since they can remain children of the pad until they are deleted.
    QStringList toasts()
    {
        QStringList texts;
        for (MessageAlert* t : app->findChildren<MessageAlert*>())
            if (!t->isHidden())
                texts << QString("%1 %2").arg(t->trueIcon() ? "tick" : "warning", t->text());
        return texts;
    }
    void settleToasts()
    {
        scheduler.advance(4000);
        // Qt holds back deleteLater() until control returns to an event loop. Sending the deferred
        // deletes by hand removes the expired alerts now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

} // namespace

TEST_F(Preview, OpenCanvasSlideDefaultsToAnEmptySlider)
{
    // Without arguments the range collapses to 0..0 and the label is null, yet isEffect still
    // turns true.
    startWithPhoto().openCanvasSlide();
    const imageCanvas& c = *app->ImageCanvas;
    EXPECT_TRUE(c.isEffect);
    EXPECT_EQ(c.minimumSlide, 0);
    EXPECT_EQ(c.maximumSlide, 0);
    EXPECT_EQ(c.valueSlide, 0);
    EXPECT_FALSE(c.isLiveDragging);
    EXPECT_TRUE(c.labelValue.isNull());
    EXPECT_EQ(c.snapInterval, 0);
    EXPECT_FALSE(c.isOpenedColorPicker);
}

TEST_F(Preview, ApplyWithNothingPendingShowsNothingAndAddsNothing)
{
    FakePanelsPad& p = startWithPhoto();
    p.applyImage();
    EXPECT_FALSE(overlayShown());
    scheduler.advance(1000);
    EXPECT_TRUE(p.applies.isEmpty());
    EXPECT_EQ(p.history->historyList.size(), 1u);
    EXPECT_TRUE(toasts().isEmpty());
}

TEST_F(Preview, ApplyRunsThePanelAfter300MsAndAFrameThenRecordsKindAndRow)
{
    FakePanelsPad& p = startWithPhoto();
    const CatalogueRowPtr row = tap("effect");
    const auto applyed = counting(&p, &ZandrelPad::applyed);

    // The call itself just shows the overlay and closes the slider; the panel is reached later
    // through the scheduler.
    p.applyImage();
    EXPECT_TRUE(overlayShown());
    EXPECT_EQ(p._progressPanel->text(), "Applying changes...");
    EXPECT_FALSE(sliderOpen());

    // At 299 ms nothing has run. At 300 ms the timer fires but merely waits for a frame, and
    // runFrame() then calls the panel.
    scheduler.advance(299);
    EXPECT_TRUE(p.applies.isEmpty());
    scheduler.advance(1);
    EXPECT_TRUE(p.applies.isEmpty()) << "the panel runs one frame after the 300 ms";
    scheduler.runFrame();
    EXPECT_EQ(p.applies, QStringList{"effect"});

    ASSERT_EQ(p.history->historyList.size(), 2u);
    // The pad's kind and row are cleared by the time the apply has ended, as checked below, so
    // they must be copied into the entry before that.
    const HistoryEntry& added = p.history->historyList.back();
    EXPECT_EQ(added.actionType, "effect");
    EXPECT_EQ(added.effectItemIndex, row);
    EXPECT_EQ(*applyed, 1);
    EXPECT_FALSE(p.previewPending());
    EXPECT_TRUE(p.actionType.isNull());
    EXPECT_FALSE(p.itemSelectedItemIndex);
    EXPECT_FALSE(overlayShown());
    EXPECT_EQ(toasts(), QStringList{"tick Changes are applied"});

    // The handler was for that apply only: a later "applyed" shows no second toast.
    emit p.applyed();
    EXPECT_EQ(toasts().size(), 1);
    settleToasts();
    EXPECT_TRUE(toasts().isEmpty());
}

TEST_F(Preview, AnApplyForASaveShowsNoToast)
{
    FakePanelsPad& p = startWithPhoto();
    tap("frame");
    const auto applyed = counting(&p, &ZandrelPad::applyed);
    // True marks an apply made for a save. It takes the same path, with the overlay, the signal
    // and the history entry, and leaves out just the success toast.
    p.applyImage(true);
    // 400 ms covers the 300 ms wait and the frame after it, so a panel that finishes at once is
    // done. Other tests use the same step.
    scheduler.advance(400);
    EXPECT_EQ(*applyed, 1);
    EXPECT_EQ(p.history->historyList.size(), 2u);
    EXPECT_FALSE(overlayShown());
    EXPECT_TRUE(toasts().isEmpty());

    // The next apply from the button has its toast again.
    tap("edit");
    p.applyImage();
    scheduler.advance(400);
    EXPECT_EQ(toasts(), QStringList{"tick Changes are applied"});
}

// A hook returning false, an exception and failApply() must all end alike: overlay closed, one
// warning, one applyFailed, no entry, and the apply no longer running.
TEST_F(Preview, AnApplyThatCannotFinishClosesTheOverlayAndAddsNothing)
{
    struct Case {
        const char* what;
        FakePanelsPad::Panel panel;
        const char* kind;
    };
    const Case cases[] = {
        {"no panel for the kind", FakePanelsPad::Panel::Missing, "effect"},
        {"a kind that names no panel", FakePanelsPad::Panel::Missing, "upload"},
        {"the panel throws", FakePanelsPad::Panel::Throws, "frame"},
        {"the panel reports a failure", FakePanelsPad::Panel::Fails, "edit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakePanelsPad& p = startWithPhoto();
        p.panel = c.panel;
        tap(c.kind);
        const auto failed = counting(&p, &ZandrelPad::applyFailed);
        const auto applyed = counting(&p, &ZandrelPad::applyed);
        p.applyImage();
        scheduler.advance(400);
        EXPECT_FALSE(overlayShown());
        EXPECT_FALSE(p.isProcessingOpened);
        EXPECT_EQ(p.history->historyList.size(), 1u);
        EXPECT_EQ(toasts(), QStringList{"warning Something went wrong. Please try again."});
        EXPECT_EQ(*failed, 1);
        EXPECT_FALSE(p.applyRunning());

        // The preview is still there to try again, and a stray "applyed" shows no toast.
        EXPECT_TRUE(p.previewPending());
        emit p.applyed();
        EXPECT_EQ(toasts().size(), 1);
        // No new tap() is needed: a failed apply keeps kind, row and flag, so the second
        // applyImage() takes the history from one entry to two.
        p.panel = FakePanelsPad::Panel::Finishes;
        p.applyImage();
        scheduler.advance(400);
        EXPECT_EQ(p.history->historyList.size(), 2u);
        // Destroys this pad before the next round. Assigning a new one directly would build it
        // while the old one still existed.
        app.reset();
    }
}

TEST_F(Preview, APanelThatDropsThePreviewWithoutAnnouncingEndsTheApply)
{
    FakePanelsPad& p = startWithPhoto();
    p.panel = FakePanelsPad::Panel::GivesUp;
    // The panel will clear this preview itself and return true. The pad has to notice that nothing
    // is pending any more and end the apply as a failure.
    tap("effect");
    const auto failed = counting(&p, &ZandrelPad::applyFailed);
    p.applyImage();
    scheduler.advance(400);
    EXPECT_FALSE(p.applyRunning()) << "an apply that ended must not hold back every later one";
    EXPECT_EQ(*failed, 1);
    EXPECT_FALSE(overlayShown());
    EXPECT_EQ(p.history->historyList.size(), 1u);
    EXPECT_EQ(toasts(), QStringList{"warning Something went wrong. Please try again."});

    // The next preview applies as usual.
    settleToasts();
    p.panel = FakePanelsPad::Panel::Finishes;
    tap("effect");
    p.applyImage();
    scheduler.advance(400);
    EXPECT_EQ(p.history->historyList.size(), 2u);
    EXPECT_EQ(toasts(), QStringList{"tick Changes are applied"});
}

TEST_F(Preview, TheEffectsPanelFindingNothingToApplyEndsTheApply)
{
    // The real effects panel, asked to apply a row that is none of its effects.
    ZandrelPad& pad = startAppInEdit();
    pad.changeState("Effect");
    ASSERT_TRUE(pad.effectMenu);
    pad.history->addHistory(gfx::Bitmap(8, 6, true, kImported), gfx::Bitmap(4, 3, true, kImported),
                            gfx::Bitmap(2, 2, true, kImported), "upload", nullptr);
    pad.itemSelectedItemIndex = std::make_shared<CatalogueRow>();
    // Kind and flag are set by hand, because applyImage() would otherwise stop before it reached
    // the effects panel.
    pad.actionType = "effect";
    pad.isChangedData = true;
    pad.applyImage();
    scheduler.advance(400);
    EXPECT_FALSE(pad.applyRunning()) << "a later apply must not wait for this one";
    EXPECT_EQ(pad.history->historyList.size(), 1u);
}

TEST_F(Preview, WhileAnApplyRunsASecondApplyAndADiscardDoNothing)
{
    FakePanelsPad& p = startWithPhoto();
    p.panel = FakePanelsPad::Panel::FinishesLater;
    // The panel is called shortly after 300 ms and finishes 1000 ms later, so the check at 400 ms
    // falls in the middle of the running apply.
    p.finishAfterMs = 1000;
    tap("effect");
    p.applyImage();
    // Comes during the 300 ms wait, while the one after advance(400) comes when the panel is
    // already at work. Both must be ignored, which leaves a single entry in applies.
    p.applyImage();
    scheduler.advance(400);
    p.applyImage();
    p.discartImage();
    EXPECT_EQ(p.actionType, "effect");
    EXPECT_EQ(p.listClears, 0);
    scheduler.advance(2000);
    EXPECT_EQ(p.applies.size(), 1);
    ASSERT_EQ(p.history->historyList.size(), 2u);
    EXPECT_EQ(p.history->historyList.back().actionType, "effect");
    // Had the discard gone through, the row would have been cleared and the new entry would carry
    // none.
    EXPECT_TRUE(p.history->historyList.back().effectItemIndex);
}

TEST_F(Preview, ADiscardHeldBackByARunningApplyIsCarriedOutWhenTheApplyFails)
{
    FakePanelsPad& p = startWithPhoto();
    p.panel = FakePanelsPad::Panel::FinishesLater;
    p.finishAfterMs = 1000;
    tap("effect");
    p.applyImage();
    // Asks for a discard due at 500 ms. At 600 ms it is overdue, but the apply still runs, so the
    // canvas keeps the preview until failApply() releases it.
    p.changeState("Frame");
    scheduler.advance(600);
    EXPECT_EQ(canvasPixel(), kPreview);
    p.failApply();
    EXPECT_FALSE(p.previewPending());
    EXPECT_EQ(canvasPixel(), kImported);
    EXPECT_EQ(p.listClears, 1);
    // The panel's late result finds no apply running: one history entry, no toast of success.
    scheduler.advance(2000);
    EXPECT_EQ(toasts(), QStringList{"warning Something went wrong. Please try again."});
}

TEST_F(Preview, AStateChangeWithAPreviewDiscardsIt500MsLater)
{
    FakePanelsPad& p = startWithPhoto();
    tap("effect");
    p.changeState("Frame");
    scheduler.advance(499);
    EXPECT_TRUE(p.previewPending());
    EXPECT_EQ(canvasPixel(), kPreview);
    scheduler.advance(1);
    EXPECT_FALSE(p.previewPending());
    EXPECT_TRUE(p.actionType.isNull());
    EXPECT_FALSE(p.itemSelectedItemIndex);
    EXPECT_EQ(canvasPixel(), kImported);
    EXPECT_EQ(p.listClears, 1);
    EXPECT_FALSE(sliderOpen());
    EXPECT_EQ(p.history->historyList.size(), 1u);
}

TEST_F(Preview, AStateChangeWithNothingPendingOnlyClosesTheSlider)
{
    FakePanelsPad& p = startWithPhoto();
    // Opens the slider without marking a change, so the 500 ms step closes it and must leave the
    // panel lists alone.
    p.openCanvasSlide(0, 100, 50, true, "Amount");
    p.changeState("Effect");
    scheduler.advance(499);
    EXPECT_TRUE(sliderOpen());
    scheduler.advance(1);
    EXPECT_FALSE(sliderOpen());
    EXPECT_EQ(p.listClears, 0);
}

TEST_F(Preview, TheDiscardTestsAgainWhenItRuns)
{
    // The apply ends within the 500 ms: nothing is left to discard.
    FakePanelsPad& p = startWithPhoto();
    tap("effect");
    p.applyImage();
    scheduler.advance(10);
    // The change at 10 ms sees a pending preview and plans a discard for 510 ms. The apply ends
    // soon after 300 ms, so the second test finds nothing pending and the panel lists stay
    // uncleared.
    p.changeState("Frame");
    scheduler.advance(1000);
    EXPECT_EQ(p.history->historyList.size(), 2u);
    EXPECT_EQ(p.listClears, 0);
    EXPECT_EQ(canvasPixel(), kPreview);


    // Decided at the change: a preview tapped after a change that found none stays.
    p.changeState("Effect");
    scheduler.advance(100);
    // Tapped 100 ms after the change, so it is pending when the 500 ms step runs. That step must
    // act on what the change found, or it would throw away a fresh preview.
    tap("effect");
    scheduler.advance(400);
    EXPECT_TRUE(p.previewPending());
    EXPECT_EQ(canvasPixel(), kPreview);
}

TEST_F(Preview, PickingAStateDropsAPendingPreviewAndShowsThatState)
{
    constexpr std::uint32_t kState1 = 0xFF111111;
    constexpr std::uint32_t kState2 = 0xFF222222;
    for (const bool previewing : {true, false}) {
        SCOPED_TRACE(previewing ? "with a preview pending" : "with nothing pending");
        FakePanelsPad& p = startWithPhoto();
        for (std::uint32_t c : {kState1, kState2})
            p.history->addHistory(gfx::Bitmap(8, 6, true, c), gfx::Bitmap(4, 3, true, c), gfx::Bitmap(2, 2, true, c),
                                  "effect", nullptr);
        if (previewing)
            tap("effect");

        // The list is now photo, kState1, kState2, so index 1 is kState1. Panel lists are cleared
        // once by a pick, with or without a preview.
        p.changeHistoryAction(1);
        EXPECT_FALSE(p.previewPending());
        EXPECT_FALSE(sliderOpen());
        EXPECT_EQ(p.listClears, 1);
        EXPECT_EQ(p.history->currentAction, 1);
        EXPECT_EQ(canvasPixel(), kState1);
        ASSERT_TRUE(p.selectedHistory);
        EXPECT_EQ(p.selectedHistory->displayBitmapData, p.history->historyList[1].displayBitmapData);
        // The pick lives in currentAction and selectedHistory; the list widget itself is left
        // without a selected or current row.
        EXPECT_TRUE(p.historyButton->historyIlist()->selectedItems().isEmpty());
        EXPECT_EQ(p.historyButton->historyIlist()->currentRow(), -1);
        EXPECT_EQ(p.history->historyList.size(), 3u) << "nothing is removed by a pick";

        // A later state change has nothing to discard: the canvas keeps the picked state.
        p.changeState("Frame");
        scheduler.advance(600);
        EXPECT_EQ(canvasPixel(), kState1);
        EXPECT_FALSE(p.selectedHistory) << "closing the slider clears the list's selection";

        // Rows outside the list pick nothing.
        p.changeHistoryAction(5);
        // Both ends of the range are tested with three entries: 5 is past the end, and -1 is what
        // QListWidget reports for no current row.
        p.changeHistoryAction(-1);
        EXPECT_EQ(p.history->currentAction, 1);
        app.reset();
    }
}

TEST_F(Preview, ClearRendererDropsThePanelsButKeepsKindRowAndPicture)
{
    FakePanelsPad& p = startWithPhoto();
    const CatalogueRowPtr row = tap("edit");
    // Weaker than a discard: the flag drops, the slider closes and the lists are cleared, but the
    // preview stays on the canvas and kind and row survive.
    p.clearRenderer();
    EXPECT_FALSE(p.isChangedData);
    EXPECT_EQ(p.actionType, "edit");
    EXPECT_EQ(p.itemSelectedItemIndex, row);
    EXPECT_EQ(canvasPixel(), kPreview);
    EXPECT_FALSE(sliderOpen());
    EXPECT_EQ(p.listClears, 1);
}

TEST_F(Preview, ClearRendererSurvivesPanelsThatDoNotExistYet)
{
    ZandrelPad& pad = startApp();
    EXPECT_FALSE(pad.effectMenu);
    pad.isChangedData = true;
    pad.clearRenderer();
    EXPECT_FALSE(pad.isChangedData);
    // No expectation follows these two calls. Getting through them without the effect menu is the
    // check.
    pad.discartImage();
    pad.setterDefaultImage();
}
