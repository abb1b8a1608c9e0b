#include <gtest/gtest.h>

#include <functional>

#include "effects/BWCooler.h"
#include "effects/BWWarmer.h"
#include "effects/CallEffects.h"
#include "effects/CoolingFilter.h"
#include "effects/GlowingBW.h"
#include "effects/GrittyHDR.h"
#include "effects/HighContrastBW.h"
#include "effects/HolgaArt.h"
#include "effects/Instant.h"
#include "effects/LOMOART.h"
#include "effects/Orton.h"
#include "effects/PopArt.h"
#include "effects/Retro.h"
#include "effects/Sepia.h"
#include "effects/Silver.h"
#include "effects/ViewFinder.h"
#include "effects/Vintage.h"
#include "effects/VioletFilter.h"
#include "effects/WarmingFilter.h"
#include "platform/ManualScheduler.h"
#include "tests/support/Pixels.h"

using namespace ZdImage;

namespace {

// A level that falls on a half and so rests on the graphics layer's own rounding: not checked.
constexpr std::uint32_t kHalf = 0xFFFFFFFFu;

} // namespace

// A flat colour through each recipe that works level by level (and through the blurs, details and
// vignettes that leave the middle of a flat picture alone), worked out by hand from the recipe's
// steps: the curves' levels, l + (B(l, u) - l) x opacity rounded half up for every layer, the
// luminance and sepia weights. A step in the wrong order, a layer above instead of below, a grey
// taken from the wrong channel or a wrong constant shows as a level off.
TEST(FlatColours, EachLevelRecipeGivesTheLevelsOfItsSteps)
{
    const std::uint32_t colours[6] = {0x000000, 0xFFFFFF, 0x3C8CD2, 0xC85014, 0x10A060, 0x7B2E9A};
    struct Case {
        const char* name;
        std::function<gfx::Bitmap(const gfx::Bitmap&)> run;
        std::uint32_t want[6];
    } cases[] = {
        {"Cooling", [](const gfx::Bitmap& s) { return CoolingFilter(s).takeBitmapData(); },
         {0x000000, 0xFFFFFF, kHalf, kHalf, 0x089990, kHalf}},
        {"Violet", [](const gfx::Bitmap& s) { return VioletFilter(s).takeBitmapData(); },
         {0x000000, 0xFFFFFF, 0x4260E5, 0xCE311C, 0x127B88, 0x881CC4}},
        {"Warming", [](const gfx::Bitmap& s) { return WarmingFilter(s).takeBitmapData(); },
         {0x000000, 0xFFFFFF, kHalf, 0xDF530A, 0x17A430, kHalf}},
        {"Sepia", [](const gfx::Bitmap& s) { return Sepia(s).takeBitmapData(); },
         {0x000000, 0xFFFFFF, 0x9D743B, 0x916B37, 0x8F6936, 0x664C27}},
        {"B&W Warmer", [](const gfx::Bitmap& s) { return BWWarmer(s).takeBitmapData(); },
         {0x000000, 0xFFFFFF, 0x2F1C1C, 0xDBE7E7, 0x040202, 0x827777}},
        {"B&W Cooler", [](const gfx::Bitmap& s) { return BWCooler(s).takeBitmapData(); },
         {0x000000, 0xFFFFFF, 0x141C2B, 0xDFE7F2, 0x010203, 0x5B77A2}},
        {"HolgaArt", [](const gfx::Bitmap& s) { return HolgaArt(s).takeBitmapData(); },
         {0x000000, 0xFFFFFF, 0x63BABA, 0x9A1F1F, 0x0C0C0C, 0x959696}},
        {"Instant 3", [](const gfx::Bitmap& s) { return Instant(s, 0x3E0010).takeBitmapData(); },
         {0x3E0010, 0xC1FFEF, 0x4C97E1, 0xB43212, 0x3FB84E, 0x7B11A9}},
        {"Vintage 3", [](const gfx::Bitmap& s) { return Retro(s).takeBitmapData(); },
         {0x000000, 0xFFFFFF, 0x2A9C95, 0xF2350E, 0x07BA2F, 0x68113A}},
        {"Vintage 2", [](const gfx::Bitmap& s) { return Vintage(s, 0xFFFFFF, 0xFFFFFF, 2).takeBitmapData(); },
         {0x3E1763, 0xFFFFFF, 0x51B2FA, 0xF5376B, 0x43D192, 0xAA1FDC}},
        {"LomoArt", [](const gfx::Bitmap& s) { return LOMOART(s).takeBitmapData(); },
         {0x000000, 0xFFFFFF, 0x1BA2D2, 0xF82814, 0x03C860, 0x89099A}},
        {"Gritty HDR", [](const gfx::Bitmap& s) { return GrittyHDR(s).takeBitmapData(); },
         {0x000000, 0xFFFFFF, kHalf, kHalf, kHalf, 0x7F439C}},
        {"B&W Dramatic", [](const gfx::Bitmap& s) { return HighContrastBW(s).takeBitmapData(); },
         {0x000000, 0xFEFEFE, 0x3C3C3C, 0xC7C7C7, 0x101010, 0x7B7B7B}},
        {"Orton", [](const gfx::Bitmap& s) { return Orton(s).takeBitmapData(); },
         {0x000000, 0xFFFFFF, 0x2CA2EF, 0xE84706, 0x04BE5F, 0x891CB5}},
        {"Glowing B&W", [](const gfx::Bitmap& s) { return GlowingBW(s).takeBitmapData(); },
         {0x000000, 0xFFFFFF, 0x1C1C1C, 0xE7E7E7, 0x020202, 0x777777}},
        {"Old Photo 7", [](const gfx::Bitmap& s) { return Silver(s, 1).takeBitmapData(); },
         {0x312F2B, 0xDAD7CB, 0x908B7D, 0x888476, kHalf, 0x68655A}},
    };
    for (const Case& c : cases)
        for (int i = 0; i < 6; ++i) {
            if (c.want[i] == kHalf)
                continue;
            const gfx::Bitmap out = c.run(testpix::solid(61, 41, colours[i]));
            ASSERT_EQ(out.width(), 61) << c.name;
            ASSERT_EQ(out.height(), 41) << c.name;
            EXPECT_EQ(testpix::rgb(out, 30, 20), c.want[i])
                << c.name << " of " << std::hex << colours[i] << " gives " << testpix::rgb(out, 30, 20);
        }
}

// The two mosaics of a flat light photo hold no white pixel wherever the box stands against the
// source: the tiles always reach the picture's right and bottom edges (a mosaic one pixel short
// of the source used to be copied in as it was, leaving a white column and row).
TEST(PopArtMosaic, TilesReachEveryEdgeOfThePicture)
{
    struct Case {
        int w, h, bw, bh;
    } cases[] = {{71, 71, 70, 70}, {71, 52, 70, 70}, {141, 141, 140, 140}, {70, 70, 70, 70},
                 {69, 69, 70, 70}, {101, 77, 101, 77}, {37, 23, 37, 23}, {3, 2, 2, 2}};
    for (const Case& c : cases)
        for (const char* id : {"popArt1", "popArt2"}) {
            const gfx::Bitmap out =
                PopArt(testpix::solid(c.w, c.h, 0xE0E0E0), id, c.bw, c.bh).takeBitmapData();
            ASSERT_EQ(out.width(), c.w) << id;
            ASSERT_EQ(out.height(), c.h) << id;
            int white = 0;
            for (int y = 0; y < c.h; ++y)
                for (int x = 0; x < c.w; ++x)
                    white += testpix::rgb(out, x, y) == 0xFFFFFF;
            EXPECT_EQ(white, 0) << id << " " << c.w << "x" << c.h << " in a box of " << c.bw << "x" << c.bh;
        }
}

// The dispatcher builds each viewfinder with its row's own blend mode at opacity 1 and the run's
// thumbnail flag; the mode is what sets the rows apart, so a row run in another mode would differ.
TEST(ViewFinderRows, RunInTheRowsBlendModeAtFullOpacity)
{
    platform::ManualScheduler scheduler;
    CallEffects effects(scheduler);
    gfx::Bitmap src(37, 23, false);
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 37; ++x)
            src.setPixel(x, y, gfx::argb(255, x * 7, y * 11, (x * y * 5) % 256));
    int rows = 0;
    for (const EffectRowPtr& row : effects.effectArr) {
        if (!row->id.startsWith(QStringLiteral("viewFinder")))
            continue;
        ++rows;
        ASSERT_TRUE(row->blendMode.has_value()) << row->id.toStdString();
        const std::string id = row->id.toStdString();
        for (bool thumb : {false, true}) {
            effects.doCall(row->id, thumb, &src, 70, 70);
            const gfx::Bitmap out = effects.takeEffectedBitmapData();
            EXPECT_EQ(out, ViewFinder(src, id, *row->blendMode, 1, thumb).bitmapData()) << id << " thumb " << thumb;
            EXPECT_NE(out, ViewFinder(src, id, gfx::BlendMode::Normal, 1, thumb).bitmapData()) << id;
        }
    }
    EXPECT_EQ(rows, 7);
}
