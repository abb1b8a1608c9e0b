#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "gfx/PixelMath.h"
#include "imaging/DuoTone2.h"
#include "imaging/DuoToneGrey.h"
#include "imaging/OpaqueCopy.h"

using namespace ZdImage;

// Every colour, in runs of a length that leaves a tail: the sums that land on a half (one colour
// in ten) are where a different order of operations would show.
TEST(DuoToneGrey, EveryColourGivesThePlainGrey)
{
    constexpr int kRun = 4099;
    std::vector<std::uint32_t> pixels(kRun);
    std::vector<std::uint8_t> got(kRun), want(kRun);
    for (std::uint32_t first = 0; first < (1u << 24); first += kRun) {
        const int n = int(std::min<std::uint32_t>(kRun, (1u << 24) - first));
        for (int i = 0; i < n; ++i)
            pixels[std::size_t(i)] = (first + std::uint32_t(i)) | (std::uint32_t(i) << 24); // alpha plays no part
        duoToneGreys(pixels.data(), n, got.data());
        duoToneGreysPlain(pixels.data(), n, want.data());
        ASSERT_TRUE(std::equal(got.begin(), got.begin() + n, want.begin())) << "colours from " << std::hex << first;
    }
}

// The tint written out per pixel on sizes off the vector width, opaque and transparent sources.
TEST(DuoTone2, EveryPixelByTheRule)
{
    for (auto [w, h] : {std::pair{37, 23}, std::pair{1, 1}, std::pair{300, 7}, std::pair{64, 65}})
        for (bool transparent : {false, true}) {
            gfx::Bitmap src(w, h, transparent);
            std::uint32_t seed = std::uint32_t(w * 7 + h);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    seed = seed * 1664525u + 1013904223u;
                    src.setPixel(x, y, transparent ? seed : seed | 0xFF000000u);
                }
            const std::uint32_t light = 0xB4F09B, shadow = 0xAD3232;
            const gfx::Bitmap out = DuoTone2(src, light, shadow).takeBitmapData();
            // A transparent source is tinted as drawn over white.
            const gfx::Bitmap base = opaqueCopy(src);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const std::uint32_t s = base.pixel(x, y);
                    const int grey = gfx::roundLevel(0.3 * gfx::redOf(s) + 0.6 * gfx::greenOf(s) + 0.1 * gfx::blueOf(s));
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
