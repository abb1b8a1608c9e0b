#include <gtest/gtest.h>

#include <functional>
#include <numbers>

#include "effects/CoolingFilter.h"
#include "effects/CrossProcess.h"
#include "effects/Cyanotype.h"
#include "effects/DuoTone.h"
#include "effects/GradFill.h"
#include "effects/Grungy.h"
#include "effects/HolgaArt.h"
#include "effects/Instant.h"
#include "effects/LOMOART.h"
#include "effects/Oldies.h"
#include "effects/PINHOLE.h"
#include "effects/PopArt.h"
#include "effects/RecipeSteps.h"
#include "effects/Silver.h"
#include "effects/SketckFilter.h"
#include "effects/TiltShift.h"
#include "effects/ViewFinder.h"
#include "effects/Vintage.h"
#include "effects/PaletteMapArray.h"
#include "imaging/BlackWhiteAs.h"
#include "imaging/BlurImage.h"
#include "imaging/DuoTone2.h"
#include "imaging/EnhanceDetail2.h"
#include "imaging/OpaqueCopy.h"
#include "imaging/Vignette.h"
#include "imaging/ZandrelDropShadowFilter.h"
#include "gfx/Blend.h"
#include "gfx/PixelMath.h"
#include "tests/support/DebugMessages.h"
#include "tests/support/Pixels.h"

using namespace ZdImage;
using namespace testpix;

TEST(DuoTone, BrightnessIsTheLargestChannelAndChannelsAreCut)
{
    struct Case {
        std::uint32_t light, dark, pixel, want;
        const char* shows;
    } cases[] = {
        {0xFFCC00, 0x660099, 0xFFFFFF, 0xFFCC00, "white gives the light colour"},
        {0xFFCC00, 0x660099, 0x000000, 0x660099, "black gives the dark colour"},
        {0xFFCC00, 0x660099, 0xFF0000, 0xFFCC00, "pure red is at full brightness"},
        {0xFFCC00, 0x660099, 0x0000FF, 0xFFCC00, "pure blue too"},
        {0x100000, 0x000000, 0x7F0000, 0x070000, "16 x 127 / 255 = 7.97 is cut to 7"},
        {0xFF0098, 0xFF0000, 0x404040, 0xFF0026, "equal channels stay themselves"},
    };
    for (const Case& c : cases) {
        const auto out = DuoTone(testpix::solid(1, 1, c.pixel), c.light, c.dark).takeBitmapData();
        EXPECT_EQ(rgb(out, 0), c.want) << c.shows;
    }
}

TEST(DuoTone2, GreyAndColourNegative)
{
    const auto src = row({0xFFC86432, 0xFF000000, 0xFFFFFFFF});
    const auto grey = DuoTone2(src, 0xFFFFFF, 0x000000).takeBitmapData();
    EXPECT_EQ(rgb(grey, 0), 0x7D7D7Du); // 0.3 x 200 + 0.6 x 100 + 0.1 x 50 = 125
    EXPECT_EQ(rgb(grey, 1), 0x000000u);
    EXPECT_EQ(rgb(grey, 2), 0xFFFFFFu);
    const auto negative = DuoTone2(src, 0x000000, 0xFFFFFF).takeBitmapData();
    EXPECT_EQ(rgb(negative, 0), 0x379BCDu); // the colour negative, not a negative grey
    EXPECT_EQ(rgb(negative, 1), 0xFFFFFFu);
}

TEST(SketckFilter, CurveSamplesOfThePart)
{
    const SketckFilter sketch(testpix::solid(1, 1, 0));
    const int rows[][2] = {{0, 0},    {1, 2},    {16, 43},  {32, 79},  {43, 98},  {64, 111},
                           {96, 93},  {128, 56}, {150, 36}, {160, 32}, {180, 36}, {192, 50},
                           {195, 56}, {210, 90}, {224, 135}, {240, 194}, {254, 250}, {255, 255}};
    for (const auto& r : rows) {
        EXPECT_EQ(sketch.curvesSketchR[std::size_t(r[0])], std::uint32_t(r[1]) << 16) << r[0];
        EXPECT_EQ(sketch.curvesSketchG[std::size_t(r[0])], std::uint32_t(r[1]) << 8) << r[0];
        EXPECT_EQ(sketch.curvesSketchB[std::size_t(r[0])], std::uint32_t(r[1])) << r[0];
    }
}

TEST(SketckFilter, FlatGreyTurnsWhiteAndFlatBlueGrey)
{
    const auto grey = SketckFilter(testpix::solid(30, 20, 0x7A7A7A)).takeBitmapData();
    const auto blue = SketckFilter(testpix::solid(30, 20, 0x0000FF)).takeBitmapData();
    ASSERT_EQ(grey.width(), 30);
    ASSERT_EQ(grey.height(), 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x) {
            ASSERT_EQ(grey.pixel(x, y), 0xFFFFFFFFu) << x << "," << y;
            // D = (0, 0, 227), inverted (255, 255, 28), curved (255, 255, 71): mean 193.67 -> grey 81.
            ASSERT_EQ(blue.pixel(x, y), 0xFF515151u) << x << "," << y;
        }
}

TEST(TiltShift, SharpnessByDistance)
{
    const TiltShiftOptions o;
    const int w = 2560, h = 1920;
    struct Case {
        double x, y, want;
    } cases[] = {
        {1280, 960, 1},            // the centre
        {1280 + 512, 960, 1},      // on the inner oval (t = 0.4)
        {1280, 960 + 384, 1},
        {1280 + 896, 960, 0.5},    // halfway between the ovals (t = 0.7)
        {2559.9, 960, 1 - (2 * 1279.9 / 2560 - 0.4) / 0.6},
        {0, 0, 0},                 // a corner, beyond the outer oval
    };
    for (const Case& c : cases)
        EXPECT_NEAR(TiltShift::sharpness(o, c.x, c.y, w, h), c.want, 1e-9) << c.x << "," << c.y;
}

TEST(TiltShift, SharpMiddleBlurredCornersSameSize)
{
    gfx::Bitmap src(300, 200, false);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x)
            src.setPixel(x, y, (x + y) % 2 ? 0xFFFFFFFF : 0xFF000000);
    const gfx::Bitmap before = src.clone();
    const auto out = TiltShift(src, TiltShiftOptions{128, 4, 0, 0}, 2).takeBitmapData();
    EXPECT_EQ(src, before);
    ASSERT_TRUE(out.sameSize(src));
    EXPECT_EQ(out.pixel(150, 100), src.pixel(150, 100));
    EXPECT_EQ(out.pixel(170, 110), src.pixel(170, 110));
    // 2.1-pixel boxes average the checkerboard towards grey in the corners.
    EXPECT_NE(out.pixel(0, 0), src.pixel(0, 0));
}

TEST(TiltShift, EveryPixelIsTheMixOfItsOwnSharpness)
{
    // The picture against a plain pixel-by-pixel mix by `sharpness`, for ovals that are moved,
    // small, empty or wider than the picture.
    const TiltShiftOptions options[] = {{128, 4, 0, 0}, {60, 2, 50, -30}, {200, 1, -100, 100}, {230, 1, 0, 0}, {-10, 1, 0, 0}};
    const std::pair<int, int> sizes[] = {{61, 43}, {200, 7}, {7, 200}, {1, 1}, {301, 37}};
    for (const auto& o : options)
        for (auto [w, h] : sizes) {
            gfx::Bitmap src(w, h, false);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    src.setPixel(x, y, gfx::argb(255, (x * 37) % 256, (y * 53) % 256, ((x + y) * 11) % 256));
            gfx::Bitmap expected = src.clone();
            BlurImage(expected, o.blur_amount, w * 0.007, w * 0.007);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    // The sharpness is the mask's alpha, held as a level.
                    const double a = gfx::roundLevel(TiltShift::sharpness(o, x, y, w, h) * 255) / 255.0;
                    const std::uint32_t p = src.pixel(x, y), q = expected.pixel(x, y);
                    auto mix = [a](int sl, int bl) { return gfx::roundLevel(bl + (sl - bl) * a); };
                    if (a > 0)
                        expected.setPixel(x, y, gfx::argb(255, mix(gfx::redOf(p), gfx::redOf(q)),
                                                          mix(gfx::greenOf(p), gfx::greenOf(q)),
                                                          mix(gfx::blueOf(p), gfx::blueOf(q))));
                }
            EXPECT_EQ(TiltShift(src, o, 2).bitmapData(), expected) << o.size << " " << w << "x" << h;
        }
}

TEST(Instant, BlackAndWhiteHardLight)
{
    // Hard light of a pixel with itself keeps black black and white white; the exclusion then
    // gives the colour and its complement.
    const auto out = Instant(row({0xFF000000, 0xFFFFFFFF}), 0x3E0010).takeBitmapData();
    EXPECT_EQ(rgb(out, 0), 0x3E0010u);
    const std::uint32_t c = rgb(out, 1);
    EXPECT_NEAR(red(out, 1), 255 - 0x3E, 1) << std::hex << c;
    EXPECT_NEAR(green(out, 1), 255, 1);
    EXPECT_NEAR(blue(out, 1), 255 - 0x10, 1);
}

TEST(HolgaArt, ShiftsOnAn800WideSource)
{
    // A single white column at x = 400 on black: the red-and-blue mix moves 15 left, the
    // blue-and-red mix 20 right; both keep the column white where it lands.
    gfx::Bitmap src(800, 2, false, 0xFF000000);
    for (int y = 0; y < 2; ++y)
        src.setPixel(400, y, 0xFFFFFFFF);
    const auto out = HolgaArt(src).takeBitmapData();
    // Hard light of white over black is white; of black over white it is black.
    EXPECT_EQ(rgb(out, 385), 0xFFFFFFu);
    EXPECT_EQ(rgb(out, 420), 0x000000u);
    EXPECT_EQ(rgb(out, 400), 0x000000u);
}

TEST(Vintage, PresetTwoIgnoresTheColours)
{
    const auto src = row({0xFF102030, 0xFF808080, 0xFFF0E0D0});
    EXPECT_EQ(Vintage(src, 0xFFFFFF, 0xFFFFFF, 2).bitmapData(), Vintage(src, 0x123456, 0xABCDEF, 2).bitmapData());
}

// The first preset written out step by step: the grey by blue, its two-colour tint, the detail
// enhanced, laid over the source at 0.6. The recipe takes shortcuts (the tint as a table of the
// blue level) that must give the very same bytes, opaque or not, on sizes that leave partial
// bands and strips, for several pairs of colours.
TEST(Vintage, PresetOneGivesTheBytesOfItsStepsWrittenOut)
{
    const struct {
        int w, h;
    } sizes[] = {{37, 23}, {64, 65}, {1, 1}, {300, 7}, {97, 130}};
    const std::uint32_t colours[][2] = {{0xFFFF9D, 0xC61689}, {0xBCFF6F, 0xAD3232}, {0x000000, 0xFFFFFF}};
    for (const auto& size : sizes)
        for (bool transparent : {false, true}) {
            gfx::Bitmap src(size.w, size.h, transparent);
            std::uint32_t seed = std::uint32_t(size.w * 977 + size.h);
            for (int y = 0; y < size.h; ++y)
                for (int x = 0; x < size.w; ++x) {
                    seed = seed * 1664525u + 1013904223u;
                    // Smooth gradients with noise, so the blur of the detail step has something to do.
                    const std::uint32_t noise = seed >> 26;
                    const std::uint32_t alpha = transparent ? (seed >> 8) & 0xFF : 0xFF;
                    src.setPixel(x, y, gfx::argb(int(alpha), int((x * 7 + noise) & 0xFF), int((y * 5 + noise) & 0xFF),
                                                 int((x * 3 + y * 2 + noise * 3) & 0xFF)));
                }
            for (const auto& c : colours) {
                const gfx::Bitmap grey = BlackWhiteAs(src, 2).takeBitmapData();
                const gfx::Bitmap tinted = DuoTone2(grey, c[0], c[1]).takeBitmapData();
                const gfx::Bitmap detailed = EnhanceDetail2(tinted, 1, 1.3).takeBitmapData();
                const gfx::Bitmap want = lay(src, detailed, gfx::BlendMode::Normal, 0.6);
                EXPECT_TRUE(Vintage(src, c[0], c[1], 1).bitmapData() == want)
                    << size.w << "x" << size.h << (transparent ? " transparent" : " opaque") << " colours " << std::hex
                    << c[0] << " " << c[1];
            }
        }
}

// The gradient-lit recipe written out as its stack on white and a vignette of a copy: laying the
// layers onto the opaque copy and darkening it in place give the same bytes, for both classes,
// opaque and transparent sources, on odd sizes.
TEST(GradFill, SameBytesAsItsStackOnWhite)
{
    for (auto [w, h] : {std::pair{37, 23}, std::pair{1, 1}, std::pair{300, 7}})
        for (bool transparent : {false, true}) {
            const gfx::Bitmap src = testpix::noise(w, h, transparent, std::uint32_t(w * 3 + h));
            auto written = [&](std::initializer_list<Stop> stops, gfx::BlendMode mode) {
                const gfx::Bitmap light = gradientRect(w, h, stops, -std::numbers::pi / 3.27);
                gfx::Bitmap contrasty = opaqueCopy(src);
                const gfx::Bitmap grey = BlackWhiteAs(contrasty, 3).takeBitmapData();
                curve(contrasty, "contrast");
                const gfx::Bitmap lit =
                    stack(w, h, {{&contrasty}, {&light, mode, 0.55}, {&grey, gfx::BlendMode::Overlay, 0.45}});
                return Vignette(lit, 20).takeBitmapData();
            };
            EXPECT_TRUE(GradFill(src, 0xE10019, 0x0C5420).bitmapData()
                        == written({{0xE10019, 0}, {0x0C5420, 255}}, gfx::BlendMode::Lighten))
                << w << "x" << h << (transparent ? " transparent" : " opaque");
            EXPECT_TRUE(GradFill3(src, 0x102030, 0xA0B0C0, 0xFF8800, gfx::BlendMode::Overlay).bitmapData()
                        == written({{0x102030, 0}, {0xA0B0C0, 128}, {0xFF8800, 255}}, gfx::BlendMode::Overlay))
                << "three stops, " << w << "x" << h << (transparent ? " transparent" : " opaque");
        }
}

// A stack whose bottom ply covers the white starts as its copy: the same bytes as laying every
// ply on white, and bottoms that do not cover (part transparent, half opacity, another mode,
// smaller) still go onto white.
TEST(Stack, SameBytesAsEveryPlyOnWhite)
{
    const int w = 37, h = 23;
    // An alpha channel that is full in every pixel: flagged transparent, opaque throughout.
    auto fullAlpha = [](gfx::Bitmap b) {
        b.setTransparent(true);
        return b;
    };
    const gfx::Bitmap top = testpix::noise(w, h, true, 7);
    const struct {
        gfx::Bitmap bottom;
        gfx::BlendMode mode;
        double opacity;
        const char* shows;
    } cases[] = {
        {testpix::noise(w, h, false, 1), gfx::BlendMode::Normal, 1, "opaque"},
        {fullAlpha(testpix::noise(w, h, false, 2)), gfx::BlendMode::Normal, 1, "an alpha channel full throughout"},
        {testpix::noise(w, h, true, 3), gfx::BlendMode::Normal, 1, "part transparent"},
        {testpix::noise(w, h, false, 4), gfx::BlendMode::Normal, 0.5, "half opacity"},
        {testpix::noise(w, h, false, 5), gfx::BlendMode::Multiply, 1, "multiplied"},
        {testpix::noise(w - 5, h - 2, false, 6), gfx::BlendMode::Layer, 1, "smaller"},
    };
    for (const auto& c : cases) {
        gfx::Bitmap want(w, h, false, 0xFFFFFFFF);
        gfx::blend(want, c.bottom, c.mode, c.opacity);
        gfx::blend(want, top, gfx::BlendMode::Overlay, 0.4);
        EXPECT_TRUE(stack(w, h, {{&c.bottom, c.mode, c.opacity}, {&top, gfx::BlendMode::Overlay, 0.4}}) == want) << c.shows;
    }
}

TEST(CrossProcess, CurvesByPresetAndContrast)
{
    const auto src = row({0xFF204080, 0xFFC0A060, 0xFFFFFFFF});
    auto expected = [&](std::initializer_list<const char*> keys) {
        gfx::Bitmap b = src.clone();
        for (const char* k : keys)
            curve(b, k);
        return b;
    };
    EXPECT_EQ(CrossProcess(src, 1, false).bitmapData(), expected({"crossProc"}));
    EXPECT_EQ(CrossProcess(src, 2).bitmapData(), expected({"contrast", "crossProc2"}));
    EXPECT_EQ(CrossProcess(src, 7).bitmapData(), expected({"contrast", "crossProc2"}));
}

TEST(Cyanotype, TextureCoversAnySourceExactly)
{
    for (bool thumb : {false, true}) {
        const auto out = Cyanotype(testpix::solid(77, 13, 0x808080), 1, thumb).takeBitmapData();
        ASSERT_EQ(out.width(), 77);
        ASSERT_EQ(out.height(), 13);
        // Blue paper shows through mid-grey in every corner: no white uncovered edge.
        for (auto [x, y] : {std::pair{0, 0}, {76, 0}, {0, 12}, {76, 12}})
            EXPECT_GT(blue(out, x, y), red(out, x, y) + 30) << thumb << " at " << x << "," << y;
    }
}

TEST(Textures, EveryNamedTextureIsEmbeddedAndFitsItsBox)
{
    const char* names[] = {"cyanotype", "viewfinder1", "viewfinder2", "viewfinder3", "viewfinder4", "viewfinder6",
                           "viewfinder8", "viewfinder9", "oldies1", "oldies5", "oldies6", "oldies7", "oldies8",
                           "pinhole", "grunge1", "grunge6"};
    for (const char* n : names)
        for (const char* suffix : {".jpg", "_thumb.jpg"}) {
            const std::string file = std::string(n) + suffix;
            EXPECT_GT(loadTexture(file).width(), 1) << file;
            const auto fitted = textureFit(file, 2560, 1920);
            EXPECT_EQ(fitted.width(), 2560);
            EXPECT_EQ(fitted.height(), 1920);
        }
    EXPECT_GT(loadTexture("halftone.png").width(), 1);
    EXPECT_EQ(loadTexture("nothing.jpg").width(), 1) << "a missing texture stands as white";
}

TEST(Textures, HardLightTexturesAreMidGreyOnAverage)
{
    for (const char* n : {"viewfinder3.jpg", "viewfinder9.jpg"}) {
        const auto t = loadTexture(n);
        // The middle quarter, away from the frame marks and the dark edges.
        double sum = 0;
        int count = 0;
        for (int y = t.height() * 3 / 8; y < t.height() * 5 / 8; ++y)
            for (int x = t.width() * 3 / 8; x < t.width() * 5 / 8; ++x, ++count)
                sum += green(t, x, y);
        EXPECT_NEAR(sum / count, 128, 6) << n;
    }
}

TEST(PopArt, ThresholdMosaicTilesInOrder)
{
    // A flat light source (mean above 127) thresholds white: each tile is its light colour.
    const auto out = PopArt(testpix::solid(70, 70, 0xE0E0E0), "popArt1", 70, 70).takeBitmapData();
    ASSERT_EQ(out.width(), 70);
    ASSERT_EQ(out.height(), 70);
    EXPECT_EQ(rgb(out, 10, 10), 0x00CE00u);
    EXPECT_EQ(rgb(out, 60, 10), 0x00E6FFu);
    EXPECT_EQ(rgb(out, 10, 60), 0xFFF700u);
    EXPECT_EQ(rgb(out, 60, 60), 0xFF598Eu);
    // A dark source thresholds black in every tile.
    EXPECT_EQ(rgb(PopArt(testpix::solid(70, 70, 0x202020), "popArt1", 70, 70).bitmapData(), 60, 60), 0u);
}

TEST(PopArt, MosaicsKeepTheSourceSize)
{
    struct Case {
        int w, h, bw, bh;
    } cases[] = {{101, 77, 101, 77}, {100, 80, 100, 80}, {70, 70, 70, 70}, {30, 20, 70, 70}, {1, 1, 1, 1},
                 {61, 43, 1, 1}, {61, 43, 0, 0}, {3, 301, 70, 70}};
    for (const Case& c : cases)
        for (const char* id : {"popArt1", "popArt2"}) {
            const auto out = PopArt(testpix::solid(c.w, c.h, 0xE0E0E0), id, c.bw, c.bh).takeBitmapData();
            EXPECT_EQ(out.width(), c.w) << id << " " << c.w << "x" << c.h;
            EXPECT_EQ(out.height(), c.h) << id << " " << c.w << "x" << c.h;
        }
    // A source no larger than half the box is tiled at its own size; that mosaic, twice the
    // source, is fitted back to the source so that all four tiles stay in the picture.
    const auto small = PopArt(testpix::solid(30, 20, 0xE0E0E0), "popArt1", 70, 70).takeBitmapData();
    EXPECT_EQ(rgb(small, 7, 5), 0x00CE00u);
    EXPECT_EQ(rgb(small, 22, 5), 0x00E6FFu);
    EXPECT_EQ(rgb(small, 7, 15), 0xFFF700u);
    EXPECT_EQ(rgb(small, 22, 15), 0xFF598Eu);
}

TEST(PopArt, PostersAreGradientsOverAThreshold)
{
    // White thresholds to white; screen of the gradient over white stays white, overlay keeps it.
    const auto white = testpix::solid(20, 20, 0xFFFFFF), black = testpix::solid(20, 20, 0x000000);
    EXPECT_EQ(rgb(PopArt(white, "popArt4").bitmapData(), 10, 10), 0xFFFFFFu);
    // Screen over black shows the gradient itself: the top row is the last colour, the bottom
    // row near the first, the middle red.
    const auto screened = PopArt(black, "popArt4").takeBitmapData();
    EXPECT_EQ(rgb(screened, 10, 0), 0xFFFC00u);
    EXPECT_GT(blue(screened, 10, 19), 150);
    EXPECT_GE(red(screened, 10, 10), 250);
    EXPECT_LE(blue(screened, 10, 10), 2);
    // Overlay keyed on black stays black.
    EXPECT_EQ(rgb(PopArt(black, "popArt8").bitmapData(), 10, 10), 0u);
}

TEST(Recipes, UnknownPresetIsACopyOfTheSource)
{
    const auto src = row({0xFF102030, 0xFF405060});
    EXPECT_EQ(PopArt(src, "popArt3").bitmapData(), src);
    EXPECT_EQ(Vintage(src, 0, 0, 9).bitmapData(), src);
}

TEST(Recipes, EveryClassSaysSoWhenItHasNoSuchPreset)
{
    const auto src = row({0xFF102030, 0xFF405060, 0xFFF0E0D0});
    struct Case {
        const char* name;
        std::function<gfx::Bitmap()> run;
    } cases[] = {
        {"Instant", [&] { return Instant(src, 0x070142, 2).takeBitmapData(); }},
        {"Cyanotype", [&] { return Cyanotype(src, 2).takeBitmapData(); }},
        {"Vintage", [&] { return Vintage(src, 0xFFFF9D, 0xC61689, 3).takeBitmapData(); }},
        {"CoolingFilter", [&] { return CoolingFilter(src, 2).takeBitmapData(); }},
        {"HolgaArt", [&] { return HolgaArt(src, 0).takeBitmapData(); }},
        {"Silver", [&] { return Silver(src, 3).takeBitmapData(); }},
        {"TiltShift", [&] { return TiltShift(src, TiltShiftOptions{128, 4, 0, 0}, 1).takeBitmapData(); }},
        {"ViewFinder", [&] { return ViewFinder(src, "viewFinder5", gfx::BlendMode::Multiply, 1, false).takeBitmapData(); }},
        {"LOMOART", [&] { return LOMOART(src, 2).takeBitmapData(); }},
        {"PINHOLE", [&] { return PINHOLE(src, 1).takeBitmapData(); }},
        {"Oldies", [&] { return Oldies(src, 9).takeBitmapData(); }},
        {"Oldies", [&] { return Oldies(src, 0, true).takeBitmapData(); }},
        {"Grungy", [&] { return Grungy(src, 3).takeBitmapData(); }},
        {"PopArt", [&] { return PopArt(src, "popart1", 70, 70).takeBitmapData(); }},
    };
    for (const Case& c : cases) {
        testsupport::DebugMessages log;
        const gfx::Bitmap out = c.run();
        EXPECT_EQ(out, src) << c.name;
        EXPECT_TRUE(log.contains(QString::fromUtf8(c.name))) << c.name << " says nothing";
    }
}

TEST(RecipeSteps, LevelTablesGiveThePictureOfTheStepsThemselves)
{
    // Every level of every channel, a half-transparent pixel and a clear one.
    gfx::Bitmap src(64, 13, true);
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 64; ++x)
            src.setPixel(x, y, gfx::argb(255, (x * 4 + y) % 256, (x * 7 + y * 19) % 256, (255 - x * 3 - y * 5 + 512) % 256));
    src.setPixel(3, 3, 0x80FF2040);
    src.setPixel(4, 3, 0x00000000);
    const LevelSteps steps = [](const gfx::Bitmap& s) {
        gfx::Bitmap c = lay(s, s, gfx::BlendMode::HardLight);
        curve(c, "crossProc");
        return lay(c, ZdImage::solid(s.width(), s.height(), 0x9B1DEAu), gfx::BlendMode::Overlay, 0.5);
    };
    EXPECT_EQ(mapLevels(src, steps), steps(src));
    gfx::Bitmap allOpaque = src.clone();
    allOpaque.setPixel(3, 3, 0xFFFF2040);
    allOpaque.setPixel(4, 3, 0xFF000000);
    EXPECT_EQ(mapLevels(allOpaque, steps), steps(allOpaque)) << "an alpha channel that is full throughout";
    gfx::Bitmap inPlace = src.clone();
    mapLevelsInPlace(inPlace, steps);
    EXPECT_EQ(inPlace, steps(src));
    // Driven by one channel: the grey by red, whatever the pixel's alpha.
    const gfx::Bitmap byRed = BlackWhiteAs(src, 0).takeBitmapData();
    EXPECT_EQ(mapLevelsOfChannel(src, 16, steps), steps(byRed));
    const gfx::Bitmap byBlue = BlackWhiteAs(src, 2).takeBitmapData();
    EXPECT_EQ(mapLevelsOfChannel(src, 0, steps), steps(byBlue));
    const gfx::Bitmap byGreen = BlackWhiteAs(src, 1).takeBitmapData();
    EXPECT_EQ(mapLevelsOfChannel(src, 8, steps), steps(byGreen));
}

TEST(RecipeSteps, LayingOntoAnOwnedBottomIsTheSameAsLayingOverIt)
{
    gfx::Bitmap bottom(9, 5, false), top(9, 5, true);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 9; ++x) {
            bottom.setPixel(x, y, gfx::argb(255, x * 28, y * 60, 200 - x * 20));
            top.setPixel(x, y, gfx::argb(x * 30, 255 - y * 50, x * 9, 77));
        }
    for (gfx::BlendMode mode : {gfx::BlendMode::Normal, gfx::BlendMode::Multiply, gfx::BlendMode::HardLight,
                                gfx::BlendMode::Overlay, gfx::BlendMode::Subtract}) {
        const gfx::Bitmap expected = lay(bottom, top, mode, 0.65);
        EXPECT_EQ(layOnto(bottom.clone(), top, mode, 0.65), expected) << int(mode);
    }
    // A transparent bottom is first laid on white, as over it.
    gfx::Bitmap clear(9, 5, true, 0x40102030);
    EXPECT_EQ(layOnto(clear.clone(), top, gfx::BlendMode::Screen), lay(clear, top, gfx::BlendMode::Screen));
}

TEST(Textures, AFittedTextureCoversTheWholeBoxAtAnyRatio)
{
    // A 77-pixel texture fitted to 2560 must reach the last column and row: no white sliver of
    // the background where a truncated size would stop short.
    const gfx::Bitmap black = testpix::solid(77, 77, 0x000000);
    struct Box {
        int w, h;
    } boxes[] = {{2560, 3}, {3, 1920}, {2560, 1920}, {1, 1}, {140, 140}, {76, 78}};
    for (const Box& b : boxes) {
        const gfx::Bitmap fitted = fitTexture(black, b.w, b.h);
        ASSERT_EQ(fitted.width(), b.w);
        ASSERT_EQ(fitted.height(), b.h);
        int lit = 0;
        for (int y = 0; y < b.h; ++y)
            for (int x = 0; x < b.w; ++x)
                lit += rgb(fitted, x, y) != 0;
        EXPECT_EQ(lit, 0) << b.w << "x" << b.h;
    }
    // The texture's corners sit on the box's corners.
    gfx::Bitmap marked = testpix::solid(77, 13, 0x808080);
    marked.setPixel(0, 0, 0xFFFF0000);
    marked.setPixel(76, 12, 0xFF0000FF);
    const gfx::Bitmap big = fitTexture(marked, 2560, 1920);
    EXPECT_GT(red(big, 0, 0), 200);
    EXPECT_GT(blue(big, 2559, 1919), 200);
}

TEST(Filters, NeutralSettingsLeaveThePicture)
{
    gfx::Bitmap src(40, 30, false);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            src.setPixel(x, y, gfx::argb(255, x * 6, y * 8, 128));
    EXPECT_EQ(Vignette(src, 0).bitmapData(), src);
    EXPECT_EQ(EnhanceDetail2(src, 0).bitmapData(), src);
    EXPECT_EQ(ZandrelDropShadowFilter(src, 0, 0, 0, true, 10, 1, 0).bitmapData(), src);
    // The vignette darkens the corners and leaves the middle.
    const auto v = Vignette(src, 20).takeBitmapData();
    EXPECT_EQ(v.pixel(20, 15), src.pixel(20, 15));
    EXPECT_LT(green(v, 39, 29), green(src, 39, 29));
}
