/*
 * Checks the grey conversion and the vibrance matrix on one-row pictures whose results can be
 * worked out by hand. BlackWhiteAs returns an opaque picture and Vibrance keeps the source's
 * alpha, so sources with transparent pixels tell the two apart.
 */
#include <gtest/gtest.h>

#include "imaging/BlackWhiteAs.h"
#include "imaging/Vibrance.h"
#include "tests/support/Pixels.h"

using namespace ZdImage;
using namespace testpix;

TEST(BlackWhiteAs, EachModeOnOnePixel)
{
    const auto src = row({0xFFC86432}, true); // 200, 100, 50
    // Indexed by mode: 0, 1 and 2 copy red, green or blue, and 3 weighs all three.
    const int want[] = {200, 100, 50, 127};  // mode 3: 126.8 rounded
    for (int mode = 0; mode < 4; ++mode) {
        const auto out = BlackWhiteAs(src, mode).takeBitmapData();
        EXPECT_FALSE(out.transparent());
        // Multiplying by 0x010101 repeats the level in all three channels: 127 becomes 0x7F7F7F.
        EXPECT_EQ(out.pixel(0, 0), 0xFF000000u | std::uint32_t(want[mode]) * 0x010101u) << "mode " << mode;
    }
}

TEST(BlackWhiteAs, AlphaIgnoredByChannelModesAndWhiteUnderLuminance)
{
    // The first pixel has colour but zero alpha. Mode 0 still reads its red, 0xC8, while mode 3
    // sees it over white and gives white.
    const auto src = row({0x00C86432, 0xFFFFFFFF, 0xFF000000}, true);
    EXPECT_EQ(BlackWhiteAs(src, 0).bitmapData().pixel(0, 0), 0xFFC8C8C8u);
    const auto grey = BlackWhiteAs(src, 3).takeBitmapData();
    EXPECT_EQ(grey.pixel(0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(grey.pixel(1, 0), 0xFFFFFFFFu);
    EXPECT_EQ(grey.pixel(2, 0), 0xFF000000u);
}

TEST(Vibrance, MatrixRowsOfTheTwoAmounts)
{
    // Each colour row sums to 1. The diagonal exceeds the other entries of its column by 2.2 for
    // amount 40 and by 1.6 for 20, that is 1 + 3 * amount / 100.
    const double want40[] = {1.9447948, -0.858192, -0.0866028, 0, 0, -0.2552052, 1.341808, -0.0866028, 0, 0,
                             -0.2552052, -0.858192, 2.1133972, 0, 0, 0, 0, 0, 1, 0};
    const double want20[] = {1.4723974, -0.429096, -0.0433014, 0, 0, -0.1276026, 1.170904, -0.0433014, 0, 0,
                             -0.1276026, -0.429096, 1.5566986, 0, 0, 0, 0, 0, 1, 0};
    const auto m40 = Vibrance::matrixFor(40), m20 = Vibrance::matrixFor(20);
    for (int i = 0; i < 20; ++i) {
        EXPECT_NEAR(m40[std::size_t(i)], want40[i], 1e-9) << i;
        EXPECT_NEAR(m20[std::size_t(i)], want20[i], 1e-9) << i;
    }
    // Amounts are limited to -100 and 100 before the matrix is built.
    EXPECT_EQ(Vibrance::matrixFor(250), Vibrance::matrixFor(100));
    EXPECT_EQ(Vibrance::matrixFor(-250), Vibrance::matrixFor(-100));
}

TEST(Vibrance, GreyStaysGreyAndTransparencyIsKept)
{
    // Three opaque greys that must come back unchanged, and a colour at alpha 0x40 of which only
    // the alpha is compared.
    const auto src = row({0xFF000000, 0xFF7F7F7F, 0xFFFFFFFF, 0x40336699}, true);
    for (double amount : {-100.0, -30.0, 20.0, 40.0, 100.0}) {
        const auto out = Vibrance(src, amount).takeBitmapData();
        EXPECT_TRUE(out.transparent());
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(out.pixel(x, 0), src.pixel(x, 0)) << amount << " at " << x;
        EXPECT_EQ(gfx::alphaOf(out.pixel(3, 0)), 0x40);
    }
    EXPECT_EQ(Vibrance(src, 0).bitmapData(), src);
}

TEST(Vibrance, RaisesSaturation)
{
    // One pixel covers three outcomes: red is cut at 255, green is rounded and blue is raised to
    // 0.
    const auto out = Vibrance(row({0xFFC86432}), 40).takeBitmapData();
    // 1.9447948 x 200 - 0.858192 x 100 - 0.0866028 x 50 = 299.0 -> 255
    EXPECT_EQ(red(out, 0), 255);
    EXPECT_EQ(green(out, 0), 79);  // -51.04 + 134.18 - 4.33 = 78.81
    EXPECT_EQ(blue(out, 0), 0);    // -51.04 - 85.82 + 105.67 = -31.19
}
