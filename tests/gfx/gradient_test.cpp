#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "gfx/Gradient.h"

using namespace gfx;

TEST(Gradient, PositionsFollowTheBoxFormula)
{
    Gradient lin;
    struct Case { double angle, x, y, t; };
    // 100 x 50 box: t = 0.5 + cos a (x - 50) / 100 + sin a (y - 25) / 50, held to 0..1.
    for (Case c : {Case{0, 0, 0, 0}, Case{0, 50, 7, 0.5}, Case{0, 75, 0, 0.75}, Case{0, 100, 0, 1},
                   Case{std::numbers::pi / 2, 0, 0, 0}, Case{std::numbers::pi / 2, 0, 37.5, 0.75},
                   Case{std::numbers::pi, 25, 0, 0.75}, Case{std::numbers::pi / 4, 100, 50, 1}}) {
        lin.angle = c.angle;
        EXPECT_NEAR(gradientPosition(lin, c.x, c.y, 100, 50), c.t, 1e-12) << c.angle << " " << c.x << "," << c.y;
    }
    Gradient rad;
    rad.type = Gradient::Type::Radial;
    EXPECT_DOUBLE_EQ(gradientPosition(rad, 50, 25, 100, 50), 0);
    EXPECT_DOUBLE_EQ(gradientPosition(rad, 75, 25, 100, 50), 0.5);
    EXPECT_DOUBLE_EQ(gradientPosition(rad, 50, 50, 100, 50), 1);
    EXPECT_DOUBLE_EQ(gradientPosition(rad, 0, 0, 100, 50), 1) << "held to 1";
    rad.dx = 25;
    EXPECT_DOUBLE_EQ(gradientPosition(rad, 75, 25, 100, 50), 0) << "the centre moves by dx";
}

TEST(Gradient, StopsInterpolateAndHoldBeyondTheEnds)
{
    const std::vector<GradientStop> stops{{0xFF0000, 1, 51}, {0x0000FF, 0, 204}};
    EXPECT_EQ(gradientColor(stops, 0), 0xFFFF0000u);
    EXPECT_EQ(gradientColor(stops, 0.2), 0xFFFF0000u);
    EXPECT_EQ(gradientColor(stops, 0.5), argb(128, 128, 0, 128)) << "halfway, 127.5 rounds up";
    EXPECT_EQ(gradientColor(stops, 1), 0x000000FFu);
    EXPECT_EQ(gradientColor({}, 0.5), 0u);
}

TEST(Gradient, FillWritesEveryPixelOfTheBox)
{
    Bitmap b(4, 2, false, 0);
    Gradient g;
    g.stops = {{0x000000, 1, 0}, {0xFFFFFF, 1, 255}};
    fillGradient(b, g);
    // Pixel x of a 4-wide box sits at t = 0.5 + (x - 2) / 4.
    EXPECT_EQ(b.pixel(0, 0), 0xFF000000u);
    EXPECT_EQ(b.pixel(2, 1), 0xFF808080u);
    EXPECT_EQ(b.pixel(3, 0), argb(255, 191, 191, 191));
}
