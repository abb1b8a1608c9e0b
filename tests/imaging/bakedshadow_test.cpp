#include <gtest/gtest.h>

#include <cstdint>

#include "gfx/Blend.h"
#include "gfx/DropShadow.h"
#include "imaging/ZandrelDropShadowFilter.h"
#include "tests/support/Pixels.h"

using namespace ZdImage;

// The baked shadow of an opaque source skips the transparent layer and its blend onto white: the
// same bytes as going through them, for inner and outer shadows, opaque and transparent sources.
TEST(ZandrelDropShadowFilter, SameBytesAsTheShadowLaidOnWhite)
{
    for (auto [w, h] : {std::pair{37, 23}, std::pair{1, 1}, std::pair{300, 7}})
        for (bool opaque : {true, false}) {
            const gfx::Bitmap src = testpix::noise(w, h, !opaque, std::uint32_t(w + h));
            for (bool inner : {true, false}) {
                const double blur = w / 10.0, quality = 3, strength = 1.5, distance = 4;
                gfx::DropShadowFilter f;
                f.distance = distance;
                f.angle = 45;
                f.color = 0x102030;
                f.alpha = 1;
                f.blurX = blur;
                f.blurY = blur;
                f.strength = strength;
                f.passes = quality;
                f.inner = inner;
                gfx::Bitmap shadowed(w, h, true, 0);
                gfx::dropShadow(src, shadowed, f);
                gfx::Bitmap want(w, h, false, 0xFFFFFFFF);
                gfx::blend(want, shadowed, gfx::BlendMode::Normal);
                const gfx::Bitmap got =
                    ZandrelDropShadowFilter(src, blur, blur, 0x102030, inner, quality, strength, distance).takeBitmapData();
                EXPECT_TRUE(got == want) << w << "x" << h << (opaque ? " opaque" : " transparent")
                                         << (inner ? " inner" : " outer");
            }
        }
}
