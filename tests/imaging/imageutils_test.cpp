/*
 * Checks the sizes, crop origins and pixels that ImageUtils returns for resizing, cropping,
 * turning and thumbnailing. Crop and turn tests feed it pictures from coordinates(), where a
 * pixel's colour encodes its position, and origin() decodes the top-left pixel of a result to tell
 * where the crop began. Flat sources serve where positions do not matter.
 */
#include <gtest/gtest.h>

#include "imaging/ImageUtils.h"

using gfx::Bitmap;
using gfx::argb;
using ZdImage::ImageUtils;

namespace {
// Pixel (x, y) holds x in red and y in green, so a copy shows where it came from.
Bitmap coordinates(int w, int h)
{
    // Red and green hold only the low eight bits, so blue carries the rest: x / 256 in its high
    // nibble, y / 256 in its low one. Pixel (300, 20) is red 44, green 20, blue 16.
    Bitmap b(w, h, false, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b.setPixel(x, y, argb(255, x & 0xFF, y & 0xFF, (x >> 8) * 16 + (y >> 8)));
    return b;
}
std::pair<int, int> origin(const Bitmap& b)
{
    const std::uint32_t p = b.pixel(0, 0);
    return {gfx::redOf(p) + (gfx::blueOf(p) >> 4) * 256, gfx::greenOf(p) + (gfx::blueOf(p) & 15) * 256};
}
std::pair<int, int> sizeOf(const Bitmap& b) { return {b.width(), b.height()}; }
using Size = std::pair<int, int>;
} // namespace

TEST(ImageUtils, FitSizes)
{
    struct Case { int w, h; double bw, bh; Size expected; const char* what; };
    // The smaller ratio scales both sides: 3000 x 4000 into 2560 x 1920 uses 0.48 and gives 1440 x
    // 1920. The 4000 x 3000 rows have boxes of the same shape, where a product a hair under 768
    // would be truncated to 767.
    const Case cases[] = {
        {1000, 333, 300, 300, {300, 99}, "99.9 truncated"},
        {200, 100, 400, 400, {400, 200}, "fit also enlarges"},
        {800, 600, 400, 300, {400, 300}, "equal ratios"},
        {5000, 1, 2560, 1920, {2560, 1}, "never less than one pixel"},
        {4000, 3000, 1024, 768, {1024, 768}, ""},
        {4000, 3000, 2048, 1536, {2048, 1536}, ""},
        {4000, 3000, 2560, 1920, {2560, 1920}, ""},
        {4000, 3000, 700, 525, {700, 525}, ""},
        {3000, 4000, 2560, 1920, {1440, 1920}, "portrait"},
        {10, 10, 0, 0, {1, 1}, "a zero box still gives a pixel"},
    };
    for (const Case& c : cases) {
        const Bitmap src(c.w, c.h, false, 0xFF808080);
        const Bitmap out = ImageUtils::matrixResizeImage(src, c.bw, c.bh);
        EXPECT_EQ(sizeOf(out), c.expected) << c.w << " x " << c.h << " into " << c.bw << " x " << c.bh << " " << c.what;
        EXPECT_TRUE(out.transparent());
    }
}

TEST(ImageUtils, StretchRoundsHalvesUp)
{
    const Bitmap src(101, 51, false, 0xFF00FF00);
    const Bitmap out = ImageUtils::matrixResizeImage(src, 50.5, 25.5, true);
    // Rounding halves to even would give 50 for the width.
    EXPECT_EQ(sizeOf(out), Size(51, 26));
    EXPECT_EQ(out.pixel(25, 12), 0xFF00FF00u);
}

TEST(ImageUtils, SquareCrop)
{
    const Bitmap land = coordinates(400, 300);
    struct Case { double offset; Size from; };
    for (Case c : {Case{ImageUtils::kNoOffset, {50, 0}}, Case{0.25, {100, 0}}}) {
        // The square's side is the shorter one, 300, and the 0 x 0 box plays no part. With
        // kNoOffset the 100 spare columns are split, so the crop starts at 50; an offset of 0.25
        // is a fraction of the full width, 0.25 * 400 = 100.
        const Bitmap out = ImageUtils::matrixResizeImage(land, 0, 0, false, true, false, 45, c.offset);
        EXPECT_EQ(sizeOf(out), Size(300, 300));
        EXPECT_EQ(origin(out), c.from) << c.offset;
    }
    const Bitmap portrait = coordinates(300, 500);
    EXPECT_EQ(origin(ImageUtils::matrixResizeImage(portrait, 0, 0, false, true)), Size(0, 100));
    const Bitmap square = coordinates(64, 64);
    const Bitmap whole = ImageUtils::matrixResizeImage(square, 0, 0, false, true, false, 45, 0.5);
    EXPECT_EQ(origin(whole), Size(0, 0)) << "a square source is copied whole whatever the offset";
    EXPECT_EQ(sizeOf(whole), Size(64, 64));
    // Stretch wins over the square crop.
    EXPECT_EQ(sizeOf(ImageUtils::matrixResizeImage(land, 20, 10, true, true)), Size(20, 10));
}

TEST(ImageUtils, CentreCrop)
{
    const Bitmap src = coordinates(100, 80);
    const Bitmap a = ImageUtils::matrixResizeImage(src, 70, 70, false, false, false, 45, ImageUtils::kNoOffset, true);
    EXPECT_EQ(sizeOf(a), Size(70, 70));
    EXPECT_EQ(origin(a), Size(15, 5));
    const Bitmap b = ImageUtils::matrixResizeImage(src, 120, 70, false, false, false, 45, ImageUtils::kNoOffset, true);
    EXPECT_EQ(sizeOf(b), Size(120, 70));
    // A box wider than the source starts at column 0, not at (100 - 120) / 2 = -10; only the
    // height is centred, at (80 - 70) / 2 = 5.
    EXPECT_EQ(origin(b), Size(0, 5));
    EXPECT_EQ(b.pixel(99, 0), src.pixel(99, 5));
    EXPECT_EQ(b.pixel(100, 0), 0x00FFFFFFu) << "the 20 right-hand columns keep the transparent white fill";
    EXPECT_EQ(b.pixel(119, 69), 0x00FFFFFFu);
}

TEST(ImageUtils, AspectRatioCrop)
{
    struct Case { int w, h; Size size, from; const char* what; };
    // Landscape and square results are 1.25 times as wide as high, portrait ones the reverse. 1000
    // x 600 is too wide, so it keeps 600 * 1.25 = 750 columns from (1000 - 750) / 2 = 125; 1000 x
    // 900 is too high and keeps its last 1000 / 1.25 = 800 rows.
    const Case cases[] = {
        {1000, 600, {750, 600}, {125, 0}, "full height, centred"},
        {1000, 900, {1000, 800}, {0, 100}, "full width, bottom band"},
        {600, 1000, {600, 750}, {0, 0}, "portrait, top band"},
        {600, 500, {600, 480}, {0, 20}, "landscape, bottom band"},
        {400, 400, {400, 320}, {0, 80}, "square, bottom band"},
    };
    for (const Case& c : cases) {
        const Bitmap out = ImageUtils::aspectRatioCrop(coordinates(c.w, c.h));
        EXPECT_EQ(sizeOf(out), c.size) << c.what;
        EXPECT_EQ(origin(out), c.from) << c.what;
        EXPECT_TRUE(out.transparent());
    }
    EXPECT_EQ(origin(ImageUtils::aspectRatioCrop(coordinates(1000, 600), 1.25, 40)), Size(40, 0));
    EXPECT_EQ(origin(ImageUtils::aspectRatioCrop(coordinates(600, 1000), 1.25, 0.1)), Size(0, 100));
    // A portrait band taller than the source keeps the full height.
    const Bitmap tall = ImageUtils::aspectRatioCrop(coordinates(600, 700), 1.25);
    // The band would need 600 * 1.25 = 750 rows, so the width shrinks instead: 700 / 1.25 = 560,
    // centred at column 20.
    EXPECT_EQ(sizeOf(tall), Size(560, 700));
    EXPECT_EQ(origin(tall), Size(20, 0));
}

TEST(ImageUtils, ScaleFactorTruncates)
{
    const Bitmap src(101, 51, false, 0xFF123456);
    const Bitmap out = ImageUtils::ResizeToScaleFactor(src, 0.5, 2);
    // 101 * 0.5 = 50.5 is cut to 50, where the stretch above rounds it up.
    EXPECT_EQ(sizeOf(out), Size(50, 102));
    EXPECT_EQ(out.pixel(10, 10), 0xFF123456u);
}

TEST(ImageUtils, QuarterTurnsArePixelPermutations)
{
    const Bitmap src = coordinates(4, 2);
    const Bitmap r = ImageUtils::rotateImage(src);
    const Bitmap l = ImageUtils::rotateImage(src, true, 0, "l");
    ASSERT_EQ(sizeOf(r), Size(2, 4));
    ASSERT_EQ(sizeOf(l), Size(2, 4));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) {
            // For example, source pixel (3, 1) goes to (0, 3) in the default turn and to (1, 0) in
            // the "l" turn.
            EXPECT_EQ(r.pixel(2 - 1 - y, x), src.pixel(x, y));
            EXPECT_EQ(l.pixel(y, 4 - 1 - x), src.pixel(x, y));
        }
    EXPECT_EQ(r.pixel(1, 0), src.pixel(0, 0)) << "top-left ends top-right";
    EXPECT_EQ(l.pixel(0, 3), src.pixel(0, 0)) << "and bottom-left the other way";
    EXPECT_FALSE(r.transparent());
}

TEST(ImageUtils, Thumbnails)
{
    // 700 x 525 into 70 x 70: halved to 350 x 263, fitted to 350 x 262, patch at (140, 96).
    const Bitmap display = coordinates(700, 525);
    const Bitmap t = ImageUtils::generateThumb(display, 70, 70);
    EXPECT_EQ(sizeOf(t), Size(70, 70));
    EXPECT_FALSE(t.transparent());
    // The half-size copy's pixel (140, 96) averages source pixels 280..281 and 192..193.
    const std::uint32_t p = t.pixel(0, 0);
    // Red holds only the low eight bits, so columns 280 and 281 appear as 24 and 25.
    EXPECT_NEAR(gfx::redOf(p), 280.5 - 256, 1);
    EXPECT_NEAR(gfx::greenOf(p), 192.5, 1);

    // 60 x 40 into 70 x 70: too small for a crop, stretched instead; opaque.
    Bitmap small(60, 40, true, 0x00000000);
    // The rest is transparent black, so the white expected below can come only from a background,
    // not from the stored colour.
    small.setPixel(0, 0, 0xFF000000);
    const Bitmap s = ImageUtils::generateThumb(small, 70, 70);
    EXPECT_EQ(sizeOf(s), Size(70, 70));
    EXPECT_EQ(s.pixel(69, 69), 0xFFFFFFFFu) << "transparent areas come out white";
    EXPECT_EQ(s.pixel(0, 0), 0xFF000000u);
    EXPECT_EQ(sizeOf(ImageUtils::generateThumb(small, 69.5, 10.4)), Size(70, 10));
}

TEST(ImageUtils, BadInputFailsClearlyAndLeavesTheSource)
{
    const Bitmap empty;
    EXPECT_THROW(ImageUtils::matrixResizeImage(empty, 10, 10), gfx::BitmapError);
    EXPECT_THROW(ImageUtils::generateThumb(empty, 10, 10), gfx::BitmapError);
    const Bitmap src(10, 10, false, 0xFF010203);
    EXPECT_THROW(ImageUtils::matrixResizeImage(src, 1e9, 1e9, true), gfx::BitmapError);
    EXPECT_EQ(sizeOf(ImageUtils::ResizeToScaleFactor(src, 0, std::nan(""))), Size(1, 1));
    // Here the ratio multiplies the height, 10 * 0 = 0, which is raised to one pixel. The square
    // source below divides its width by the ratio instead.
    EXPECT_EQ(sizeOf(ImageUtils::aspectRatioCrop(Bitmap(20, 10), 0)), Size(1, 10));
    EXPECT_THROW(ImageUtils::aspectRatioCrop(src, 0), gfx::BitmapError) << "an endless band is refused";
    EXPECT_EQ(src.pixel(5, 5), 0xFF010203u);
}
