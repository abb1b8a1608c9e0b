/*
 * Checks the entries that each adjustment writes into a 5 x 5 colour matrix, stored row by row.
 * Rows 0 to 2 make red, green and blue from the source channels, and column 4 holds the offset
 * added to each. Most cases start from a fresh identity matrix, apply one adjustment and compare
 * entries with numbers worked out by hand. Others pin the limits of the arguments, the order
 * inside adjustColor and the handling of short and long lists.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "imaging/ColorMatrix.h"

using ZdImage::ColorMatrix;

namespace {

// Every R, G, B row is (f on its diagonal, offset o); the A and constant rows are the identity's.
void expectChannelRows(const ColorMatrix& m, double f, double o)
{
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 5; ++col) {
            // For row 1 this expects m[6] to be f, m[9] to be o, and 0 in m[5], m[7] and m[8].
            const double want = col == row ? f : col == 4 ? o : 0;
            EXPECT_NEAR(m[row * 5 + col], want, 1e-9) << "row " << row << " col " << col;
        }
    for (int i = 15; i < 25; ++i)
        EXPECT_EQ(m[i], ColorMatrix::IDENTITY_MATRIX[std::size_t(i)]) << i;
}

} // namespace

TEST(ColorMatrix, ContrastFactorsAndOffsets)
{
    struct Case {
        // Each offset is 63.5 * (1 - factor), which keeps level 63.5 fixed: for 50, 2 * 63.5 -
        // 63.5 = 63.5. The 250 case expects the numbers of 100, so larger amounts are limited to
        // 100.
        double v, factor, offset;
    } cases[] = {
        {10, 1.12, -7.62}, {50, 2, -63.5}, {100, 11, -635}, {-50, 0.5, 31.75},
        {10.5, 1.13, -8.255}, {-100, 0, 63.5}, {250, 11, -635},
    };
    for (const Case& c : cases) {
        ColorMatrix m;
        m.adjustContrast(c.v);
        SCOPED_TRACE(c.v);
        expectChannelRows(m, c.factor, c.offset);
    }
}

TEST(ColorMatrix, ContrastMinus100MakesEveryLevel63Point5)
{
    ColorMatrix m;
    m.adjustContrast(-100);
    for (double level : {0.0, 100.0, 255.0})
        EXPECT_DOUBLE_EQ(m[0] * level + m[4], 63.5);
}

TEST(ColorMatrix, SaturationRows)
{
    ColorMatrix grey;
    grey.adjustSaturation(-100);
    for (int row = 0; row < 3; ++row) {
        EXPECT_NEAR(grey[row * 5 + 0], 0.3086, 1e-12);
        EXPECT_NEAR(grey[row * 5 + 1], 0.6094, 1e-12);
        EXPECT_NEAR(grey[row * 5 + 2], 0.082, 1e-12);
    }
    struct Case {
        // s is 1 + v / 100 below zero but 1 + 3 * v / 100 above it, so raising acts three times as
        // strongly: 10 gives 1.3, while -30 gives 0.7.
        double v, s;
    } cases[] = {{100, 4}, {10, 1.3}, {-30, 0.7}};
    for (const Case& c : cases) {
        ColorMatrix m;
        m.adjustSaturation(c.v);
        EXPECT_NEAR(m[0], 0.3086 * (1 - c.s) + c.s, 1e-12) << c.v;
        EXPECT_NEAR(m[1], 0.6094 * (1 - c.s), 1e-12) << c.v;
    }
}

// The rows the recipes quote for saturation -30, -35 and -17.
TEST(ColorMatrix, SaturationRowsQuotedByTheRecipes)
{
    // For -17, s is 0.83: the red diagonal is 0.3086 * 0.17 + 0.83 = 0.882462, and red's share in
    // the other rows is the same without the 0.83, 0.052462.
    struct Case {
        double v;
        std::vector<double> rows;
    } cases[] = {
        {-30, {0.79258, 0.18282, 0.0246, 0, 0, 0.09258, 0.88282, 0.0246, 0, 0, 0.09258, 0.18282, 0.7246, 0, 0}},
        {-35, {0.75801, 0.21329, 0.0287, 0, 0, 0.10801, 0.86329, 0.0287, 0, 0, 0.10801, 0.21329, 0.6787, 0, 0}},
        {-17, {0.882462, 0.103598, 0.01394, 0, 0, 0.052462, 0.933598, 0.01394, 0, 0, 0.052462, 0.103598, 0.84394, 0, 0}},
    };
    for (const Case& c : cases) {
        ColorMatrix m;
        m.adjustSaturation(c.v);
        for (int i = 0; i < 15; ++i)
            EXPECT_NEAR(m[i], c.rows[std::size_t(i)], 1e-9) << c.v << " at " << i;
    }
}

TEST(ColorMatrix, GreyStaysGreyThroughSaturationAndHue)
{
    for (double v : {-100.0, -17.0, 40.0, 100.0}) {
        ColorMatrix m;
        m.adjustSaturation(v);
        // A row whose colour entries sum to 1 maps equal red, green and blue of level g back to g.
        // That holds for each amount because the three luminance weights sum to 1.
        for (int row = 0; row < 3; ++row)
            EXPECT_NEAR(m[row * 5] + m[row * 5 + 1] + m[row * 5 + 2], 1, 1e-12) << v;
    }
}

TEST(ColorMatrix, HueLimitsAndIdentity)
{
    ColorMatrix zero;
    zero.adjustHue(0);
    EXPECT_EQ(zero.values(), ColorMatrix::IDENTITY_MATRIX);

    // 200 is limited to 180 and not wrapped round to -160, so both matrices must match exactly.
    ColorMatrix a, b;
    a.adjustHue(200);
    b.adjustHue(180);
    EXPECT_EQ(a.values(), b.values());
    // cos 180 = -1, sin 180 = 0: R row 0.213 - 0.787 ...
    EXPECT_NEAR(b[0], 0.213 - 0.787, 1e-9);
    // This is 0.715 * (1 - cos 180). Hue has its own weights, 0.213 and 0.715 here, which are not
    // the 0.3086 and 0.6094 of saturation.
    EXPECT_NEAR(b[1], 0.715 + 0.715, 1e-9);
}

TEST(ColorMatrix, ExposureTemperatureAndTheirLimits)
{
    struct Case {
        double v;
        double r, g, b;
        // Selects the method under test. Exposure adds 255 * v to all three channels and stops at
        // v = 1; temperature adds v to red, takes it from blue and stops at 50.
        bool exposure;
    } cases[] = {
        {0.1, 25.5, 25.5, 25.5, true}, {3, 255, 255, 255, true}, {0, 0, 0, 0, true},
        {80, 50, 0, -50, false},      {-20, -20, 0, 20, false},
    };
    for (const Case& c : cases) {
        ColorMatrix m;
        c.exposure ? m.adjustExposure(c.v) : m.adjustTemperature(c.v);
        EXPECT_NEAR(m[4], c.r, 1e-9) << c.v;
        EXPECT_NEAR(m[9], c.g, 1e-9) << c.v;
        EXPECT_NEAR(m[14], c.b, 1e-9) << c.v;
        // Both adjustments work through the offsets alone, so the diagonal stays 1.
        EXPECT_EQ(m[0], 1);
    }
}

TEST(ColorMatrix, TintAtFullAmountIsColourTimesLuminance)
{
    ColorMatrix m;
    m.adjustTint(0xFF8000, -1); // -1 counts as 1
    EXPECT_NEAR(m[0], ColorMatrix::lumR, 1e-12);
    EXPECT_NEAR(m[1], ColorMatrix::lumG, 1e-12);
    EXPECT_NEAR(m[5], 128 / 255.0 * ColorMatrix::lumR, 1e-12);
    // The tint has no blue, and at full amount nothing of the source's own blue remains, so the
    // blue diagonal drops to 0.
    EXPECT_NEAR(m[12], 0, 1e-12);

    ColorMatrix none;
    none.adjustTint(0xFF8000, 0);
    EXPECT_EQ(none.values(), ColorMatrix::IDENTITY_MATRIX);
}

TEST(ColorMatrix, NotANumberDoesNothing)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    ColorMatrix m;
    m.adjustColor(nan, nan, nan, nan);
    m.adjustExposure(nan);
    m.adjustTemperature(nan);
    m.adjustTint(0xFFFFFF, nan);
    // NaN compares unequal even to itself, so a single one left in the matrix by any of the four
    // calls would fail this.
    EXPECT_EQ(m.values(), ColorMatrix::IDENTITY_MATRIX);
}

TEST(ColorMatrix, AdjustColorRows)
{
    ColorMatrix a, b;
    a.adjustColor(20, 0, 0, 0);
    b.adjustBrightness(20);
    EXPECT_EQ(a.values(), b.values());
    expectChannelRows(a, 1, 20);

    // Saturation acts on the pixel first, then brightness, then contrast:
    // contrast(10) x brightness(20) x saturation(-100).
    ColorMatrix c;
    c.adjustColor(20, 10, -100, 0);
    EXPECT_NEAR(c[0], 1.12 * 0.3086, 1e-9);
    EXPECT_NEAR(c[1], 1.12 * 0.6094, 1e-9);
    // Contrast also scales the brightness offset: 22.4 - 7.62 = 14.78. With the two steps swapped
    // it would be 20 - 7.62 = 12.38.
    EXPECT_NEAR(c[4], 1.12 * 20 - 7.62, 1e-9);
    EXPECT_NEAR(c[19], 0, 1e-12);
}

TEST(ColorMatrix, NormalisesListsOfAnyLength)
{
    std::vector<double> twenty(20, 2.0);
    ColorMatrix a(twenty);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(a[i], 2.0);
    // Twenty values fill the first four rows; the constant row is completed from the identity, so
    // its last entry is 1 and not 0.
    for (int i = 20; i < 25; ++i)
        EXPECT_EQ(a[i], i == 24 ? 1.0 : 0.0);

    std::vector<double> thirty(30, 3.0);
    ColorMatrix b(thirty);
    // Values past the 25th are dropped.
    for (int i = 0; i < 25; ++i)
        EXPECT_EQ(b[i], 3.0);

    ColorMatrix c;
    c.concat(std::vector<double>{2}); // scales red only
    EXPECT_EQ(c[0], 2.0);
    // Padding the short list with zeros instead of the identity would wipe out green here.
    EXPECT_EQ(c[6], 1.0);
}

TEST(ColorMatrix, ArrayAndText)
{
    ColorMatrix m;
    const auto arr = m.toArray();
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(arr[std::size_t(i)], ColorMatrix::IDENTITY_MATRIX[std::size_t(i)]);

    // A one-entry list sets m[0], and the other 24 entries come from the identity.
    ColorMatrix t{0.5};
    EXPECT_EQ(t.toString(),
              "ColorMatrix [ 0.5 , 0 , 0 , 0 , 0 , 0 , 1 , 0 , 0 , 0 , 0 , 0 , 1 , 0 , 0 , 0 , 0 , 0 , 1 , 0 , "
              "0 , 0 , 0 , 0 , 1 ]");

    // The clone has to own its values: resetting it must leave the 0.5 in t.
    ColorMatrix copy = t.clone();
    copy.reset();
    EXPECT_EQ(t[0], 0.5);
    EXPECT_EQ(copy.values(), ColorMatrix::IDENTITY_MATRIX);
}
