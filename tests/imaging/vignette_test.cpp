#include <gtest/gtest.h>

#include <cstdint>

#include "imaging/Vignette.h"
#include "imaging/VignetteShadow.h"

using namespace ZdImage;

namespace {

// Every channel varied, alpha too when `transparent` (0 and 255 among the levels).
gfx::Bitmap noise(int w, int h, bool transparent)
{
    gfx::Bitmap b(w, h, transparent);
    std::uint32_t s = 12345u + std::uint32_t(w * 31 + h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            s = s * 1664525u + 1013904223u;
            std::uint32_t p = s;
            if (!transparent)
                p |= 0xFF000000u;
            else if ((x + y) % 5 == 0)
                p &= 0x00FFFFFFu;
            else if ((x + y) % 5 == 1)
                p |= 0xFF000000u;
            b.setPixel(x, y, p);
        }
    return b;
}

} // namespace

// The shade is worked out level by level from a blurred row and its distinct columns, and only
// the stretches it changes are multiplied: every byte must still be that of the whole shade
// bitmap multiplied over the picture. Amounts run from none through blurs below one pixel,
// fractional blurs, to blurs far wider than the picture (rows and corners fully dark).
TEST(Vignette, SameBytesAsTheWholeShadeMultiplied)
{
    const struct {
        int w, h;
    } sizes[] = {{37, 23}, {64, 65}, {1, 1}, {300, 7}, {7, 300}, {129, 2}};
    const double amounts[] = {0, 1e-6, 1, 5.5, 9, 20, 60, 333, 5000};
    for (const auto& size : sizes)
        for (bool transparent : {false, true}) {
            const gfx::Bitmap source = noise(size.w, size.h, transparent);
            for (double amount : amounts) {
                const gfx::Bitmap want = plainVignette(source, amount);
                const gfx::Bitmap got = Vignette(source, amount).takeBitmapData();
                ASSERT_EQ(got.transparent(), want.transparent());
                EXPECT_TRUE(got == want) << size.w << "x" << size.h << (transparent ? " transparent" : " opaque")
                                         << " amount " << amount;
                // A source handed over is darkened in place when opaque, copied onto white when not.
                const gfx::Bitmap moved = Vignette(source.clone(), amount).takeBitmapData();
                EXPECT_TRUE(moved == want && !moved.transparent()) << "handed over, " << size.w << "x" << size.h
                                                                   << " amount " << amount;
            }
        }
}

// A picture with an alpha channel that happens to be opaque throughout is darkened in place, and
// comes out as a picture without one, as its copy would.
TEST(Vignette, HandedOverOpaquePictureWithAlphaChannel)
{
    gfx::Bitmap source = noise(45, 31, false);
    source.setTransparent(true);
    const gfx::Bitmap want = plainVignette(source, 20);
    const std::uint32_t* pixels = source.data();
    const gfx::Bitmap got = Vignette(std::move(source), 20).takeBitmapData();
    EXPECT_EQ(got.data(), pixels) << "the very pixels, not a copy";
    EXPECT_FALSE(got.transparent());
    EXPECT_TRUE(got == want);
}

// A plain white picture shows the shade itself: dark to black at a wide blur's corners, the
// middle of a narrow one untouched, and the same both ways round the centre.
TEST(Vignette, ShadeIsSymmetricAndLeavesTheMiddle)
{
    const gfx::Bitmap white(61, 41, false, 0xFFFFFFFF);
    const gfx::Bitmap narrow = Vignette(white, 10).takeBitmapData();
    EXPECT_EQ(narrow.pixel(30, 20), 0xFFFFFFFFu);
    EXPECT_LT(narrow.pixel(0, 0) & 0xFF, 255u);
    const gfx::Bitmap wide = Vignette(white, 5000).takeBitmapData();
    EXPECT_EQ(wide.pixel(0, 0), 0xFF000000u);
    for (const gfx::Bitmap* b : {&narrow, &wide})
        for (int y = 0; y < 41; ++y)
            for (int x = 0; x < 61; ++x) {
                ASSERT_EQ(b->pixel(x, y), b->pixel(60 - x, y)) << x << "," << y;
                ASSERT_EQ(b->pixel(x, y), b->pixel(x, 40 - y)) << x << "," << y;
                ASSERT_EQ(gfx::redOf(b->pixel(x, y)), gfx::blueOf(b->pixel(x, y)));
            }
}
