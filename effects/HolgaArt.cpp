#include "effects/HolgaArt.h"

#include "effects/RecipeSteps.h"
#include "gfx/PixelMath.h"
#include "imaging/OffsetHor.h"

namespace ZdImage {

namespace {

// A new opaque bitmap whose red is the source's channel at redShift and whose green and blue are
// both its channel at restShift.
gfx::Bitmap channelMix(const gfx::Bitmap& source, int redShift, int restShift)
{
    gfx::Bitmap out(source.width(), source.height(), false);
    const std::size_t n = std::size_t(source.pixelCount());
    const std::uint32_t* in = source.data();
    std::uint32_t* o = out.data();
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t r = (in[i] >> redShift) & 0xFF, rest = (in[i] >> restShift) & 0xFF;
        o[i] = 0xFF000000u | r << 16 | rest * 0x0101u;
    }
    return out;
}

} // namespace

HolgaArt::HolgaArt(const gfx::Bitmap& source, int preset, bool)
{
    if (preset != 1) {
        bitmapData_ = unknownPreset("HolgaArt", std::to_string(preset), source);
        return;
    }
    const double w = source.width();
    gfx::Bitmap left, right;
    {
        const gfx::Bitmap a = channelMix(source, 16, 0);
        left = OffsetHor(a, -(w * 15 / 800)).takeBitmapData();
    }
    {
        const gfx::Bitmap b = channelMix(source, 0, 16);
        right = OffsetHor(b, w * 20 / 800).takeBitmapData();
    }
    bitmapData_ = layOnto(std::move(right), left, gfx::BlendMode::HardLight);
}

} // namespace ZdImage
