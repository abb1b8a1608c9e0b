#include <functional>

#include "tests/effects/EffectPanelFixture.h"

// The waits of the road from a tap to the history: the effect runs 5 ms after the pick and shows
// 3 ms after it ran; Apply renders 300 ms and one frame later and announces "applyed" 3 ms after
// the full-size render.
TEST_F(EffectPreviewTest, ThePreviewAndTheApplyKeepTheirWaits)
{
    const gfx::Bitmap display = app->history->current()->displayBitmapData->clone();
    const ZdImage::EffectRowPtr row = rowAt(18);
    panel->pick(18);
    scheduler.advance(4);
    EXPECT_TRUE(panel->callEffect->effectedBitmapData.isNull()) << "the effect has not run before 5 ms";
    scheduler.advance(1);
    EXPECT_FALSE(panel->callEffect->effectedBitmapData.isNull()) << "the effect runs at 5 ms";
    scheduler.advance(2);
    EXPECT_EQ(shown(), display) << "nothing shows before complate";
    EXPECT_TRUE(app->isProcessingOpened);
    scheduler.advance(1);
    EXPECT_EQ(shown(), effectblend::amountOver(display, effectOfDisplay(row), row->defAmount));
    EXPECT_FALSE(app->isProcessingOpened);

    int applyeds = 0;
    QObject::connect(app.get(), &ZandrelPad::applyed, [&] { ++applyeds; });
    const std::size_t entries = app->history->historyList.size();
    app->applyImage();
    scheduler.advance(299);
    scheduler.runFrame();
    EXPECT_FALSE(panel->callEffect->effectedBitmapData.isNull()) << "the preview's result is still held";
    EXPECT_EQ(app->history->historyList.size(), entries);
    scheduler.advance(1);
    scheduler.runFrame();
    scheduler.advance(2);
    EXPECT_EQ(applyeds, 0) << "the full-size render announces 3 ms after it ran";
    EXPECT_EQ(app->history->historyList.size(), entries);
    scheduler.advance(1);
    EXPECT_EQ(applyeds, 1);
    EXPECT_EQ(app->history->historyList.size(), entries + 1);
}

// An apply whose row is gone by the time it runs (deselected, or replaced by an import during the
// 300 ms wait) adds nothing and ends: the canvas shows the current state again and a later Apply
// works as before.
TEST_F(EffectPreviewTest, AnApplyThatLostItsRowEndsAndTheNextOneWorks)
{
    struct Case {
        const char* name;
        std::function<void()> meanwhile;
        bool newPhoto;
    } cases[] = {
        {"deselected", [&] { panel->pick(-1); }, false},
        {"photo imported", [&] { importPhoto(5); }, true},
    };
    for (const Case& c : cases) {
        panel->pick(12);
        scheduler.runAll();
        int applyeds = 0, failed = 0;
        const auto a = QObject::connect(app.get(), &ZandrelPad::applyed, [&] { ++applyeds; });
        const auto f = QObject::connect(app.get(), &ZandrelPad::applyFailed, [&] { ++failed; });
        const std::size_t entries = app->history->historyList.size();
        app->applyImage();
        scheduler.advance(100);
        c.meanwhile();
        scheduler.advance(300);
        scheduler.runAll();
        EXPECT_EQ(app->history->historyList.size(), c.newPhoto ? 1u : entries) << c.name;
        EXPECT_EQ(applyeds, 0) << c.name;
        EXPECT_EQ(failed, 1) << c.name << ": the apply must end";
        EXPECT_FALSE(app->previewPending()) << c.name;
        EXPECT_FALSE(app->isProcessingOpened) << c.name;
        EXPECT_EQ(shown(), *app->history->current()->displayBitmapData) << c.name;
        QObject::disconnect(a);
        QObject::disconnect(f);

        // The next preview is applied as usual.
        const std::size_t now = app->history->historyList.size();
        panel->pick(3);
        scheduler.runAll();
        app->applyImage();
        scheduler.runAll();
        EXPECT_EQ(app->history->historyList.size(), now + 1) << c.name << ": Apply works again";
        EXPECT_EQ(app->history->current()->effectItemIndex, rowAt(3)) << c.name;
    }
}

// A swipe between a new pick and its result must not show the previous row's result; the
// amount it sets is the one the result shows at.
TEST_F(EffectPreviewTest, ASwipeBeforeTheNewRowsResultShowsNoOldResult)
{
    panel->pick(20);
    scheduler.runAll();
    panel->pick(45);
    const gfx::Bitmap before = shown().clone();
    app->ImageCanvas->valueSlide = 30;
    emit app->ImageCanvas->changeslide();
    EXPECT_EQ(shown(), before) << "the result held is the earlier row's";
    scheduler.runAll();
    EXPECT_EQ(shown(), effectblend::amountOver(*app->history->current()->displayBitmapData,
                                               effectOfDisplay(rowAt(45)), 30))
        << "the new row's result shows at the amount the slider shows";
}
