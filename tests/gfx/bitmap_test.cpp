/*
 * Checks which sizes a bitmap accepts, that a clone has its own pixels, that an opaque bitmap
 * forces full alpha, and that QImage conversion loses nothing.
 */
#include <gtest/gtest.h>

#include "gfx/Bitmap.h"

using gfx::Bitmap;

TEST(Bitmap, RefusesImpossibleSizes)
{
    struct Case { int w, h; };
    // A side of 16384 is accepted below, so the last case is refused for both sides together.
    for (Case c : {Case{0, 10}, Case{10, 0}, Case{-1, 5}, Case{16385, 1}, Case{1, 16385}, Case{16384, 16384}}) {
        EXPECT_THROW(Bitmap(c.w, c.h), gfx::BitmapError) << c.w << " x " << c.h;
        EXPECT_THROW(Bitmap(c.w, c.h, false, Bitmap::Unfilled{}), gfx::BitmapError) << "unfilled " << c.w << " x " << c.h;
        EXPECT_FALSE(Bitmap::validSize(c.w, c.h));
    }
    EXPECT_NO_THROW(Bitmap(1, 1));
    EXPECT_NO_THROW(Bitmap(16384, 1));
    const Bitmap unfilled(7, 3, false, Bitmap::Unfilled{});
    EXPECT_TRUE(unfilled.width() == 7 && unfilled.height() == 3 && !unfilled.transparent());
}

TEST(Bitmap, CloneIsDeepAndOpaqueKeepsAlpha)
{
    Bitmap a(3, 2, true, 0x11223344);
    Bitmap b = a.clone();
    EXPECT_TRUE(a == b);
    // With shared pixels, this write would turn a's pixel to 0 too.
    b.setPixel(2, 1, 0);
    EXPECT_EQ(a.pixel(2, 1), 0x11223344u);

    Bitmap opaque(2, 2, false, 0x00ABCDEF);
    EXPECT_EQ(opaque.pixel(1, 1), 0xFFABCDEFu);
}

TEST(Bitmap, RoundTripsThroughQImage)
{
    Bitmap a(4, 3, true, 0x80FF0000);
    // One odd pixel off the diagonal: swapped coordinates would read the fill instead.
    a.setPixel(1, 2, 0xFF00FF00);
    QImage img = a.toImage();
    EXPECT_EQ(img.pixel(1, 2), 0xFF00FF00u);
    Bitmap b = Bitmap::fromImage(img);
    EXPECT_TRUE(a == b);
}
