#include "imaging/ZandrelDropShadowFilter.h"

#include "gfx/Blend.h"
#include "gfx/DropShadow.h"
#include "gfx/PixelMath.h"
#include "imaging/OpaqueCopy.h"

namespace ZdImage {

ZandrelDropShadowFilter::ZandrelDropShadowFilter(const gfx::Bitmap& source, double blurX, double blurY,
                                                 std::uint32_t colour, bool inner, double quality, double strength,
                                                 double distance)
{
    gfx::requireNotNull(source, "ZandrelDropShadowFilter");
    gfx::DropShadowFilter f;
    f.distance = distance;
    f.angle = 45;
    f.color = colour;
    f.alpha = 1;
    f.blurX = blurX;
    f.blurY = blurY;
    f.strength = strength;
    f.passes = quality;
    f.inner = inner;
    // An inner shadow keeps the source's alpha, so over an opaque source it is opaque itself and
    // would cover the white entirely: it goes straight into the picture.
    if (inner && isOpaque(source)) {
        bitmapData_ = gfx::Bitmap(source.width(), source.height(), false, gfx::Bitmap::Unfilled{});
        gfx::dropShadow(source, bitmapData_, f);
        return;
    }
    bitmapData_ = gfx::Bitmap(source.width(), source.height(), false, 0xFFFFFFFF);
    gfx::Bitmap shadowed(source.width(), source.height(), true, 0);
    gfx::dropShadow(source, shadowed, f);
    gfx::blend(bitmapData_, shadowed, gfx::BlendMode::Normal);
}

} // namespace ZdImage
