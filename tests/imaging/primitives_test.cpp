/*
 * Runs the single-step picture operations on tiny bitmaps and compares exact output levels, worked
 * out by hand from each formula. Each operation is built from its inputs and its result is then
 * fetched with takeBitmapData(), except BlurImage, which changes the bitmap it is given. Some
 * operations also write to the layers passed in, and the tests check that too.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "gfx/Layer.h"
#include "imaging/AdjustableThreshold.h"
#include "imaging/BlurImage.h"
#include "imaging/Exclusion.h"
#include "imaging/FourImageFillSprt.h"
#include "imaging/InvertImage.h"
#include "imaging/LevelToBmp.h"
#include "imaging/OffsetHor.h"
#include "imaging/Sigmoid.h"
#include "imaging/TwoImageBlend.h"
#include "tests/support/Pixels.h"

using namespace ZdImage;
using namespace testpix;

TEST(Exclusion, LevelsByTheFormula)
{
    struct Case {
        int p, q, want;
    } cases[] = {
        // 3 against 255 is 251.99999... in double precision: the integer part is 251.
        {3, 255, 251}, {128, 128, 127}, {200, 0, 200}, {0, 0, 0}, {255, 255, 0}, {255, 0, 255}, {51, 102, 112},
    };
    for (const Case& c : cases) {
        const auto a = solid(1, 1, gfx::argb(255, c.p, c.p, c.p));
        const auto b = solid(1, 1, gfx::argb(255, c.q, c.q, c.q));
        const double x = c.p / 255.0, y = c.q / 255.0;
        // Recomputes the row in the test itself, so a mistyped expectation is not blamed on
        // Exclusion. For 51 and 102: 0.2 + 0.4 - 0.16 = 0.44, times 255 is 112.2, cut to 112.
        ASSERT_EQ(c.want, int((x + y - 2 * x * y) * 255)) << "case table";
        const auto out = Exclusion(a, b).takeBitmapData();
        EXPECT_EQ(red(out, 0), c.want) << c.p << " with " << c.q;
        EXPECT_EQ(blue(out, 0), c.want) << c.p << " with " << c.q;
    }
}

TEST(Exclusion, BlackLeavesUnchangedAndChannelsStaySeparate)
{
    const auto a = row({0xFF102030, 0xFFC08040});
    const auto black = solid(2, 1, 0);
    const auto out = Exclusion(a, black).takeBitmapData();
    EXPECT_EQ(rgb(out, 0), 0x102030u);
    EXPECT_EQ(rgb(out, 1), 0xC08040u);
    EXPECT_FALSE(out.transparent());
}

TEST(Exclusion, SmallerSecondBitmapIsReadAtItsEdge)
{
    const auto a = solid(4, 3, 0x808080);
    const auto b = solid(1, 1, 0);
    const auto out = Exclusion(a, b).takeBitmapData();
    EXPECT_EQ(out.width(), 4);
    // Pixel (3, 2) lies outside the 1 x 1 bitmap both ways. Its black edge pixel leaves 0x80
    // alone; white there would give 0x7F.
    EXPECT_EQ(rgb(out, 3, 2), 0x808080u);
}

TEST(AdjustableThreshold, RampByChannelSum)
{
    // Grey climbs from 0 at sum 306 to 255 at sum 381, 3.4 levels a step, with the fraction
    // dropped: 344 gives 38 * 3.4 = 129.2, so 129.
    struct Case {
        int sum, grey;
    } cases[] = {{305, 0}, {306, 0}, {344, 129}, {345, 132}, {381, 255}, {382, 255}, {0, 0}, {765, 255}};
    for (const Case& c : cases) {
        // Fills red first, then green, then blue, so 344 becomes (255, 89, 0): the sum must
        // decide, not one channel.
        const int r = std::min(255, c.sum), g = std::min(255, c.sum - r), b = c.sum - r - g;
        const auto out = AdjustableThreshold(solid(1, 1, gfx::argb(255, r, g, b))).takeBitmapData();
        EXPECT_EQ(rgb(out, 0), std::uint32_t(c.grey) * 0x010101u) << "sum " << c.sum;
    }
}

TEST(AdjustableThreshold, RampOfNoWidthIsASharpStep)
{
    const auto src = row({0xFF646464, 0xFF656565, 0xFF666666});
    // Both ends at 101 leave no width to divide by; level 101 itself already counts as white.
    const auto out = AdjustableThreshold(src, 101, 101).takeBitmapData();
    EXPECT_EQ(rgb(out, 0), 0u);
    EXPECT_EQ(rgb(out, 1), 0xFFFFFFu);
    EXPECT_EQ(rgb(out, 2), 0xFFFFFFu);
}

TEST(OffsetHor, ShiftsWrapAround)
{
    const auto src = row({0xFF000001, 0xFF000002, 0xFF000003, 0xFF000004, 0xFF000005});
    // Positive shifts move right. Fractions go to the nearest whole pixel: 1.4 shifts by 1, 0.375
    // by none and -0.6 by -1.
    struct Case {
        double d;
        int first[5];
    } cases[] = {
        {0, {1, 2, 3, 4, 5}},   {2, {4, 5, 1, 2, 3}},   {-1, {2, 3, 4, 5, 1}},
        {5, {1, 2, 3, 4, 5}},   {-5, {1, 2, 3, 4, 5}},  {1.4, {5, 1, 2, 3, 4}},
        {0.375, {1, 2, 3, 4, 5}}, {-0.6, {2, 3, 4, 5, 1}},
    };
    for (const Case& c : cases) {
        const auto out = OffsetHor(src, c.d).takeBitmapData();
        EXPECT_TRUE(out.transparent());
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(out.pixel(x, 0), 0xFF000000u | std::uint32_t(c.first[x])) << "d " << c.d << " x " << x;
    }
}

TEST(OffsetHor, FarShiftLeavesTransparentWhite)
{
    const auto src = row({0xFF000001, 0xFF000002});
    const auto out = OffsetHor(src, 7).takeBitmapData();
    // The shift is not reduced by the width: 7 % 2 = 1 would have swapped the two pixels, but here
    // nothing lands in the picture.
    EXPECT_EQ(out.pixel(0, 0), 0x00FFFFFFu);
    EXPECT_EQ(out.pixel(1, 0), 0x00FFFFFFu);
}

TEST(BlurImage, FractionalQualityIsNoPassAndFlatStaysFlat)
{
    gfx::Bitmap stripes(6, 1, false);
    for (int x = 0; x < 6; ++x)
        stripes.setPixel(x, 0, x % 2 ? 0xFFFFFFFF : 0xFF000000);
    // The blur works in place, so a clone is blurred and the stripes stay for comparison.
    gfx::Bitmap same = stripes.clone();
    BlurImage(same, 0.3, 3, 3);
    EXPECT_EQ(same, stripes);
    BlurImage(same, 3, 3, 3);
    EXPECT_FALSE(same == stripes);

    auto flat = solid(9, 7, 0x5A7B9C);
    // Counting pixels beyond the border as black would darken the edges, and rounding could drift
    // over the passes; neither may show.
    BlurImage(flat, 3, 4.5, 2.5);
    EXPECT_EQ(flat, solid(9, 7, 0x5A7B9C));
}

TEST(Sigmoid, LevelsOfThePart)
{
    // The curve nears its ends without reaching them, so 255 comes out as 254 at gain 1. At
    // steepness 0.01 it is almost flat around half the gain: 0.85 * 255 / 2 = 108.4, hence 108. A
    // gain of 3 is capped at 255, and NaN gives 0.
    struct Case {
        double steepness, gain;
        int in, out;
    } cases[] = {
        {1, 1, 0, 0},       {1, 1, 64, 1},       {1, 1, 127, 124},    {1, 1, 128, 130},
        {1, 1, 192, 254},   {1, 1, 255, 254},    {0.01, 0.85, 0, 54}, {0.01, 0.85, 128, 108},
        {0.01, 0.85, 255, 162}, {1, 3, 255, 255}, {1, std::nan(""), 128, 0},
    };
    for (const Case& c : cases) {
        const auto out = Sigmoid(solid(1, 1, gfx::argb(255, c.in, c.in, c.in)), c.steepness, c.gain).takeBitmapData();
        EXPECT_EQ(red(out, 0), c.out) << c.steepness << "/" << c.gain << " at " << c.in;
        EXPECT_EQ(blue(out, 0), c.out);
        EXPECT_EQ(gfx::alphaOf(out.pixel(0, 0)), 255);
    }
}

TEST(LevelToBmp, OffsetsAreHeldToTheRangeAndKeepAlpha)
{
    const auto src = row({0x80102030, 0xFFF0F0F0}, true);
    const auto out = LevelToBmp(src, 300, -40, 20).takeBitmapData();
    EXPECT_TRUE(out.transparent());
    // Red 16 + 300 is held at 255, green 32 - 40 at 0, and blue is 48 + 20 = 68 = 0x44.
    EXPECT_EQ(out.pixel(0, 0), 0x80FF0044u);
    EXPECT_EQ(out.pixel(1, 0), 0xFFFFC8FFu);
    EXPECT_FALSE(LevelToBmp(solid(1, 1, 0), 1).bitmapData().transparent());
}

TEST(FourImageFillSprt, TilesInOrder)
{
    const auto a = solid(100, 80, 0x0000AA), b = solid(100, 80, 0x00BB00), c = solid(100, 80, 0xCC0000),
               d = solid(100, 80, 0x123456);
    auto la = gfx::Layer::ofBitmap(a, 0, 33), lb = gfx::Layer::ofBitmap(b), lc = gfx::Layer::ofBitmap(c),
         ld = gfx::Layer::ofBitmap(d);
    const auto out = FourImageFillSprt(la, lb, lc, ld).takeBitmapData();
    ASSERT_EQ(out.width(), 200);
    ASSERT_EQ(out.height(), 160);
    EXPECT_EQ(rgb(out, 0, 0), 0x0000AAu);
    EXPECT_EQ(rgb(out, 199, 0), 0x00BB00u);
    EXPECT_EQ(rgb(out, 0, 159), 0xCC0000u);
    EXPECT_EQ(rgb(out, 199, 159), 0x123456u);
    EXPECT_EQ(rgb(out, 99, 79), 0x0000AAu);
    EXPECT_EQ(rgb(out, 100, 80), 0x123456u);
    // The caller's layers are moved to their tiles: the starting offset of 33 is overwritten, not
    // added to.
    EXPECT_EQ(la.matrix.dy(), 0);
    EXPECT_EQ(ld.matrix.dx(), 100);
}

TEST(InvertImage, LevelsAndDroppedAlpha)
{
    const auto out = InvertImage(row({0xFF000000, 0x00333333}, true)).takeBitmapData();
    EXPECT_EQ(out.pixel(0, 0), 0xFFFFFFFFu);
    // A fully transparent pixel is inverted from its stored colour, 255 - 51 = 204 = 0xCC, and
    // becomes opaque.
    EXPECT_EQ(out.pixel(1, 0), 0xFFCCCCCCu);
    EXPECT_FALSE(out.transparent());
}

TEST(TwoImageBlend, EmptyTopGivesBottomOverWhiteAndModeStays)
{
    const auto bottom = row({0x80000000, 0xFF336699}, true);
    const auto empty = solid(2, 1, 0, true);
    auto top = gfx::Layer::ofBitmap(empty);
    const auto out = TwoImageBlend(gfx::Layer::ofBitmap(bottom), top, 2, 1, gfx::BlendMode::Multiply).takeBitmapData();
    // Black at alpha 128 over white leaves 255 - 128 = 127 = 0x7F.
    EXPECT_EQ(out.pixel(0, 0), 0xFF7F7F7Fu);
    EXPECT_EQ(out.pixel(1, 0), 0xFF336699u);
    EXPECT_EQ(top.blendMode, gfx::BlendMode::Multiply);
}

TEST(TwoImageBlend, TopInItsModeAtItsOpacityAndUncoveredStaysWhite)
{
    const auto bottom = solid(2, 2, 0x808080);
    const auto upper = solid(2, 2, 0x404040);
    auto top = gfx::Layer::ofBitmap(upper, 1, 0);
    top.opacity = 0.5;
    top.blendMode = gfx::BlendMode::Multiply;
    // No mode is passed, so the one set on the layer applies. The 3 x 3 canvas leaves areas with
    // both pictures, with one and with none.
    const auto out = TwoImageBlend(gfx::Layer::ofBitmap(bottom), top, 3, 3).takeBitmapData();
    EXPECT_EQ(rgb(out, 0, 0), 0x808080u);
    EXPECT_EQ(rgb(out, 1, 1), 0x505050u); // 128 + (32.1 - 128) / 2
    EXPECT_EQ(rgb(out, 2, 0), 0xA0A0A0u); // over white: 255 + (64 - 255) / 2, rounded
    EXPECT_EQ(rgb(out, 0, 2), 0xFFFFFFu);
}
