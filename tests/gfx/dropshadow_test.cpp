/*
 * Compares dropShadow byte for byte with a slow reference that makes the same picture in plain
 * loops. The reference moves the source's alpha into a mask, blurs that mask, turns each level
 * into a shadow pixel and blends row by row. The test crosses picture sizes, filter settings,
 * inner and outer shadows, and opaque and transparent sources and results, and runs dropShadow
 * both into a separate bitmap and onto its own source. The reference itself calls
 * boxBlurPlaneWhole and blendRow, so those two are taken as given here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "gfx/Blend.h"
#include "gfx/BoxBlur.h"
#include "gfx/DropShadow.h"
#include "gfx/PixelMath.h"

using namespace gfx;

namespace {

// The shadow written out: the moved alpha read pixel by pixel, the whole plane blurred, and every
// row blended whole.
Bitmap plainDropShadow(const Bitmap& src, const DropShadowFilter& f, bool opaqueResult)
{
    const int W = src.width(), H = src.height();
    const double rad = f.angle * std::numbers::pi / 180;
    // Floor after adding a half rounds negative moves correctly too: distance 4 at 200 degrees
    // gives -3.76 + 0.5 = -3.26, floored to -4, where a plain cast would stop at -3.
    const int dx = int(std::floor(f.distance * std::cos(rad) + 0.5));
    const int dy = int(std::floor(f.distance * std::sin(rad) + 0.5));
    // The level of everything past the border. An inner shadow uses inverted alpha, so the empty
    // outside counts as 255, and an outer one sees 0. The blur gets the same value, so moved-in
    // and blurred-in samples agree.
    const int outside = f.inner ? 255 : 0;
    std::vector<std::uint8_t> mask(std::size_t(W) * H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // Reading from x - dx shifts the shadow by +dx. The test for beyond comes first so
            // that pixel() is not called with coordinates outside the picture.
            const int sx = x - dx, sy = y - dy;
            const bool beyond = sx < 0 || sy < 0 || sx >= W || sy >= H;
            const int a = beyond ? 0 : alphaOf(src.pixel(sx, sy));
            mask[std::size_t(y) * W + x] = std::uint8_t(beyond ? outside : f.inner ? 255 - a : a);
        }
    boxBlurPlaneWhole(mask.data(), W, H, f.blurX, f.blurY, wholePasses(f.passes), std::uint8_t(outside));
    Bitmap out(W, H, !opaqueResult, 0);
    const std::uint32_t force = opaqueResult ? 0xFF000000u : 0;
    std::vector<std::uint32_t> shadow(static_cast<std::size_t>(W)), mixed(static_cast<std::size_t>(W));
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            const double level = mask[std::size_t(y) * W + x] / 255.0;
            // Strength is held to 1 before alpha scales it, so a strong shadow saturates at alpha.
            // With strength 1.5 and alpha 0.6, level 100 gives 90, while level 200 reaches 1.18,
            // is held to 1 and gives 153.
            const int cover = roundLevel(std::min(1.0, level * std::max(0.0, f.strength)) * std::clamp(f.alpha, 0.0, 1.0) * 255);
            shadow[std::size_t(x)] = (f.color & 0xFFFFFFu) | std::uint32_t(cover) << 24;
            mixed[std::size_t(x)] = src.pixel(x, y) | (f.inner ? 0xFF000000u : 0);
        }
        // An inner shadow is blended over the source made opaque, then the source's own alpha is
        // put back, so the shadow stays inside the shape. For an outer one the roles swap: the
        // shadow row is the destination and the source is blended on top of it.
        if (f.inner) {
            blendRow(mixed.data(), shadow.data(), W, BlendMode::Normal, 1.0, true);
            for (int x = 0; x < W; ++x)
                out.setPixel(x, y, (mixed[std::size_t(x)] & 0xFFFFFFu) | (src.pixel(x, y) & 0xFF000000u) | force);
        } else {
            blendRow(shadow.data(), mixed.data(), W, BlendMode::Normal, 1.0, false);
            for (int x = 0; x < W; ++x)
                out.setPixel(x, y, shadow[std::size_t(x)] | force);
        }
    }
    return out;
}

Bitmap speckled(int w, int h, bool opaque)
{
    Bitmap b(w, h, !opaque, 0);
    // Seeding from the size gives the same picture on each run, so a mismatch can be reproduced.
    std::uint32_t s = std::uint32_t(w * 17 + h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            s = s * 1664525u + 1013904223u;
            // Transparent pictures get clear, solid and part-covered stretches.
            const std::uint32_t alpha = opaque ? 255 : (x / 5 + y / 3) % 3 == 0 ? 0 : (x / 5 + y / 3) % 3 == 1 ? 255 : s >> 24;
            b.setPixel(x, y, (s & 0xFFFFFFu) | alpha << 24);
        }
    return b;
}

} // namespace

// Mask rows built by spans and the inner shadow blended only where it covers, against the shadow
// written out: odd sizes, moves within and beyond the picture in every direction, no blur to a
// blur wider than the picture, inner and outer, opaque and transparent sources and results, and
// the source as its own destination.
TEST(DropShadow, SameBytesAsTheShadowWrittenOut)
{
    const std::pair<int, int> sizes[] = {{37, 23}, {64, 65}, {1, 1}, {300, 7}};
    struct Setting {
        double distance, angle, blur, passes, strength, alpha;
    };
    // Distance 100 at 30 degrees moves 87 right and 50 down, past the border of all four sizes, so
    // that mask holds nothing but the outside level.
    const Setting settings[] = {{0, 45, 0, 1, 1, 1},    {4, 45, 3.5, 3, 1.5, 1},  {4, 200, 20, 2, 1, 0.7},
                                {2, 90, 2, 1, 3, 1},    {100, 30, 6, 2, 1, 1},    {7, -100, 1.5, 10, 1.4, 0.5}};
    for (auto [w, h] : sizes)
        for (bool opaque : {true, false}) {
            const Bitmap src = speckled(w, h, opaque);
            for (const Setting& s : settings)
                for (bool inner : {true, false})
                    for (bool opaqueResult : {true, false}) {
                        DropShadowFilter f;
                        f.distance = s.distance;
                        f.angle = s.angle;
                        f.blurX = s.blur;
                        // Unequal boxes make a mix-up of the two axes visible.
                        f.blurY = s.blur * 0.7;
                        f.passes = s.passes;
                        f.strength = s.strength;
                        f.alpha = s.alpha;
                        f.color = 0x3366CC;
                        f.inner = inner;
                        const Bitmap want = plainDropShadow(src, f, opaqueResult);
                        // dropShadow takes no flag for the result; the destination's own
                        // transparency tells it.
                        Bitmap got(w, h, !opaqueResult, 0);
                        dropShadow(src, got, f);
                        EXPECT_TRUE(got == want) << w << "x" << h << (opaque ? " opaque" : " transparent")
                                                 << (inner ? " inner" : " outer") << " distance " << s.distance
                                                 << " angle " << s.angle << " blur " << s.blur;
                        // A clone, because src is read again by the combinations that follow. Its
                        // transparency has to be set before the call, as it is source and
                        // destination at once.
                        Bitmap self = src.clone();
                        self.setTransparent(!opaqueResult);
                        dropShadow(self, self, f);
                        EXPECT_TRUE(self == want) << "in place, " << w << "x" << h << " distance " << s.distance;
                    }
        }
}
