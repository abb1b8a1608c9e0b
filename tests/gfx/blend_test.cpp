#include <gtest/gtest.h>

#include <vector>

#include "gfx/Blend.h"
#include "gfx/Cpu.h"

using namespace gfx;

namespace {
std::uint32_t grey(int level, int alpha = 255) { return argb(alpha, level, level, level); }

std::uint32_t over(std::uint32_t lower, std::uint32_t upper, BlendMode mode, double opacity = 1, bool opaque = false)
{
    blendRow(&lower, &upper, 1, mode, opacity, opaque);
    return lower;
}
} // namespace

TEST(Blend, ModeFormulasOnWholeNumbers)
{
    struct Case { BlendMode mode; int l, u, expected; const char* what; };
    const Case cases[] = {
        {BlendMode::Normal, 10, 200, 200, "normal takes the upper level"},
        {BlendMode::Multiply, 255, 77, 77, "multiply by white keeps"},
        {BlendMode::Multiply, 0, 200, 0, "multiply by black is black"},
        {BlendMode::Multiply, 51, 255, 51, ""},
        {BlendMode::Multiply, 128, 128, 64, "16384/255 = 64.25"},
        {BlendMode::Screen, 0, 90, 90, "screen over black keeps"},
        {BlendMode::Screen, 128, 128, 192, "256 - 64.25 = 191.75"},
        {BlendMode::Overlay, 127, 255, 254, "dark branch 2*127*255/255"},
        {BlendMode::Overlay, 128, 0, 1, "light branch 255 - 2*127*255/255"},
        {BlendMode::Overlay, 0, 255, 0, "keyed on the lower level"},
        {BlendMode::HardLight, 0, 255, 255, "keyed on the upper level"},
        {BlendMode::HardLight, 255, 127, 254, ""},
        {BlendMode::Lighten, 30, 20, 30, ""},
        {BlendMode::Darken, 30, 20, 20, ""},
        {BlendMode::Add, 200, 100, 255, "add saturates"},
        {BlendMode::Add, 20, 100, 120, ""},
        {BlendMode::Subtract, 100, 30, 70, "lower minus upper"},
        {BlendMode::Subtract, 30, 100, 0, "floors at 0"},
        {BlendMode::Difference, 30, 100, 70, ""},
        {BlendMode::Layer, 30, 100, 100, "layer composites as normal"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(over(grey(c.l), grey(c.u), c.mode), grey(c.expected)) << c.what << " l=" << c.l << " u=" << c.u;
        EXPECT_EQ(over(grey(c.l), grey(c.u), c.mode, 1, true), grey(c.expected)) << "opaque lower, " << c.what;
    }
}

TEST(Blend, CoverageMixesTowardTheModeValue)
{
    // Over an opaque lower pixel: l + (B - l) * ua, ua = alpha * opacity.
    EXPECT_EQ(over(grey(100), grey(200), BlendMode::Normal, 0.5), grey(150));
    EXPECT_EQ(over(grey(100), grey(200, 51), BlendMode::Normal), grey(120));
    EXPECT_EQ(over(grey(200), grey(0), BlendMode::Multiply, 0.25), grey(150));
    // Zero coverage leaves the lower pixel exactly as it was, whatever its colour.
    EXPECT_EQ(over(0x12345678u, grey(255), BlendMode::Difference, 0), 0x12345678u);
    EXPECT_EQ(over(0x12345678u, 0x00FFFFFFu, BlendMode::Normal), 0x12345678u);
    // Opacity beyond 0..1 is held there.
    EXPECT_EQ(over(grey(100), grey(200), BlendMode::Normal, 7), grey(200));
}

TEST(Blend, TransparentLowerTakesTheUpperPicture)
{
    // Over nothing, the upper pixel comes through unchanged in any mode.
    for (BlendMode m : {BlendMode::Normal, BlendMode::Multiply, BlendMode::Screen, BlendMode::Subtract})
        EXPECT_EQ(over(0x00000000u, 0x80336699u, m), 0x80336699u) << int(m);
    // Half over half: alpha 0.75, colour weighted (0.5*0.5*u + 0.5*0.5*B + 0.5*0.5*l) / 0.75.
    const std::uint32_t r = over(argb(128, 0, 0, 0), argb(128, 255, 255, 255), BlendMode::Normal);
    EXPECT_EQ(alphaOf(r), 192);
    EXPECT_EQ(redOf(r), 170);
}

TEST(Blend, EraseRemovesLowerAlphaAndKeepsColour)
{
    EXPECT_EQ(over(0xFF336699u, grey(0, 255), BlendMode::Erase), 0x00336699u);
    EXPECT_EQ(over(0xFF336699u, grey(0, 255), BlendMode::Erase, 0.5), 0x80336699u);
    // A bitmap without alpha cannot lose it.
    EXPECT_EQ(over(0xFF336699u, grey(0, 255), BlendMode::Erase, 1, true), 0xFF336699u);
}

TEST(Blend, BitmapsClipAtTheEdges)
{
    Bitmap lower(4, 3, false, 0xFF000000);
    Bitmap upper(3, 3, true, 0xFFFFFFFF);
    blend(lower, upper, BlendMode::Add, 1, 2, -1);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(lower.pixel(x, y), (x >= 2 && y <= 1) ? 0xFFFFFFFFu : 0xFF000000u) << x << "," << y;
}

// Overlay and hard light over an opaque lower row run eight pixels at a time where the processor
// allows: byte for byte the pixel-by-pixel kernel's results, for every pair of lower and upper
// levels in each channel, coverages from none to full, and rows that end or start off the vector
// width.
TEST(Blend, WideOverlayAndHardLightMatchThePixelKernel)
{
    constexpr int kPairs = 256 * 256;
    std::vector<std::uint32_t> lowerRow(kPairs + 5), upperRow(kPairs + 5);
    for (int i = 0; i < kPairs + 5; ++i) {
        const int a = i & 255, b = (i >> 8) & 255;
        // Every (lower, upper) pair in blue, the same swapped in green, a scrambled one in red; the
        // lower alpha is not always 255, to show that zero coverage keeps the lower pixel as it is.
        lowerRow[std::size_t(i)] = argb(i % 7 ? 255 : 200, (a * 37 + b) & 255, b, a);
        upperRow[std::size_t(i)] = argb((i * 13) & 255, (b * 101 + 7) & 255, a, b);
    }
    for (BlendMode mode : {BlendMode::Overlay, BlendMode::HardLight})
        for (double opacity : {1.0, 0.6, 0.37, 1e-4, 0.0})
            for (bool opaqueUpper : {false, true})
                for (int from : {0, 3}) {
                    std::vector<std::uint32_t> up = upperRow;
                    if (opaqueUpper)
                        for (std::uint32_t& p : up)
                            p |= 0xFF000000u;
                    std::vector<std::uint32_t> wide = lowerRow, plain = lowerRow;
                    const int n = kPairs + 5 - from;
                    blendRow(wide.data() + from, up.data() + from, n, mode, opacity, true);
                    avx2Allowed() = false;
                    blendRow(plain.data() + from, up.data() + from, n, mode, opacity, true);
                    avx2Allowed() = true;
                    for (int i = 0; i < kPairs + 5; ++i)
                        ASSERT_EQ(wide[std::size_t(i)], plain[std::size_t(i)])
                            << "mode " << int(mode) << ", opacity " << opacity << ", opaque upper " << opaqueUpper
                            << ", from " << from << ", pixel " << i;
                }
}
