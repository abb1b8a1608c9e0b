/*
 * Runs the photo filters on a small generated picture and checks what can be derived exactly:
 * settings that must change nothing, the sharpening kernel, the two extreme duotones and the
 * sharpening sum. The filters differ in use: some compute in the constructor, FillLight works when
 * called, and SmartSharpen draws into a bitmap it is given. For the last two, the cases also
 * compare pixel addresses to prove that the blurred copy survives a change of amount.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "gfx/Convolution.h"
#include "imaging/BlurImage.h"
#include "imaging/DuoTone2.h"
#include "imaging/EnhanceDetail2.h"
#include "imaging/FillLight.h"
#include "imaging/SharpenFilter.h"
#include "imaging/SmartSharpen.h"
#include "imaging/Vignette.h"
#include "imaging/ZandrelDropShadowFilter.h"

using gfx::argb;
using gfx::Bitmap;
using namespace ZdImage;

namespace {
// A small opaque photo stand-in with edges and texture, so blurs and sharpening change it.
Bitmap sample(int w = 48, int h = 32)
{
    Bitmap b(w, h, false, 0);
    // The fixed seed gives the same picture on every run, and the standard defines this
    // generator's output exactly.
    std::mt19937 rng(3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Squares of 8 pixels alternate between 60 and 180, and the noise of -20 to 19 keeps
            // red within 40 to 199. At the default size green climbs to 235 and blue to 217
            // without wrapping.
            const int base = (x / 8 + y / 8) % 2 ? 180 : 60;
            b.setPixel(x, y, argb(255, std::clamp(base + int(rng() % 40) - 20, 0, 255), (x * 5) % 256, (y * 7) % 256));
        }
    return b;
}
int level(std::uint32_t p, int shift) { return int((p >> shift) & 0xFF); }
} // namespace

TEST(EditToolFilters, NeutralSettingsGiveTheSourceBack)
{
    const Bitmap src = sample();
    EXPECT_TRUE(EnhanceDetail2(src, 0).bitmapData() == src) << "detail at alpha 0";
    EXPECT_TRUE(Vignette(src, 0).bitmapData() == src) << "vignette at amount 0";
    EXPECT_TRUE(ZandrelDropShadowFilter(src, 0, 0, 0x000000, true, 10, 1, 0).bitmapData() == src)
        << "shadow with no blur and no distance";
    FillLight fill;
    fill.call(src, 0);
    EXPECT_TRUE(fill.bitmapData() == src) << "fill light at amount 0";
    SmartSharpen smart(src, 0);
    // Starts white, a colour the sample never has, so equality also shows that draw covers every
    // pixel.
    Bitmap drawn(src.width(), src.height(), false, 0xFFFFFFFF);
    smart.draw(drawn);
    EXPECT_TRUE(drawn == src) << "smart sharpen at amount 0";
    Bitmap sharp(src.width(), src.height(), false, 0);
    SharpenFilter(0).apply(src, sharp);
    EXPECT_TRUE(sharp == src) << "sharpen at amount 0";
}

TEST(EditToolFilters, SharpenKernel)
{
    // At amount a the eight neighbours get -a / 100 and the centre 1 + 8 * a / 100: 100 gives -1
    // and 9, 25 gives -0.25 and 3. The entries sum to 1 for any amount, which is why a divisor of
    // 1 keeps the brightness.
    const SharpenFilter s100(100);
    const std::array<double, 9> expected{-1, -1, -1, -1, 9, -1, -1, -1, -1};
    for (int i = 0; i < 9; ++i)
        EXPECT_DOUBLE_EQ(s100.filter().matrix[std::size_t(i)], expected[std::size_t(i)]) << i;
    EXPECT_EQ(s100.filter().divisor, 1);
    SharpenFilter s(0);
    EXPECT_DOUBLE_EQ(s.filter().matrix[4], 1);
    EXPECT_DOUBLE_EQ(s.filter().matrix[0], 0);
    s.setAmount(25);
    EXPECT_EQ(s.amount(), 25);
    EXPECT_DOUBLE_EQ(s.filter().matrix[4], 3);
    EXPECT_DOUBLE_EQ(s.filter().matrix[8], -0.25);
    // Flat areas stay flat.
    const Bitmap flat(9, 7, false, 0xFF5A6B7C);
    Bitmap out(9, 7, false, 0);
    s100.apply(flat, out);
    // The comparison includes the border, so the neighbours missing there must not darken or
    // brighten the edge pixels.
    EXPECT_TRUE(out == flat);
}

TEST(EditToolFilters, DuoToneEnds)
{
    const Bitmap src = sample();
    const Bitmap grey = DuoTone2(src, 0xFFFFFF, 0x000000).takeBitmapData();
    // A black light removes the grey part, and a white shadow leaves 255 - v in each channel
    // separately: 180 becomes 75.
    const Bitmap negative = DuoTone2(src, 0x000000, 0xFFFFFF).takeBitmapData();
    for (int y = 0; y < src.height(); y += 5)
        for (int x = 0; x < src.width(); x += 3) {
            const std::uint32_t p = src.pixel(x, y);
            const int g = int(std::floor(0.3 * level(p, 16) + 0.6 * level(p, 8) + 0.1 * level(p, 0) + 0.5));
            EXPECT_EQ(grey.pixel(x, y), argb(255, g, g, g)) << x << "," << y;
            EXPECT_EQ(negative.pixel(x, y), argb(255, 255 - level(p, 16), 255 - level(p, 8), 255 - level(p, 0)))
                << "the colour negative, not a negative grey";
        }
}

TEST(EditToolFilters, SmartSharpenAddsHalfTheDetailWithoutRebuilding)
{
    const Bitmap src = sample();
    SmartSharpen smart(src, 100);
    const std::uint32_t* blurredPixels = smart.blurred().data();
    smart.changeAmount(50);
    EXPECT_EQ(smart.blurred().data(), blurredPixels) << "the blurred copy is kept";
    Bitmap drawn(src.width(), src.height(), false, 0xFFFFFFFF);
    smart.draw(drawn);
    Bitmap expectedBlur = src.clone();
    // The blur follows the picture's width in both directions: 48 / 100 = 0.48 here.
    BlurImage(expectedBlur, 3, src.width() / 100.0, src.width() / 100.0);
    EXPECT_TRUE(expectedBlur == smart.blurred());
    for (int y = 0; y < src.height(); y += 3)
        for (int x = 0; x < src.width(); x += 2)
            for (int shift : {16, 8, 0}) {
                const int s = level(src.pixel(x, y), shift), b = level(expectedBlur.pixel(x, y), shift);
                // Only pixels brighter than their blur change: s = 180 over b = 150 gives 180 +
                // 0.5 * 30 = 195, while s = 150 over b = 180 stays 150. Without the max, dark
                // sides of edges would get darker.
                const int want = std::min(255, int(std::floor(s + 0.5 * std::max(0, s - b) + 0.5)));
                ASSERT_EQ(level(drawn.pixel(x, y), shift), want) << x << "," << y << " shift " << shift;
            }
    smart.dispose();
    EXPECT_TRUE(smart.blurred().isNull());
    Bitmap after(src.width(), src.height(), false, 0xFF000000);
    smart.draw(after);
    EXPECT_EQ(after.pixel(0, 0), 0xFF000000u) << "a disposed composite draws nothing";
}

TEST(EditToolFilters, FillLightReusesItsLayer)
{
    const Bitmap src = sample();
    FillLight fill;
    fill.call(src, 80);
    const Bitmap first = fill.takeBitmapData();
    const std::uint32_t* layer = fill.invert().data();
    // Two null pointers would compare equal, so without this the reuse check below could pass with
    // no layer at all.
    ASSERT_NE(layer, nullptr);
    fill.call(src, 40);
    EXPECT_EQ(fill.invert().data(), layer) << "the second call reuses the blurred layer";
    const Bitmap second = fill.takeBitmapData();
    EXPECT_FALSE(first == second);
    EXPECT_FALSE(second == src);
    // Dark areas lift: the negative is light over them.
    int darkBefore = 0, darkAfter = 0;
    for (int x = 0; x < 8; ++x) {
        darkBefore += level(src.pixel(x, 12), 16);
        darkAfter += level(first.pixel(x, 12), 16);
    }
    EXPECT_GT(darkAfter, darkBefore);
    // Releasing the layer does not end the object's use: invert() is null until the next call
    // builds a layer again.
    fill.disposser();
    EXPECT_TRUE(fill.invert().isNull());
    fill.call(Bitmap(10, 10, false, 0xFF808080), 50);
    EXPECT_EQ(fill.bitmapData().width(), 10) << "a new layer for the new source";
}
