/*
 * Exercises the canvas as both picture display and slider. Pictures pass through two display
 * buffers that cross-fade, or are replaced in place while isEffect is off. Swipes turn horizontal
 * travel into a value, and changeslide, counted in announcements, tells the tools about it after a
 * delay. The fixture starts the application in Edit and fixes the touch area at 1000x600, so
 * expected values can be worked out by hand. Opening a slider needs a photo in the history, hence
 * addPhoto() before openSlider().
 */
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QPushButton>
#include <QTouchEvent>

#include "app/History.h"
#include "canvas/imageCanvas.h"
#include "tests/support/AppFixture.h"

namespace {

// One flat ARGB colour with an alpha channel, so a single pixel is enough to tell which picture is
// shown and whether transparency survived.
gfx::Bitmap picture(int w, int h, std::uint32_t argb)
{
    return gfx::Bitmap(w, h, true, argb);
}

class CanvasTest : public AppFixture {
protected:
    imageCanvas* canvas = nullptr;
    int announcements = 0;

    // Virtual, so that a derived fixture can start the same set-up with another screen.
    void SetUp() override { startWith(QSize(1024, 768)); }

    void startWith(QSize screen)
    {
        // The screen must be set before the application starts, because the metrics are decided
        // during the start.
        device.screen = screen;
        startAppInEdit();
        canvas = app->ImageCanvas;
        // The box that pictures are fitted into; the sizes expected in the first test follow from
        // 400x300.
        app->displaySizeMaxW = 400;
        app->displaySizeMaxH = 300;
        // A 1000-pixel touch area keeps the arithmetic readable.
        canvas->setGeometry(0, 0, 1000, 600);
        QObject::connect(canvas, &imageCanvas::changeslide, [this] { ++announcements; });
    }

    void addPhoto()
    {
        // Full picture, display picture and thumbnail, in that order. Only their presence in the
        // history matters to the slider tests.
        app->history->addHistory(picture(800, 600, 0xFF808080), picture(400, 300, 0xFF808080),
                                 picture(70, 70, 0xFF808080), QStringLiteral("upload"), nullptr);
    }

    // Opens the slider as a tool would and lets the fade of the first picture end.
    void openSlider(double min, double max, double value, bool live, double snap = 0)
    {
        app->openCanvasSlide(min, max, value, live, QStringLiteral("Amount"), snap, false);
        scheduler.runFrame();
    }

    // The first x is the press and the others are moves; xs must not be empty. No release is sent,
    // so a test decides itself whether and where the finger lifts.
    void swipe(std::initializer_list<double> xs)
    {
        auto it = xs.begin();
        canvas->pressAt({*it, 100});
        for (++it; it != xs.end(); ++it)
            canvas->moveTo({*it, 100});
    }
};

TEST_F(CanvasTest, KeepsAnExactCopyUpToTheBoxAndFlattensALargerPictureOntoWhite)
{
    // Scaled sides are cut down, not rounded: 401x300 shrinks by 400/401, making the height 299.25
    // and so 299; 400x301 shrinks by 300/301, making the width 398.67 and so 398.
    struct {
        int w, h;
        int keptW, keptH;
        bool flattened;
    } cases[] = {
        {400, 300, 400, 300, false}, {200, 100, 200, 100, false}, {401, 300, 400, 299, true}, {400, 301, 398, 300, true},
    };
    for (const auto& c : cases) {
        // With the fade off, each picture replaces the last one in place, so no case leaves a
        // running animation to the next.
        canvas->isEffect = false;
        canvas->setterToBitmap(picture(c.w, c.h, 0x00FF0000));
        const gfx::Bitmap* kept = canvas->getterToBitmapData();
        ASSERT_NE(kept, nullptr);
        EXPECT_EQ(kept->width(), c.keptW) << c.w << "x" << c.h;
        EXPECT_EQ(kept->height(), c.keptH) << c.w << "x" << c.h;
        // A transparent picture stays transparent as a copy and comes out white when flattened.
        EXPECT_EQ(kept->pixel(0, 0), c.flattened ? 0xFFFFFFFFu : 0x00FF0000u) << c.w << "x" << c.h;
    }
}

TEST_F(CanvasTest, CrossFadeSwitchesTheViewAndFreesTheOutgoingPictureAtItsEnd)
{
    canvas->setterToBitmap(picture(10, 10, 0xFF000001));
    EXPECT_EQ(canvas->viewState(), DisplayBuffers::View::Two);
    EXPECT_TRUE(app->isUseAnimationNow);
    // The extra 20 ms leave room for the frame on which the fade notices that its time is up.
    scheduler.advance(DisplayBuffers::kFadeMs + 20);
    EXPECT_FALSE(app->isUseAnimationNow);

    canvas->setterToBitmap(picture(10, 10, 0xFF000002));
    EXPECT_EQ(canvas->viewState(), DisplayBuffers::View::One);
    EXPECT_EQ(canvas->getterToBitmapData()->pixel(0, 0), 0xFF000002u);
    // View::Two belongs to buffer index 1 and View::One to index 0. The outgoing picture must stay
    // until the fade ends, or it would vanish in the middle of it.
    EXPECT_FALSE(canvas->displayBuffers().buffer(1).empty()) << "the old picture is still fading out";
    scheduler.advance(DisplayBuffers::kFadeMs + 20);
    EXPECT_TRUE(canvas->displayBuffers().buffer(1).empty());
    EXPECT_EQ(canvas->displayBuffers().buffer(0).opacity, 1.0);
}

TEST_F(CanvasTest, TwoCrossFadesInARowNeverFreeThePictureOnScreen)
{
    canvas->setterToBitmap(picture(10, 10, 0xFF000001));
    scheduler.advance(DisplayBuffers::kFadeMs + 20);
    canvas->setterToBitmap(picture(10, 10, 0xFF000002));
    scheduler.advance(DisplayBuffers::kFadeMs / 2);
    // The second fade starts while the first runs; the first's end must not touch the newest picture.
    canvas->setterToBitmap(picture(10, 10, 0xFF000003));
    // Holding a share keeps the bitmap alive, so its address can't be reused and the pointer
    // comparison below proves it is the same picture.
    const gfx::SharedBitmap newest = canvas->sharedBitmapData();
    // Steps of 17 ms, about one frame at 60 Hz, check the picture throughout both fades and not
    // just at their ends.
    for (int t = 0; t < DisplayBuffers::kFadeMs + 40; t += 17) {
        scheduler.advance(17);
        ASSERT_NE(canvas->getterToBitmapData(), nullptr);
        EXPECT_EQ(canvas->getterToBitmapData(), newest.get());
    }
    EXPECT_EQ(canvas->getterToBitmapData()->pixel(0, 0), 0xFF000003u);
    EXPECT_FALSE(app->isUseAnimationNow);
    // The buffer that is not on screen, whichever view the two switches ended on.
    const int other = canvas->viewState() == DisplayBuffers::View::One ? 1 : 0;
    EXPECT_TRUE(canvas->displayBuffers().buffer(other).empty());
}

TEST_F(CanvasTest, AfterTheFirstLiveTouchPicturesReplaceTheShownOneInPlace)
{
    addPhoto();
    openSlider(-100, 100, 0, true);
    canvas->setterToBitmap(picture(10, 10, 0xFF000001));
    const auto view = canvas->viewState();
    EXPECT_EQ(view, DisplayBuffers::View::Two);
    scheduler.advance(300);

    // The first move of a live slider turns isEffect off, so previews that follow the finger don't
    // each start a fade.
    swipe({500, 510});
    EXPECT_FALSE(canvas->isEffect);
    canvas->setterToBitmap(picture(10, 10, 0xFF000002));
    EXPECT_EQ(canvas->viewState(), view);
    EXPECT_EQ(canvas->getterToBitmapData()->pixel(0, 0), 0xFF000002u);
    // Buffer 0 belongs to the view that is not shown. It stays empty because the new picture went
    // into the buffer already on screen.
    EXPECT_TRUE(canvas->displayBuffers().buffer(0).empty());

    // Closing the slider makes the next picture cross-fade again.
    app->closeCanvasSlide();
    canvas->setterToBitmap(picture(10, 10, 0xFF000003));
    EXPECT_NE(canvas->viewState(), view);
}

TEST_F(CanvasTest, LiveSliderAnnouncesEachMoveAfterTheFrameRateAndNothingAtRelease)
{
    addPhoto();
    openSlider(-100, 100, 10, true);
    const int f = canvas->announceDelayMs();
    // From 10, 250 of 1000 pixels over a range of 200 add 50, giving 60; the next 10 pixels add 2,
    // giving 62.
    swipe({500, 750, 760});
    EXPECT_EQ(canvas->valueSlide, 62);
    EXPECT_EQ(announcements, 0);
    // Both moves were made at the same clock time, so their timers are due together: none at f -
    // 1, two at f.
    scheduler.advance(f - 1);
    EXPECT_EQ(announcements, 0);
    scheduler.advance(1);
    EXPECT_EQ(announcements, 2) << "every move starts its own timer";
    canvas->releaseAt({760, 100});
    scheduler.advance(1000);
    EXPECT_EQ(announcements, 2);
    // A move to the x already announced starts no timer.
    swipe({760, 760});
    scheduler.advance(1000);
    EXPECT_EQ(announcements, 2);
}

TEST_F(CanvasTest, NonLiveSliderAnnouncesAtTheReleaseOnly)
{
    addPhoto();
    openSlider(-100, 100, 10, false);
    const int f = canvas->announceDelayMs();
    // The value moves with the finger, 10 + 50 = 60, but nothing is announced before the release.
    swipe({500, 750});
    scheduler.advance(1000);
    EXPECT_EQ(announcements, 0);
    EXPECT_TRUE(canvas->isEffect) << "moves of a non-live slider leave the fade on";
    canvas->releaseAt({750, 100});
    scheduler.advance(f);
    EXPECT_EQ(announcements, 1);
    EXPECT_EQ(canvas->valueSlide, 60);

    // A tap where the last release was: nothing changed, nothing announced.
    canvas->pressAt({750, 100});
    canvas->releaseAt({750, 100});
    scheduler.advance(1000);
    EXPECT_EQ(announcements, 1);

    // A tap at a new place announces although the value stayed.
    canvas->pressAt({300, 100});
    canvas->releaseAt({300, 100});
    scheduler.advance(f);
    EXPECT_EQ(announcements, 2);
    EXPECT_EQ(canvas->valueSlide, 60);
}

TEST_F(CanvasTest, NonLiveReleaseAtThePreviousXAnnouncesAValueThatChanged)
{
    addPhoto();
    openSlider(-100, 100, 90, false);
    // No travel, but it makes 500 the last announced x, which the second swipe returns to.
    swipe({500, 500});
    canvas->releaseAt({500, 100});
    scheduler.advance(1000);
    EXPECT_EQ(announcements, 1);
    // Past the top and back to the same x: the value is 60 now, not 90.
    swipe({500, 700, 500});
    canvas->releaseAt({500, 100});
    scheduler.advance(1000);
    EXPECT_EQ(canvas->valueSlide, 60);
    EXPECT_EQ(announcements, 2);
}

TEST_F(CanvasTest, LeavingTheTouchAreaEndsTheSwipeLikeARelease)
{
    addPhoto();
    openSlider(-100, 100, 0, false);
    canvas->pressAt({500, 100});
    // Sent as a real event, so that the canvas's own event handling is tested and not just
    // moveTo().
    QMouseEvent move(QEvent::MouseMove, QPointF(600, 100), canvas->mapToGlobal(QPointF(600, 100)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(canvas, &move);
    EXPECT_EQ(canvas->valueSlide, 20);
    // Beyond the right edge at 1000. The point ends the swipe without moving the value, which
    // would otherwise reach 100.
    QMouseEvent out(QEvent::MouseMove, QPointF(1200, 100), canvas->mapToGlobal(QPointF(1200, 100)), Qt::NoButton,
                    Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(canvas, &out);
    scheduler.advance(1000);
    EXPECT_EQ(announcements, 1);
    // The swipe has ended: later moves change nothing.
    canvas->moveTo({900, 100});
    EXPECT_EQ(canvas->valueSlide, 20);
}

TEST_F(CanvasTest, MouseAndTouchBothSwipe)
{
    addPhoto();
    openSlider(-100, 100, 0, true);
    auto mouse = [&](QEvent::Type type, double x, Qt::MouseButtons buttons) {
        QMouseEvent e(type, QPointF(x, 100), canvas->mapToGlobal(QPointF(x, 100)), Qt::LeftButton, buttons,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(canvas, &e);
    };
    mouse(QEvent::MouseButtonPress, 100, Qt::LeftButton);
    mouse(QEvent::MouseMove, 200, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, 200, Qt::NoButton);
    // 100 pixels to the right add 20. The touch swipe below starts from there and takes off 40 for
    // 200 pixels to the left, giving -20.
    EXPECT_EQ(canvas->valueSlide, 20);

    QPointingDevice screen(QStringLiteral("touchscreen"), 1, QInputDevice::DeviceType::TouchScreen,
                           QPointingDevice::PointerType::Finger, QInputDevice::Capability::Position, 1, 0);
    auto touch = [&](QEvent::Type type, QEventPoint::State state, double x) {
        const QPointF global = canvas->mapToGlobal(QPointF(x, 100));
        QTouchEvent e(type, &screen, Qt::NoModifier, {QEventPoint(1, state, global, global)});
        QCoreApplication::sendEvent(canvas, &e);
    };
    touch(QEvent::TouchBegin, QEventPoint::State::Pressed, 300);
    touch(QEvent::TouchUpdate, QEventPoint::State::Updated, 100);
    touch(QEvent::TouchEnd, QEventPoint::State::Released, 100);
    EXPECT_EQ(canvas->valueSlide, -20);
}

TEST_F(CanvasTest, ColourPickReadsThePaletteAndKeepsTheColourOnBlack)
{
    addPhoto();
    // The last argument opens the colour palette in place of the value slider, so the range and
    // value are unused here.
    app->openCanvasSlide(0, 0, 0, true, QString(), 0, true);
    const gfx::Bitmap& pal = canvas->colorPalette();
    // Turns a palette pixel into a point on the 1000x600 canvas. The added half aims at the middle
    // of the pixel, so rounding on the way back can't land on its neighbour.
    auto at = [&](int px, int py) {
        return QPointF((px + 0.5) * 1000.0 / pal.width(), (py + 0.5) * 600.0 / pal.height());
    };

    canvas->pressAt(at(10, 10));
    EXPECT_TRUE(canvas->colorPickerVisibility);
    EXPECT_FALSE(canvas->isEffect);
    // The mask drops the alpha byte, since selectedColor holds red, green and blue only.
    const quint32 first = pal.pixel(10, 10) & 0xFFFFFF;
    ASSERT_NE(first, 0u);
    EXPECT_EQ(canvas->selectedColor, first);
    EXPECT_EQ(announcements, 0);
    // A colour is announced on the next frame, not after the slider's longer delay.
    scheduler.runFrame();
    EXPECT_EQ(announcements, 1);

    // A black point announces with the previous colour.
    int bx = -1, by = -1;
    // Finds the first black pixel row by row, ignoring alpha; once bx is set, both loop conditions
    // end the search.
    for (int y = 0; y < pal.height() && bx < 0; ++y)
        for (int x = 0; x < pal.width() && bx < 0; ++x)
            if ((pal.pixel(x, y) & 0xFFFFFF) == 0)
                bx = x, by = y;
    ASSERT_GE(bx, 0) << "the palette has a black point";
    canvas->moveTo(at(bx, by));
    scheduler.runFrame();
    EXPECT_EQ(canvas->selectedColor, first);
    EXPECT_EQ(announcements, 2);

    canvas->releaseAt(at(bx, by));
    EXPECT_FALSE(canvas->colorPickerVisibility);
    scheduler.advance(1000);
    EXPECT_EQ(announcements, 2);
}

TEST_F(CanvasTest, SliderOpensOnlyWithAPhotoAndTakesTheModesTrack)
{
    // The history is still empty, so the call must leave the slider closed.
    app->openCanvasSlide(0, 100, 50, true);
    scheduler.runFrame();
    EXPECT_FALSE(canvas->_slideOpened);

    addPhoto();
    app->openCanvasSlide(-45, 45, 10, true);
    EXPECT_TRUE(canvas->_slideOpened);
    // 10 of a range of 90, scaled to 200 steps, is 22.2 and rounds to 22.
    EXPECT_EQ(canvas->sliderCoordinate, 22);
    // The opened flag and the knob position are set at once; the rotation flag and the track
    // picture are checked after this frame.
    scheduler.runFrame();
    EXPECT_TRUE(canvas->_isSliderRotation);
    EXPECT_EQ(canvas->trackPicture(), QStringLiteral("slideEdit"));

    app->changeState(PublicVarsList::MAIN_STATE_EFFECT);
    app->openCanvasSlide(0, 100, 50, true);
    scheduler.runFrame();
    EXPECT_FALSE(canvas->_isSliderRotation);
    EXPECT_EQ(canvas->trackPicture(), QStringLiteral("sliderDef"));

    app->closeCanvasSlide();
    EXPECT_FALSE(canvas->_slideOpened);
    EXPECT_TRUE(canvas->isEffect);
}

TEST_F(CanvasTest, RotateAndFlipButtonsAnnounceTheirEvents)
{
    QStringList heard;
    QObject::connect(canvas, &imageCanvas::rotate, [&] { heard << "rotate"; });
    QObject::connect(canvas, &imageCanvas::flipvertical, [&] { heard << "flipvertical"; });
    QObject::connect(canvas, &imageCanvas::fliphorizontal, [&] { heard << "fliphorizontal"; });
    // isVisibleTo() asks whether the panel would show if the canvas did, which gives an answer
    // even while no window is shown.
    EXPECT_FALSE(canvas->rotationPanel->isVisibleTo(canvas));
    for (const char* name : {"rotateIcon", "flipVerticalIcon", "flipHorizontalIcon"})
        canvas->rotationPanel->findChild<QPushButton*>(name)->click();
    EXPECT_EQ(heard, QStringList({"rotate", "flipvertical", "fliphorizontal"}));
}

class WideCanvasTest : public CanvasTest {
protected:
    // Twice the base screen in both directions, which switches the metrics to their doubled
    // values. The touch area stays 1000 pixels wide, so swipe arithmetic is unchanged.
    void SetUp() override { startWith(QSize(2048, 1536)); }
};

TEST_F(WideCanvasTest, DoubledMetricsUseTheHighDensityPictures)
{
    addPhoto();
    openSlider(0, 100, 50, false);
    EXPECT_EQ(canvas->trackPicture(), QStringLiteral("slideEditRet"));
    EXPECT_EQ(canvas->colorPalette().width(), 1024);
    EXPECT_EQ(canvas->sliderBand().height(), 140);
    // 250 of 1000 pixels over a range of 100 add 25 to 50.
    swipe({100, 350});
    EXPECT_EQ(canvas->valueSlide, 75);
}

} // namespace
