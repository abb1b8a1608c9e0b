#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "gfx/ColorMatrixFilter.h"
#include "gfx/PixelMath.h"
#include "imaging/DuoTone2.h"
#include "imaging/DuoToneGrey.h"
#include "imaging/OpaqueCopy.h"
#include "tests/support/Pixels.h"

using namespace ZdImage;

// Every colour: the grey is the level the graphics layer's colour-matrix filter gives, also where
// the sum lies on a half level (one colour in ten), where double precision rounds otherwise.
TEST(DuoToneGrey, EveryColourGivesTheFiltersGrey)
{
    constexpr int kRun = 4099;
    gfx::Bitmap run(kRun, 1), seen(kRun, 1);
    std::vector<std::uint8_t> got(kRun);
    for (std::uint32_t first = 0; first < (1u << 24); first += kRun) {
        const int n = int(std::min<std::uint32_t>(kRun, (1u << 24) - first));
        for (int i = 0; i < kRun; ++i)
            run.setPixel(i, 0, ((first + std::uint32_t(i)) & 0xFFFFFFu) | (std::uint32_t(i) << 24)); // alpha plays no part
        gfx::colorMatrix(run, seen, duoToneGreyMatrix());
        duoToneGreys(run.data(), n, got.data());
        for (int i = 0; i < n; ++i)
            ASSERT_EQ(got[std::size_t(i)], gfx::redOf(seen.pixel(i, 0))) << "colour " << std::hex << first + std::uint32_t(i);
    }
    // 0.3 x 142 + 0.6 x 228 + 0.1 x 11 is 180.5: the filter gives 181.
    const std::uint32_t onHalf = 0xFF8EE40Bu;
    std::uint8_t grey = 0;
    duoToneGreys(&onHalf, 1, &grey);
    EXPECT_EQ(grey, 181);
    gfx::Bitmap one(1, 1, false, onHalf);
    EXPECT_EQ(DuoTone2(one, 0xFFFFFF, 0x000000).takeBitmapData().pixel(0, 0), 0xFFB5B5B5u);
}

// The tint written out per pixel on sizes off the vector width, opaque and transparent sources.
TEST(DuoTone2, EveryPixelByTheRule)
{
    for (auto [w, h] : {std::pair{37, 23}, std::pair{1, 1}, std::pair{300, 7}, std::pair{64, 65}})
        for (bool transparent : {false, true}) {
            const gfx::Bitmap src = testpix::noise(w, h, transparent, std::uint32_t(w * 7 + h));
            const std::uint32_t light = 0xB4F09B, shadow = 0xAD3232;
            const gfx::Bitmap out = DuoTone2(src, light, shadow).takeBitmapData();
            // A transparent source is tinted as drawn over white.
            const gfx::Bitmap base = opaqueCopy(src);
            gfx::Bitmap greyed(w, h);
            gfx::colorMatrix(base, greyed, duoToneGreyMatrix());
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const std::uint32_t s = base.pixel(x, y);
                    const int grey = int(gfx::redOf(greyed.pixel(x, y)));
                    std::uint32_t want = 0xFF000000u;
                    for (int shift : {16, 8, 0}) {
                        const int v = int((s >> shift) & 0xFF);
                        const int lc = int((light >> shift) & 0xFF), sc = int((shadow >> shift) & 0xFF);
                        const int level = gfx::roundLevel(grey * lc / 255.0) + gfx::roundLevel((255 - v) * sc / 255.0);
                        want |= std::uint32_t(std::min(255, level)) << shift;
                    }
                    ASSERT_EQ(out.pixel(x, y), want) << w << "x" << h << " at " << x << "," << y;
                }
        }
}
