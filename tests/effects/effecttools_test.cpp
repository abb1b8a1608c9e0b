/*
 * Drives the Effect panel inside a running app and checks the thumbnail pass, the preview of a
 * picked row, Apply, and what happens to pending work when the state changes. A pick sets the
 * app's selection and slider and opens the overlay; the effect then runs after a wait, and its
 * result is blended over the display picture at the slider's amount. The panel holds the unblended
 * result, so a slider change only blends again. Some steps wait for a frame and others for a
 * timer, so the tests have to move both forward.
 */
#include "tests/effects/EffectPanelFixture.h"

TEST_F(EffectToolsTest, PassFillsRowsInCatalogueOrderFromTheSampleThenFromThePhoto)
{
    startAppInEdit();
    enterEffect();
    scheduler.runFrame();
    ASSERT_EQ(panel->screenData.size(), 65) << "the list fills one frame after the panel is made";

    // Row by row: at each point the thumbnails present are exactly a prefix of the list.
    int seen = 0;
    // Each turn gives the pass one frame and then 3 ms, the delay after which an effect's complate
    // arrives.
    while (seen < 65) {
        scheduler.runFrame();
        scheduler.advance(3);
        const int n = rowsWithThumbnails();
        ASSERT_GE(n, seen);
        for (int i = 0; i < 65; ++i)
            ASSERT_EQ(bool(panel->screenData[i]->bmp), i < n) << "row " << i << " with " << n << " done";
        // The overlay is checked only after progress and with rows still to do; at 65 the pass may
        // already be closing it.
        if (n > seen && n < 65) {
            EXPECT_TRUE(app->isProcessingOpened) << "the overlay stays while the pass runs in Effect mode";
        }
        seen = n;
    }
    finishPass();
    EXPECT_FALSE(app->isProcessingOpened);
    EXPECT_EQ(panel->loopi, 0);
    EXPECT_EQ(*panel->screenData[0]->bmp, expectedThumb(panel->screenData[0])) << "the sample picture before any import";

    importPhoto(1);
    scheduler.runFrame();
    EXPECT_EQ(rowsWithThumbnails(), 0) << "an import clears every thumbnail first";
    finishPass();
    EXPECT_EQ(rowsWithThumbnails(), 65);
    // Samples both ends of the list and two rows between; 16 is the one row without live dragging.
    for (int i : {0, 16, 50, 64})
        EXPECT_EQ(*panel->screenData[i]->bmp, expectedThumb(panel->screenData[i])) << "row " << i;
}

TEST_F(EffectToolsTest, AnImportDuringAPassAbandonsIt)
{
    startAppInEdit();
    enterEffect();
    // Let the first pass get under way, then stop where a job's effect has run and its
    // result is still due.
    while (rowsWithThumbnails() < 5) {
        scheduler.runFrame();
        scheduler.advance(3);
    }
    // Runs frames without advancing milliseconds, so a job that has started can't receive its
    // result and stays in flight for the import below.
    for (int i = 0; i < 4 && !(panel->effectThmb && panel->effectThmb->running()); ++i)
        scheduler.runFrame();
    ASSERT_TRUE(panel->effectThmb && panel->effectThmb->running());
    ASSERT_LT(rowsWithThumbnails(), 65);

    importPhoto(2);
    finishPass();
    ASSERT_EQ(rowsWithThumbnails(), 65);
    // The job in flight was working on the earlier picture. Had its late result been stored, that
    // row would differ from the thumbnail expected for the new photo.
    for (const ZdImage::EffectRowPtr& row : panel->screenData)
        ASSERT_EQ(*row->bmp, expectedThumb(row)) << "row " << row->name.toStdString() << " shows the new photo";
    EXPECT_FALSE(app->isProcessingOpened);
}

TEST_F(EffectPreviewTest, APickPreviewsAtTheRowsAmountAndTheSliderBlendsAgain)
{
    // Row 16 is Cross Process, with amount 85 and no live dragging, so values left at 100 and true
    // would be noticed.
    const ZdImage::EffectRowPtr row = rowAt(16);
    panel->pick(16);
    EXPECT_EQ(app->actionType, "effect");
    EXPECT_TRUE(app->isChangedData);
    EXPECT_EQ(app->itemSelectedItemIndex, row);
    EXPECT_EQ(app->ImageCanvas->valueSlide, row->defAmount);
    EXPECT_EQ(app->ImageCanvas->isLiveDragging, row->liveDragging);
    EXPECT_EQ(app->ImageCanvas->labelValue, "Amount");
    EXPECT_TRUE(app->isProcessingOpened);

    scheduler.advance(5 + 3);
    EXPECT_FALSE(app->isProcessingOpened);
    const gfx::Bitmap& display = *app->history->current()->displayBitmapData;
    EXPECT_EQ(shown(), effectblend::amountOver(display, effectOfDisplay(row), row->defAmount));

    // The slider re-blends the kept result: 0 is the photo, 100 the effect alone.
    for (double amount : {0.0, 100.0}) {
        // Setting the value alone redraws nothing here; the signal emitted next is what makes the
        // panel blend again.
        app->ImageCanvas->valueSlide = amount;
        emit app->ImageCanvas->changeslide();
        scheduler.runAll();
        EXPECT_FALSE(app->isProcessingOpened) << "a swipe shows no overlay";
        EXPECT_EQ(shown(), amount == 0 ? display.clone() : effectOfDisplay(row)) << "amount " << amount;
    }
}

TEST_F(EffectPreviewTest, ApplyAddsOneEntryBeforeClearingTheFlagsAndAnnouncesLast)
{
    const ZdImage::EffectRowPtr row = rowAt(20);
    panel->pick(20);
    scheduler.advance(8);
    // Differs from the row's own 75, so the entry checked below must have used the slider's amount
    // and not the default.
    app->ImageCanvas->valueSlide = 40;
    emit app->ImageCanvas->changeslide();
    scheduler.runAll();
    const gfx::Bitmap preview = shown().clone();
    const gfx::Bitmap full = app->history->current()->actionImage->clone();
    // Read only before Apply, and its pictures are cloned here. Afterwards the entry is fetched
    // again by index, so nothing depends on this reference surviving an addition to the list.
    const HistoryEntry& earlier = *app->history->current();
    const gfx::Bitmap earlierDisplay = earlier.displayBitmapData->clone();
    const gfx::Bitmap earlierThumb = earlier.thumb->clone();

    // Both handlers write to one list, which records their order as well as the app's state at
    // each signal. A repeated signal would make the list longer and fail the comparison.
    std::vector<std::string> order;
    QObject::connect(app->history.get(), &History::changed, [&] {
        order.push_back("entry:" + app->actionType.toStdString() + (app->itemSelectedItemIndex == row ? "+row" : ""));
    });
    QObject::connect(app.get(), &ZandrelPad::applyed, [&] {
        order.push_back(app->actionType.isEmpty() && !app->isChangedData && !app->itemSelectedItemIndex ? "applyed:clear"
                                                                                                         : "applyed:dirty");
    });
    const std::size_t before = app->history->historyList.size();
    app->applyImage();
    scheduler.runAll();

    ASSERT_EQ(app->history->historyList.size(), before + 1);
    EXPECT_EQ((std::vector<std::string>{"entry:effect+row", "applyed:clear"}), order);
    const HistoryEntry& entry = *app->history->current();
    EXPECT_EQ(entry.actionType, "effect");
    EXPECT_EQ(entry.effectItemIndex, row);
    EXPECT_EQ(*entry.displayBitmapData, preview);
    // A separate object renders the expected full-size effect, so the check doesn't lean on
    // anything the panel holds.
    ZdImage::CallEffects call(scheduler);
    call.doCall(row->id, false, &full, int(thumbW()), int(thumbH()));
    // The full-size picture is rendered from the full photo at 40, not enlarged from the preview.
    EXPECT_EQ(*entry.actionImage, effectblend::amountOver(full, call.effectedBitmapData, 40));
    EXPECT_EQ(entry.thumb->width(), int(thumbW()));
    // The state the effect was applied to keeps its own pictures.
    const HistoryEntry& kept = app->history->historyList[before - 1];
    EXPECT_EQ(*kept.actionImage, full);
    EXPECT_EQ(*kept.displayBitmapData, earlierDisplay);
    EXPECT_EQ(*kept.thumb, earlierThumb);
    EXPECT_NE(*kept.thumb, *entry.thumb);
    EXPECT_TRUE(panel->list->selectionModel()->selectedIndexes().isEmpty());

    // The panel no longer follows the slider.
    const gfx::Bitmap after = shown().clone();
    app->ImageCanvas->valueSlide = 90;
    emit app->ImageCanvas->changeslide();
    scheduler.runAll();
    EXPECT_EQ(shown(), after);
}

TEST_F(EffectPreviewTest, AModeSwitchThrowsThePreviewAway)
{
    panel->pick(5);
    scheduler.advance(8);
    app->changeState(PV::MAIN_STATE_EDIT);
    scheduler.advance(500);
    scheduler.runAll();
    EXPECT_FALSE(app->previewPending());
    EXPECT_FALSE(app->itemSelectedItemIndex);
    EXPECT_EQ(shown(), *app->history->current()->displayBitmapData);
    EXPECT_TRUE(panel->list->selectionModel()->selectedIndexes().isEmpty());
}

TEST_F(EffectPreviewTest, StaleStepsDoNothing)
{
    const gfx::Bitmap display = app->history->current()->displayBitmapData->clone();

    // Deselected before the 5 ms run: no preview, the overlay closes, and Apply finds nothing.
    panel->pick(8);
    // Picking -1 clears the selection while the run for row 8 is still scheduled.
    panel->pick(-1);
    scheduler.runAll();
    EXPECT_EQ(shown(), display);
    EXPECT_FALSE(app->isProcessingOpened);
    EXPECT_FALSE(app->previewPending());
    const std::size_t entries = app->history->historyList.size();
    app->applyImage();
    scheduler.runAll();
    EXPECT_EQ(app->history->historyList.size(), entries);

    // A second pick before the first one's run: only the second row is previewed.
    panel->pick(8);
    panel->pick(30);
    scheduler.runAll();
    EXPECT_EQ(app->itemSelectedItemIndex, rowAt(30));
    EXPECT_EQ(shown(), effectblend::amountOver(display, effectOfDisplay(rowAt(30)), rowAt(30)->defAmount));

    // An import while a preview is pending clears the pick; its late result lands nowhere.
    panel->pick(40);
    // The import comes before row 40's effect has run, so the canvas must end up with the new
    // photo and no blend.
    importPhoto(4);
    scheduler.runAll();
    EXPECT_FALSE(app->itemSelectedItemIndex);
    EXPECT_TRUE(panel->list->selectionModel()->selectedIndexes().isEmpty());
    EXPECT_EQ(shown(), *app->history->current()->displayBitmapData);

    // A slider change with no result held is ignored.
    const gfx::Bitmap now = shown().clone();
    emit app->ImageCanvas->changeslide();
    scheduler.runAll();
    EXPECT_EQ(shown(), now);
}

TEST_F(EffectToolsTest, APickWithoutAPhotoOnlyClearsTheSelection)
{
    startAppInEdit();
    enterEffect();
    // Lets the thumbnail pass end first, so that the overlay check below speaks only for the pick.
    finishPass();
    panel->pick(3);
    scheduler.runAll();
    EXPECT_FALSE(app->itemSelectedItemIndex);
    EXPECT_FALSE(app->isChangedData);
    EXPECT_FALSE(app->isProcessingOpened);
    EXPECT_TRUE(panel->list->selectionModel()->selectedIndexes().isEmpty());
}
