/*
 * Checks gradients from the single point up to the whole fill: the position of a point in a box,
 * the colour at a position, the table of colour steps, and the bitmap that fillGradient writes.
 * The first tests use values worked out by hand. The later ones run through the lists in stopLists
 * and demand exactly the colours of the plain rule, which is gradientColor applied to
 * gradientPosition. That makes those two functions the yardstick for the faster roads, so their
 * own tests matter first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <numbers>

#include "gfx/Gradient.h"
#include "gfx/GradientSteps.h"

using namespace gfx;

TEST(Gradient, PositionsFollowTheBoxFormula)
{
    Gradient lin;
    struct Case { double angle, x, y, t; };
    // 100 x 50 box: t = 0.5 + cos a (x - 50) / 100 + sin a (y - 25) / 50, held to 0..1.
    for (Case c : {Case{0, 0, 0, 0}, Case{0, 50, 7, 0.5}, Case{0, 75, 0, 0.75}, Case{0, 100, 0, 1},
                   Case{std::numbers::pi / 2, 0, 0, 0}, Case{std::numbers::pi / 2, 0, 37.5, 0.75},
                   Case{std::numbers::pi, 25, 0, 0.75}, Case{std::numbers::pi / 4, 100, 50, 1}}) {
        // At pi and x = 25 the sum is 0.5 + (-1) * (-25) / 100 = 0.75. At pi / 4 the far corner
        // reaches 1.21 and is held to 1. The tolerance is there because the cosine of pi / 2 is
        // not exactly 0 in doubles.
        lin.angle = c.angle;
        EXPECT_NEAR(gradientPosition(lin, c.x, c.y, 100, 50), c.t, 1e-12) << c.angle << " " << c.x << "," << c.y;
    }
    // A radial position is the distance from the centre counted in half widths and half heights: x
    // = 75 is 25 / 50 = 0.5 away, and y = 50 is 25 / 25 = 1.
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
    // A stop is a colour, an alpha from 0 to 1 and a ratio out of 255, so these two sit at 51 /
    // 255 = 0.2 and 204 / 255 = 0.8. Position 0.5 is exactly halfway between them.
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
    // Position 0.5 gives level 127.5, rounded up to 0x80. The next pixel is at 0.75 with 191.25,
    // rounded down to 191.
    EXPECT_EQ(b.pixel(2, 1), 0xFF808080u);
    EXPECT_EQ(b.pixel(3, 0), argb(255, 191, 191, 191));
}

namespace {

// Stop lists that stress the search for colour changes: two and three colours with alpha,
// black to white (whose halfway levels some pixels hit exactly), two stops on one ratio (a hard
// edge), a single stop, ratios beyond 0..255 and no stops.
const std::vector<std::vector<GradientStop>>& stopLists()
{
    // Built on the first call and then only read, so the tests can share it and keep references
    // into it.
    static const std::vector<std::vector<GradientStop>> lists{
        {{0xE10019, 1, 0}, {0x0C5420, 1, 255}},
        {{0x000000, 0, 0}, {0xFFFFFF, 1, 255}},
        {{0xFF0000, 1, 0}, {0x00FF00, 0.5, 128}, {0x0000FF, 0, 255}},
        {{0x0A00B2, 1, 0}, {0xFF0000, 1, 128}, {0xFFFC00, 1, 255}},
        {{0x102030, 0.3, 40}, {0xF0E0D0, 1, 90}, {0x000000, 1, 90}, {0x7F7F80, 0.7, 200}},
        {{0x336699, 0.25, 77}},
        {{0xFFFFFF, 1, -20}, {0x000000, 1, 300}},
        {},
    };
    return lists;
}

} // namespace

TEST(Gradient, StepsGiveTheColourOfEveryPosition)
{
    for (const auto& stops : stopLists()) {
        const GradientSteps steps(stops);
        auto colourAt = [&](double t) { return steps.colour(steps.find(t, steps.count() / 2)); };
        // NaN needs its own branch because std::clamp would hand it back unchanged; it counts as
        // position 0.
        auto held = [](double t) { return std::isnan(t) ? 0 : std::clamp(t, 0.0, 1.0); };
        // Starts at 1 because interval 0 has no change of colour before it.
        for (int i = 1; i < steps.count(); ++i) {
            // Both sides of every change, and the doubles right next to it.
            const double s = steps.start(i);
            for (double t : {s, std::nextafter(s, 2.0), std::nextafter(s, -1.0), std::nextafter(std::nextafter(s, -1.0), -1.0)})
                ASSERT_EQ(colourAt(t), gradientColor(stops, t)) << i << " " << t;
            EXPECT_NE(steps.colour(i), steps.colour(i - 1)) << "neighbouring intervals differ";
        }
        // A fixed seed repeats the same draws from run to run. The range goes half a unit beyond
        // each end, so about half of the positions have to be held to 0 or 1.
        std::mt19937_64 rng(5);
        std::uniform_real_distribution<double> any(-0.5, 1.5);
        for (int k = 0; k < 20000; ++k) {
            const double t = any(rng);
            ASSERT_EQ(colourAt(t), gradientColor(stops, held(t))) << t;
        }
        // Negative zero, the smallest positive double, the infinities and NaN are values a random
        // draw would hardly ever hit.
        for (double t : {0.0, -0.0, 1.0, 1e-300, 5e-324, std::numeric_limits<double>::infinity(),
                         -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
            EXPECT_EQ(colourAt(t), gradientColor(stops, held(t))) << t;
    }
}

TEST(Gradient, FillMatchesThePerPixelRule)
{
    const double pi = std::numbers::pi;
    // In the 510-wide box at angle 0 the position is x / 510, so black to white gives level x / 2
    // and pixel 3 lands on 1.5. The last box covers columns -13 to 83 and rows 5 to 33, which
    // leaves rows above and below it that must stay untouched.
    struct Box { int w, h; QRect box; };
    // Odd widths and heights, a box larger than the bitmap, one moved off its corner; across 510
    // pixels at angle 0 or pi every other pixel sits on a level's rounding edge.
    const Box boxes[] = {{37, 23, QRect(0, 0, 37, 23)},
                         {301, 7, QRect(0, 0, 301, 7)},
                         {1023, 5, QRect(0, 0, 1023, 5)},
                         {510, 3, QRect(0, 0, 510, 3)},
                         {61, 41, QRect(-13, 5, 97, 29)}};
    const double angles[] = {0, pi / 2, -pi / 3.27, pi, 0.7, -pi / 2, 2.5};
    const std::uint32_t seed = 0x12345678;
    for (const auto& stops : stopLists())
        for (const Box& b : boxes)
            for (bool transparent : {false, true})
                for (int shape = 0; shape < 3; ++shape) {
                    // Shape 0 is linear, 1 radial and 2 radial with a moved centre. The angle
                    // plays no part in a radial position, so those shapes run once.
                    const std::size_t angleCount = shape == 0 ? std::size(angles) : 1;
                    for (std::size_t a = 0; a < angleCount; ++a) {
                        Gradient g;
                        g.stops = stops;
                        g.type = shape == 0 ? Gradient::Type::Linear : Gradient::Type::Radial;
                        g.angle = angles[a];
                        if (shape == 2) {
                            g.dx = -b.box.width() * 0.3;
                            g.dy = b.box.height() * 0.21;
                        }
                        Bitmap out(b.w, b.h, transparent, seed);
                        // A clone taken before the fill records what the bitmap really holds, so
                        // the check outside the box does not depend on what an opaque bitmap makes
                        // of the seed's alpha.
                        const Bitmap before = out.clone();
                        fillGradient(out, g, b.box);
                        const std::uint32_t force = transparent ? 0 : 0xFF000000u;
                        for (int y = 0; y < b.h; ++y)
                            for (int x = 0; x < b.w; ++x) {
                                // Positions count from the corner of the box, not of the bitmap:
                                // with the box at x = -13, bitmap column 0 is column 13 of the
                                // gradient. Pixels outside the box must keep their old value.
                                const std::uint32_t expected =
                                    b.box.contains(x, y)
                                        ? gradientColor(stops, gradientPosition(g, x - b.box.x(), y - b.box.y(),
                                                                                b.box.width(), b.box.height()))
                                              | force
                                        : before.pixel(x, y);
                                ASSERT_EQ(out.pixel(x, y), expected)
                                    << "shape " << shape << " angle " << g.angle << " size " << b.w << "x" << b.h
                                    << " at " << x << "," << y;
                            }
                    }
                }
}

TEST(Gradient, FillOfAnUndefinedAngleTakesTheFirstColour)
{
    Gradient g;
    g.stops = stopLists()[1];
    // A NaN angle makes the cosine and sine NaN, and with them each linear position. The expected
    // colour is that of position 0, the same rule the step search follows for NaN.
    g.angle = std::numeric_limits<double>::quiet_NaN();
    Bitmap out(19, 3, true, 0);
    fillGradient(out, g);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 19; ++x)
            ASSERT_EQ(out.pixel(x, y), gradientColor(g.stops, 0));
}
