/*
 * Checks the pixel filters in two ways: small pictures whose results can be worked out by hand,
 * and generated ones compared with a plain reference or with another road through the library. The
 * convolution test sums its kernel inline, while boxLine and boxPlane write out the box blur for
 * the blur tests. Other tests set in-place calls against separate targets, a shortcut against the
 * whole blur, and grey pictures against tinted ones. Pictures come from fixed arithmetic and the
 * tests share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "gfx/BoxBlur.h"
#include "gfx/ColorMatrixFilter.h"
#include "gfx/Convolution.h"
#include "gfx/DropShadow.h"
#include "gfx/PaletteMap.h"
#include "gfx/RepeatedLines.h"
#include "gfx/Threshold.h"

using namespace gfx;

namespace {
// Pixel x takes the x-th listed value, so a test can spell out the neighbours of a pixel. The
// bitmap is transparent by default because several tests rely on alphas below 255 staying as
// given.
Bitmap rowOf(std::initializer_list<std::uint32_t> pixels, bool transparent = true)
{
    Bitmap b(int(pixels.size()), 1, transparent, 0);
    int x = 0;
    for (std::uint32_t p : pixels)
        b.setPixel(x++, 0, p);
    return b;
}

// Compares all 32 bits, alpha included, and stops at the first pixel that differs. A bitmap
// without pixels would count as equal.
bool allEqual(const Bitmap& b, std::uint32_t p)
{
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (b.pixel(x, y) != p)
                return false;
    return true;
}
} // namespace

TEST(ColorMatrixFilter, RoundsClampsAndKeepsWhiteThroughGrey)
{
    // Four rows of five, one row for each result channel in the order red, green, blue, alpha:
    // four weights and then an offset in levels. The colour weights sum to 1, so a pixel with
    // equal channels keeps its level.
    const std::array<double, 20> grey{0.309, 0.609, 0.082, 0, 0, 0.309, 0.609, 0.082, 0, 0,
                                      0.309, 0.609, 0.082, 0, 0, 0, 0, 0, 1, 0};
    Bitmap b = rowOf({0xFFFFFFFF, 0xFF000000, 0xFF808080, 0xFFFF0000, 0x40FFFFFF});
    Bitmap out(5, 1);
    colorMatrix(b, out, grey);
    EXPECT_EQ(out.pixel(0, 0), 0xFFFFFFFFu) << "white stays white";
    EXPECT_EQ(out.pixel(1, 0), 0xFF000000u);
    EXPECT_EQ(out.pixel(2, 0), 0xFF808080u) << "grey stays grey";
    EXPECT_EQ(out.pixel(3, 0), 0xFF4F4F4Fu) << "0.309 * 255 = 78.8";
    EXPECT_EQ(out.pixel(4, 0), 0x40FFFFFFu) << "alpha row is the identity";

    // Offsets clamp; alpha rows apply; in place works.
    const std::array<double, 20> push{2, 0, 0, 0, 10, 0, 1, 0, 0, -300, 0, 0, 0.5, 0, 0.5, 0, 0, 0, 0.5, 0};
    // Red is 2 * 100 + 10 = 210 and green is 50 - 300, held at 0. The same bitmap is source and
    // target.
    Bitmap c = rowOf({argb(255, 100, 50, 3)});
    colorMatrix(c, c, push);
    EXPECT_EQ(c.pixel(0, 0), argb(128, 210, 0, 2)) << "1.5 + 0.5 = 2, 127.5 rounds up";

    // A single NaN among the weights is enough for the call to throw, as is a target whose size
    // differs from the source's, here 2 x 2 against 5 x 1.
    std::array<double, 20> bad = grey;
    bad[3] = std::nan("");
    EXPECT_THROW(colorMatrix(b, out, bad), BitmapError);
    Bitmap wrong(2, 2);
    EXPECT_THROW(colorMatrix(b, wrong, grey), BitmapError);
}

TEST(ColorMatrixFilter, OpaqueTargetKeepsFullAlpha)
{
    Bitmap src = rowOf({0xFF102030});
    Bitmap dst(1, 1, false, 0);
    // The last row is all zeros, so the matrix asks for alpha 0; the opaque target still reads
    // back as 255.
    const std::array<double, 20> dropAlpha{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0};
    colorMatrix(src, dst, dropAlpha);
    EXPECT_EQ(dst.pixel(0, 0), 0xFF102030u);
}

TEST(PaletteMap, TablesAreSummedAndAbsentOnesAreIdentity)
{
    // Each entry is a contribution to the whole pixel, already shifted into place, which is why
    // the level sits at bit 16. Red 10 becomes 245.
    std::array<std::uint32_t, 256> invertRed{};
    for (int l = 0; l < 256; ++l)
        invertRed[std::size_t(l)] = std::uint32_t(255 - l) << 16;
    // A table may write into other channels: the sum recombines them.
    std::array<std::uint32_t, 256> blueToAll{};
    for (int l = 0; l < 256; ++l)
        blueToAll[std::size_t(l)] = std::uint32_t(l);
    Bitmap b = rowOf({argb(200, 10, 20, 30)});
    Bitmap out(1, 1);
    // Tables go in the order red, green, blue, alpha. A null pointer leaves its channel as it was,
    // and empty braces make all four null.
    paletteMap(b, out, {invertRed.data(), nullptr, nullptr, nullptr});
    EXPECT_EQ(out.pixel(0, 0), argb(200, 245, 20, 30));
    paletteMap(b, out, {});
    EXPECT_EQ(out.pixel(0, 0), b.pixel(0, 0));
    paletteMap(b, out, {invertRed.data(), nullptr, blueToAll.data(), nullptr});
    EXPECT_EQ(out.pixel(0, 0), argb(200, 245, 20, 30));
}

TEST(Convolution, SharpenKeepsFlatAreasAndRepeatsEdges)
{
    ConvolutionFilter sharpen;
    // The weights sum to 9 - 8 = 1, so where all nine samples are equal the level comes back
    // unchanged.
    sharpen.matrix = {-1, -1, -1, -1, 9, -1, -1, -1, -1};
    Bitmap flat(5, 4, true, 0x80647382);
    Bitmap out(5, 4);
    convolve3x3(flat, out, sharpen);
    EXPECT_TRUE(allEqual(out, 0x80647382u)) << "flat stays flat, edges included, alpha kept";

    // One bright pixel in a row of 3 x 1: the edge pixel repeats beyond the edge.
    Bitmap row = rowOf({argb(255, 10, 10, 10), argb(255, 100, 100, 100), argb(7, 10, 10, 10)});
    // The picture is one pixel high, so the rows above and below repeat it and each column counts
    // three times. The middle pixel sums 7 * 100 - 6 * 10 = 640 and is held to 255. The last
    // pixel's alpha of 7 shows that alpha stays out of the sum.
    convolve3x3(row, row, sharpen);
    EXPECT_EQ(row.pixel(0, 0), argb(255, 0, 0, 0)) << "9*10 - 6*10 - 3*100 clamps to 0";
    EXPECT_EQ(row.pixel(1, 0), argb(255, 255, 255, 255)) << "9*100 - 6*10... clamps to 255";
    EXPECT_EQ(alphaOf(row.pixel(2, 0)), 7);

    ConvolutionFilter blur;
    blur.matrix = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    blur.divisor = 9;
    Bitmap two = rowOf({argb(255, 0, 0, 0), argb(255, 9, 9, 9)});
    // In place, pixel 1 must still see the original 0 on its left: (3*0 + 6*9) / 9 = 6. Reading
    // the 3 just written to pixel 0 would give 7.
    convolve3x3(two, two, blur);
    EXPECT_EQ(two.pixel(0, 0), argb(255, 3, 3, 3)) << "(6*0 + 3*9) / 9";
    EXPECT_EQ(two.pixel(1, 0), argb(255, 6, 6, 6));
}

// Every kind of kernel, in place or not, against the sum written out in double precision, on a
// picture narrower than a vector and on one wide enough for several with a tail.
TEST(Convolution, KernelsOfEveryShapeMatchTheWrittenOutSum)
{
    // Weights are listed row by row from the top left. The kernels differ in what the arithmetic
    // must bear: whole or fractional weights, a divisor, equal weights around the centre, and sums
    // of 1e12 and more, which do not fit a 32-bit integer and so have to be clamped before any
    // conversion to one.
    struct Case {
        const char* what;
        std::array<double, 9> weights;
        double divisor;
    } cases[] = {
        {"emboss, whole weights", {-2, -1, 0, -1, 1, 1, 0, 1, 2}, 1},
        {"box with divisor", {1, 1, 1, 1, 1, 1, 1, 1, 1}, 9},
        {"sharpen at 37", {-0.37, -0.37, -0.37, -0.37, 3.96, -0.37, -0.37, -0.37, -0.37}, 1},
        {"edge detect with divisor", {0, 1, 0, 1, -4, 1, 0, 1, 0}, 2},
        {"huge weights", {1e12, 0, 0, 0, 0, 0, 0, 0, -1e12}, 1},
        {"whole sharpen", {-1, -1, -1, -1, 9, -1, -1, -1, -1}, 1},
        {"whole ring, large weights", {-300, -300, -300, -300, 2500, -300, -300, -300, -300}, 1},
        {"whole ring, positive", {2, 2, 2, 2, -5, 2, 2, 2, 2}, 1},
    };
    for (auto [w, h] : {std::pair{7, 5}, std::pair{37, 6}}) {
        // Alpha varies with x and is 130 at x = 3, the pixel whose alpha is checked after each
        // kernel.
        Bitmap src(w, h, true, 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                src.setPixel(x, y, argb((40 + 30 * x) % 256, (x * 37 + y * 91) % 256, (x * x * 13 + y * 7) % 256, (y * 61 + x * 5) % 256));
        for (const Case& c : cases) {
            ConvolutionFilter f;
            f.matrix = c.weights;
            f.divisor = c.divisor;
            Bitmap out(w, h);
            convolve3x3(src, out, f);
            // src has to stay untouched, as the written-out sum below reads it and the next kernel
            // starts from it.
            Bitmap inPlace = src.clone();
            convolve3x3(inPlace, inPlace, f);
            EXPECT_TRUE(inPlace == out) << c.what << ": in place gives the same";
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    for (int shift : {16, 8, 0}) {
                        // Clamping the coordinates repeats the edge: at x = 0 the left column of
                        // the kernel reads x = 0 again.
                        double sum = 0;
                        for (int j = 0; j < 3; ++j)
                            for (int i = 0; i < 3; ++i) {
                                const std::uint32_t p = src.pixel(std::clamp(x + i - 1, 0, w - 1), std::clamp(y + j - 1, 0, h - 1));
                                sum += c.weights[std::size_t(j * 3 + i)] * double((p >> shift) & 0xFF);
                            }
                        // The division comes after the sum, then halves round up: a sum of 3 with
                        // divisor 2 gives 1.5 + 0.5 = 2.
                        const double want = std::clamp(std::floor(sum / c.divisor + 0.5), 0.0, 255.0);
                        // Fractional weights are summed in single precision: a level may sit one
                        // off where the exact sum lies on a half.
                        const int got = int((out.pixel(x, y) >> shift) & 0xFF);
                        EXPECT_NEAR(got, want, 1) << c.what << " at " << x << "," << y;
                        // The test is on the sum before the division, so kernels of whole weights
                        // come here for each pixel, even with divisor 9. A fractional kernel is
                        // held to the exact level only where its sum happens to be whole.
                        if (sum == std::floor(sum)) {
                            EXPECT_EQ(got, int(want)) << c.what << " at " << x << "," << y << ": whole sums are exact";
                        }
                    }
            EXPECT_EQ(alphaOf(out.pixel(3, 2)), alphaOf(src.pixel(3, 2))) << c.what;
        }
    }
}

TEST(BoxBlur, FlatAreasStayExactAndEdgesRepeat)
{
    // With repeated edges each sample of a flat picture has the same level, so the average must
    // return it for any box, and an error in the weights would grow over three passes. A box of
    // 5000 on 37 x 23 pixels reads almost nothing but repeated edge.
    for (double size : {1.5, 2.0, 4.0, 7.3, 113.0, 5000.0}) {
        Bitmap b(37, 23, false, 0xFF7B2D91);
        boxBlur(b, size, size, 3);
        EXPECT_TRUE(allEqual(b, 0xFF7B2D91u)) << "size " << size;
    }
}

TEST(BoxBlur, FractionalBoxWeightsTheEndSamples)
{
    // A box of 2 covers the pixel and half of each neighbour: (0.5*0 + 1*100 + 0.5*200) / 2.
    Bitmap b = rowOf({argb(255, 0, 0, 0), argb(255, 100, 100, 100), argb(255, 200, 200, 200)});
    // A box of 1 is the pixel itself, so the vertical axis drops out and the sums stay
    // one-dimensional.
    boxBlur(b, 2, 1, 1);
    EXPECT_EQ(b.pixel(1, 0), argb(255, 100, 100, 100));
    EXPECT_EQ(b.pixel(0, 0), argb(255, 25, 25, 25)) << "(0.5*0 + 0 + 0.5*100) / 2: the edge repeats";
    Bitmap c = rowOf({argb(255, 0, 0, 0), argb(255, 0, 0, 0), argb(255, 250, 250, 250), argb(255, 0, 0, 0),
                      argb(255, 0, 0, 0)});
    boxBlur(c, 3.5, 1, 1);
    // Three full samples and a quarter of each of the next two: 250 / 3.5.
    EXPECT_EQ(c.pixel(2, 0), argb(255, 71, 71, 71));
    EXPECT_EQ(c.pixel(0, 0), argb(255, 18, 18, 18)) << "0.25*250 / 3.5 = 17.9";
}

TEST(BoxBlur, PassesAreWholeAndSmallSizesDoNothing)
{
    Bitmap ref = rowOf({argb(255, 0, 0, 0), argb(255, 90, 90, 90), argb(255, 0, 0, 0), argb(255, 255, 255, 255)});
    // A pass count of 0.3 is cut to none. The 0.5 x 9 box changes nothing either: a width below 1
    // does not blur, and in a picture one row high the nine vertical samples all repeat that row.
    // NaN, as a size or as a pass count, also leaves the picture alone.
    struct Case { double sx, sy, passes; bool changes; };
    for (Case c : {Case{4, 4, 0.3, false}, Case{1, 1, 3, false}, Case{0.5, 9, 2, false}, Case{4, 1, 1, true},
                   Case{4, 4, std::nan(""), false}, Case{std::nan(""), 1, 1, false}}) {
        Bitmap b = ref.clone();
        boxBlur(b, c.sx, c.sy, c.passes);
        EXPECT_EQ(!(b == ref), c.changes) << c.sx << " " << c.sy << " " << c.passes;
    }
    // The count is cut, not rounded, so 2.9 passes equal 2. That one and three passes differ shows
    // that the count has an effect on this row at all.
    Bitmap once = ref.clone(), thrice = ref.clone(), twoPointNine = ref.clone();
    boxBlur(once, 3, 1, 1);
    boxBlur(thrice, 3, 1, 3);
    boxBlur(twoPointNine, 3, 1, 2.9);
    EXPECT_FALSE(once == thrice);
    Bitmap twice = ref.clone();
    boxBlur(twice, 3, 1, 2);
    EXPECT_TRUE(twice == twoPointNine);
}

namespace {
// One pass of the box written out per sample, in doubles: the whole samples, the two end samples
// at the fractional weight, edges repeating (or `outside` when it is 0..255), rounded half up.
std::vector<int> boxLine(const std::vector<int>& v, double size, int outside = -1)
{
    // Splits the box into 2n + 1 whole samples and a share f of one more at each end. Size 3.5
    // gives half 1.75, n = 1 and f = 0.25, so the weights are 3 + 2 * 0.25 = 3.5. Size 2 gives n =
    // 0 and f = 0.5. The size must be at least 1: below that n turns negative and the split no
    // longer holds.
    const double half = size / 2;
    const int n = int(std::floor(half - 0.5));
    const double f = half - (n + 0.5);
    const int last = int(v.size()) - 1;
    // Only indexes past the ends are special. For the line {10, 20}, at(-1) is 10 when outside is
    // -1 and 40 when outside is 40.
    auto at = [&](int k) { return (k < 0 || k > last) && outside >= 0 ? outside : v[std::clamp(k, 0, last)]; };
    std::vector<int> out(v.size());
    for (int i = 0; i <= last; ++i) {
        double sum = f * (at(i - n - 1) + at(i + n + 1));
        for (int k = i - n; k <= i + n; ++k)
            sum += at(k);
        // Each pass ends in whole levels, because the next pass of the real blur also starts from
        // stored bytes. Keeping fractions between passes would give other results.
        out[std::size_t(i)] = std::min(255, int(std::floor(sum / size + 0.5)));
    }
    return out;
}

// A plane of w x h levels blurred by `passes` horizontal passes, then as many vertical ones.
std::vector<int> boxPlane(std::vector<int> p, int w, int h, double sx, double sy, int passes, int outside = -1)
{
    // Since every pass rounds, the order of passes matters: all horizontal ones run before the
    // first vertical one. The plane is taken by value, so the caller's levels survive for the next
    // comparison.
    for (int pass = 0; pass < passes; ++pass)
        for (int y = 0; y < h; ++y) {
            std::vector<int> row(p.begin() + y * w, p.begin() + (y + 1) * w);
            row = boxLine(row, sx, outside);
            std::copy(row.begin(), row.end(), p.begin() + y * w);
        }
    for (int pass = 0; pass < passes; ++pass)
        for (int x = 0; x < w; ++x) {
            // A column is copied out into a line of its own so that boxLine serves both axes, then
            // written back.
            std::vector<int> col(static_cast<std::size_t>(h));
            for (int y = 0; y < h; ++y)
                col[std::size_t(y)] = p[std::size_t(y * w + x)];
            col = boxLine(col, sy, outside);
            for (int y = 0; y < h; ++y)
                p[std::size_t(y * w + x)] = col[std::size_t(y)];
        }
    return p;
}
} // namespace

TEST(BoxBlur, EveryPixelMatchesTheWrittenOutBox)
{
    // Sizes on the exact whole-number road (up to 128, even and odd), beyond it, and fractional
    // (single precision, so a level may land one off); shapes that leave partial bands and strips.
    struct Case { int w, h; double sx, sy; int passes; int tolerance; };
    // The last field is the largest difference allowed: 0 for whole sizes, 1 for the fractional
    // box.
    for (Case c : {Case{37, 45, 2, 3, 1, 0}, Case{300, 70, 4, 5, 3, 0}, Case{19, 130, 17, 64, 2, 0},
                   Case{70, 33, 128, 113, 1, 0}, Case{41, 29, 129, 200, 2, 0}, Case{53, 21, 2.5, 7.3, 3, 1}}) {
        // The seed restarts for each case, so a picture does not depend on the cases before it.
        // The level is taken from bits 16 to 23, as the lowest bits of such a generator repeat
        // after short cycles.
        std::uint32_t seed = 12345;
        auto next = [&] { seed = seed * 1103515245u + 12345u; return int((seed >> 16) & 0xFF); };
        Bitmap b(c.w, c.h, false, 0);
        std::vector<int> channel[3];
        for (auto& ch : channel)
            ch.resize(std::size_t(c.w * c.h));
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                // Separate declarators are evaluated from left to right, which fixes the order of
                // the three draws. Calling next() three times as arguments of argb would leave
                // that order open.
                const int r = next(), g = next(), bl = next();
                b.setPixel(x, y, argb(255, r, g, bl));
                channel[0][std::size_t(y * c.w + x)] = r;
                channel[1][std::size_t(y * c.w + x)] = g;
                channel[2][std::size_t(y * c.w + x)] = bl;
            }
        boxBlur(b, c.sx, c.sy, c.passes);
        int worst = 0;
        for (int k = 0; k < 3; ++k) {
            const std::vector<int> want = boxPlane(channel[k], c.w, c.h, c.sx, c.sy, c.passes);
            for (int y = 0; y < c.h; ++y)
                for (int x = 0; x < c.w; ++x) {
                    // The shift is 16, 8 and 0 for k = 0, 1 and 2, matching red, green and blue in
                    // channel[].
                    const int got = int((b.pixel(x, y) >> (16 - 8 * k)) & 0xFF);
                    worst = std::max(worst, std::abs(got - want[std::size_t(y * c.w + x)]));
                }
        }
        EXPECT_LE(worst, c.tolerance) << c.w << "x" << c.h << " box " << c.sx << " x " << c.sy;

        // The red levels again, now as a single byte plane and with 40 beyond the border instead
        // of a repeated edge, so both rules for the outside are compared with boxPlane.
        std::vector<std::uint8_t> plane(std::size_t(c.w * c.h));
        for (std::size_t i = 0; i < plane.size(); ++i)
            plane[i] = std::uint8_t(channel[0][i]);
        boxBlurPlane(plane.data(), c.w, c.h, c.sx, c.sy, c.passes, 40);
        const std::vector<int> want = boxPlane(channel[0], c.w, c.h, c.sx, c.sy, c.passes, 40);
        worst = 0;
        for (std::size_t i = 0; i < plane.size(); ++i)
            worst = std::max(worst, std::abs(int(plane[i]) - want[i]));
        EXPECT_LE(worst, c.tolerance) << "plane " << c.w << "x" << c.h << " box " << c.sx << " x " << c.sy;
    }
}

TEST(BoxBlur, PlanesOfFewDistinctRowsMatchTheWholeBlur)
{
    // Shadow masks of opaque pictures: flat, flat with a moved border, a few kinds of rows mixed;
    // and planes with too many kinds of rows or columns, which are left to the whole blur.
    struct Case { int w, h; double sx, sy; int passes; int kind; bool shortcut; };
    // The last two fields are the pattern of the plane and whether the shortcut should be taken.
    // The 64 x 63 plane is as flat as the first one and yet expected to be refused, so having few
    // kinds of lines is not the only condition.
    for (Case c : {Case{131, 97, 13.1, 13.1, 10, 0, true}, Case{203, 77, 5, 20.3, 3, 1, true},
                   Case{97, 150, 2.5, 9, 3, 2, true}, Case{251, 67, 257, 256, 2, 1, true},
                   Case{65, 65, 7.5, 2, 1, 0, true}, Case{99, 81, 5, 5, 2, 3, false},
                   Case{120, 70, 6, 6, 1, 4, false}, Case{64, 63, 3, 3, 1, 0, false}}) {
        std::vector<std::uint8_t> plane(std::size_t(c.w * c.h));
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                // Kind 0 has no case and stays 0 throughout; with 255 outside, the blur still has
                // something to bring in. Kind 1 has two kinds of rows, kind 2 has three that
                // alternate, and kind 4 has two kinds of rows but many kinds of columns.
                std::uint8_t v = 0;
                switch (c.kind) {
                case 1: v = x < 1 || y < 2 ? 255 : 3; break;
                case 2: v = std::uint8_t(y % 3 == 0 ? (x / 20) * 40 : y % 3 == 1 ? 200 : 255 - x / 30); break;
                case 3: v = std::uint8_t((x * 31 + y * 17) ^ (x * y)); break;
                case 4: v = std::uint8_t(y % 2 ? x * 13 : x * 29 + 5); break; // too many kinds of columns
                }
                plane[std::size_t(y * c.w + x)] = v;
            }
        std::vector<std::uint8_t> whole = plane, viaPublic = plane;
        // The whole blur is handed in as the worker the function may call. The lambda only unpacks
        // the two boxes into sizes, since boxBlurPlaneWhole takes plain numbers.
        const bool taken = blurRepeatedLines(plane.data(), c.w, c.h, boxOf(c.sx), boxOf(c.sy), c.passes, 255,
                                             [](std::uint8_t* p, int w, int h, const Box& bx, const Box& by, int passes,
                                                int outside) {
                                                 boxBlurPlaneWhole(p, w, h, bx.size, by.size, passes,
                                                                   std::uint8_t(outside));
                                             });
        // Without this check a shortcut that refuses every plane would pass unnoticed, as the
        // comparison below runs only when it was taken.
        EXPECT_EQ(taken, c.shortcut) << c.w << "x" << c.h << " kind " << c.kind;
        boxBlurPlaneWhole(whole.data(), c.w, c.h, c.sx, c.sy, c.passes, 255);
        if (taken) {
            EXPECT_TRUE(plane == whole) << c.w << "x" << c.h << " kind " << c.kind;
        }
        // The public call has to give the whole blur's bytes whether or not the shortcut applies,
        // so it is compared in each case.
        boxBlurPlane(viaPublic.data(), c.w, c.h, c.sx, c.sy, c.passes, 255);
        EXPECT_TRUE(viaPublic == whole) << c.w << "x" << c.h << " kind " << c.kind;
    }
}

TEST(BoxBlur, AGreyPictureBlursAsItsChannelsWould)
{
    // A grey photo next to one whose blue differs: red and green take the same road in both. The
    // taller one fills whole bands of the grey road and leaves a partial one and a narrow strip.
    for (auto [w, h] : {std::pair{77, 53}, std::pair{150, 131}}) {
        for (double size : {3.0, 4.0, 85.3, 1.5, 200.0}) {
            Bitmap grey(w, h, false, 0), tinted(w, h, false, 0);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    // Red and green are the same in both pictures. Only the tinted one's blue is
                    // changed, to v * 5 modulo 256, which keeps that picture from being grey.
                    const int v = (x * 37 + y * 11 + x * y) & 0xFF;
                    grey.setPixel(x, y, argb(255, v, v, v));
                    tinted.setPixel(x, y, argb(255, v, v, (v * 5) & 0xFF));
                }
            boxBlur(grey, size, size, 3);
            boxBlur(tinted, size, size, 3);
            bool same = true;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const std::uint32_t g = grey.pixel(x, y), t = tinted.pixel(x, y);
                    // The mask leaves out blue, the one channel that may differ between the two.
                    // The grey picture's blue is compared with its own green instead, so it must
                    // still be grey after the blur.
                    same = same && (t & 0xFFFFFF00u) == (g & 0xFFFFFF00u) && (g & 0xFF) == ((g >> 8) & 0xFF);
                }
            EXPECT_TRUE(same) << "size " << size << " on " << w << "x" << h;
        }
    }
}

TEST(BoxBlur, TransparentPixelsDoNotBleedColour)
{
    // A red opaque pixel next to transparent green: the colour stays red, only alpha spreads.
    Bitmap b = rowOf({0xFFFF0000u, 0x0000FF00u, 0x0000FF00u});
    // Alpha is (255 + 0 + 0) / 3 = 85. Colours are weighted by alpha, so the two green neighbours
    // count for nothing and red stays 255, where a plain average would give red 85 and green 170.
    boxBlur(b, 3, 1, 1);
    EXPECT_EQ(b.pixel(1, 0), argb(85, 255, 0, 0));
    EXPECT_EQ(b.pixel(2, 0), 0x0000FF00u) << "all its samples are transparent: it keeps its colour";
    Bitmap none(3, 2, true, 0x00123456);
    boxBlur(none, 3, 3, 2);
    EXPECT_TRUE(allEqual(none, 0x00123456u)) << "nothing visible: the colour is kept";
}

TEST(DropShadow, OuterShadowLiesUnderAndMovesByDistance)
{
    Bitmap b(6, 6, true, 0);
    b.setPixel(2, 2, 0xFFFFFFFF);
    // With no blur the mask is a single pixel of level 255, so the shadow's alpha is 0.5 * 255 =
    // 127.5, rounded up to 128.
    DropShadowFilter f;
    f.distance = 2;
    f.angle = 0;
    f.blurX = f.blurY = 0;
    f.color = 0x0000FF;
    f.alpha = 0.5;
    Bitmap out(6, 6);
    dropShadow(b, out, f);
    EXPECT_EQ(out.pixel(2, 2), 0xFFFFFFFFu) << "the source stays on top";
    EXPECT_EQ(out.pixel(4, 2), argb(128, 0, 0, 255)) << "moved 2 to the right at half alpha";
    EXPECT_EQ(alphaOf(out.pixel(3, 2)), 0);
    // Rows count downwards and the move is distance times (cos, sin), here (0, 2), so the mark
    // goes from (2, 2) to (2, 4).
    f.angle = 90;
    dropShadow(b, out, f);
    EXPECT_EQ(out.pixel(2, 4), argb(128, 0, 0, 255)) << "90 degrees points down";
}

TEST(DropShadow, InnerShadowDarkensTheEdgesOfAnOpaquePhoto)
{
    // Over an opaque picture the inverted mask is 0 inside, so the shadow comes only from the 255
    // outside that the blur draws in. Three passes of a box of 8 reach 3 * 4 = 12 pixels, and the
    // middle pixel lies at least 15 from the outside.
    Bitmap photo(40, 30, false, 0xFFC8C8C8);
    DropShadowFilter f;
    f.inner = true;
    f.distance = 0;
    f.blurX = f.blurY = 8;
    f.passes = 3;
    f.strength = 1.4;
    Bitmap out(40, 30, false);
    dropShadow(photo, out, f);
    EXPECT_EQ(out.pixel(20, 15), 0xFFC8C8C8u) << "the middle is untouched";
    EXPECT_LT(redOf(out.pixel(0, 15)), 0xC8) << "the edge darkens";
    // A corner takes in the outside from two directions, the middle of an edge from one.
    EXPECT_LT(redOf(out.pixel(0, 0)), redOf(out.pixel(0, 15))) << "corners darken most";
    EXPECT_EQ(alphaOf(out.pixel(0, 0)), 255);

    f.color = 0xFFFFFF;
    dropShadow(photo, out, f);
    EXPECT_GT(redOf(out.pixel(0, 15)), 0xC8) << "a white inner glow lightens";

    // No blur, no distance: the inverted mask is 0 over an opaque picture, so nothing changes.
    DropShadowFilter none;
    none.inner = true;
    none.distance = 0;
    none.blurX = none.blurY = 0;
    dropShadow(photo, out, none);
    EXPECT_TRUE(out == photo);
}

TEST(Threshold, TestsMaskedValuesAndCounts)
{
    Bitmap b = rowOf({0xFF100000, 0xFF800000, 0xFFFF0000, 0x00FF0000});
    Bitmap out(4, 1, true, 0x11111111);
    // The mask keeps alpha and red, and the comparison is unsigned. The second pixel equals the
    // limit and passes, as does the third. The last has full red but alpha 0, so its 0x00FF0000 is
    // below the limit; read as signed numbers, it would be above.
    const auto n = threshold(b, out, ThresholdOp::GreaterOrEqual, 0xFF800000, 0xFF0000FF, 0xFFFF0000);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(out.pixel(0, 0), 0x11111111u) << "a failing pixel keeps the target's own";
    EXPECT_EQ(out.pixel(1, 0), 0xFF0000FFu);
    EXPECT_EQ(out.pixel(3, 0), 0x11111111u) << "alpha is part of the masked value";
    // Pixel 2 was overwritten with 0xFF0000FF by the first call. It fails this test, 0xFFFF0000
    // not being less than the limit, and gets its source value back.
    threshold(b, out, ThresholdOp::Less, 0xFF800000, 0, 0xFFFF0000, true);
    EXPECT_EQ(out.pixel(2, 0), 0xFFFF0000u) << "copySource copies failing pixels";
}

TEST(Threshold, CopyChannelMovesOneByte)
{
    Bitmap b = rowOf({argb(10, 20, 30, 40)});
    Bitmap out = rowOf({argb(1, 2, 3, 4)});
    copyChannel(b, out, Channel::Red, Channel::Alpha);
    EXPECT_EQ(out.pixel(0, 0), argb(20, 2, 3, 4));
    // Works on the result of the copy before it, so alpha must still be 20 while blue 40 replaces
    // green 3.
    copyChannel(b, out, Channel::Blue, Channel::Green);
    EXPECT_EQ(out.pixel(0, 0), argb(20, 2, 40, 4));
    // The source's alpha is 10, but an opaque target goes on reading 255.
    Bitmap opaque(1, 1, false, 0);
    copyChannel(b, opaque, Channel::Alpha, Channel::Alpha);
    EXPECT_EQ(alphaOf(opaque.pixel(0, 0)), 255);
}

// Blurring into another picture reads the source in its first pass instead of copying it first:
// the same bytes as copying and blurring in place, for colour, grey and part-transparent pictures,
// a source with an alpha channel that is opaque throughout, destinations with and without alpha,
// one axis or both, whole and fractional boxes, and pass counts that do nothing.
TEST(BoxBlur, IntoAnotherPictureAsIfCopiedFirst)
{
    struct Kind {
        bool transparent, grey, partAlpha;
    };
    // The second kind has an alpha channel in which every pixel is 255, unlike the first, which
    // has none to use, and the last, whose alphas vary.
    const Kind kinds[] = {{false, false, false}, {true, false, false}, {false, true, false}, {true, false, true}};
    const std::pair<int, int> sizes[] = {{37, 23}, {1, 1}, {300, 7}, {7, 300}, {64, 65}};
    // A size of 0 leaves its axis alone. In the last two, a box of 1 x 1 and a count of 0 do
    // nothing, so the destination must end up as a plain copy of the source.
    const struct {
        double sx, sy, passes;
    } blurs[] = {{3, 0, 1}, {0, 5.5, 2}, {4.5, 2, 3}, {17.9, 17.9, 2}, {1, 1, 3}, {4, 4, 0}};
    for (const Kind& k : kinds)
        for (auto [w, h] : sizes) {
            Bitmap src(w, h, k.transparent, 0);
            std::uint32_t seed = std::uint32_t(w * 5 + h);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    seed = seed * 1664525u + 1013904223u;
                    const std::uint32_t v = seed >> 24;
                    // Multiplying by 0x010101 puts the same byte into red, green and blue.
                    const std::uint32_t rgb = k.grey ? v * 0x010101u : seed & 0xFFFFFFu;
                    src.setPixel(x, y, rgb | (k.partAlpha ? seed << 24 : 0xFF000000u));
                }
            for (const auto& b : blurs)
                for (bool dstTransparent : {false, true}) {
                    const BlurFilter f{b.sx, b.sy, b.passes};
                    // Starts from a filler value, so a pixel the blur fails to write would show up
                    // in the comparison.
                    Bitmap got(w, h, dstTransparent, 0x12345678);
                    boxBlur(src, got, f);
                    Bitmap want(w, h, dstTransparent, 0);
                    // The copy writes the raw pixels, so alpha has to be forced by hand for an
                    // opaque destination. This must come before the blur: colours are weighted by
                    // alpha, and a part-transparent source would otherwise be averaged with
                    // weights that an opaque picture does not have.
                    std::copy(src.data(), src.data() + src.pixelCount(), want.data());
                    if (!dstTransparent)
                        for (std::int64_t i = 0; i < want.pixelCount(); ++i)
                            want.data()[i] |= 0xFF000000u;
                    boxBlur(want, b.sx, b.sy, b.passes);
                    EXPECT_TRUE(got == want) << w << "x" << h << " box " << b.sx << " x " << b.sy << ", "
                                             << b.passes << " passes" << (k.grey ? ", grey" : "")
                                             << (k.partAlpha ? ", part transparent" : "");
                }
        }
}
