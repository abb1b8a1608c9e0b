#include "imaging/Vignette.h"

#include "gfx/Blend.h"
#include "gfx/DropShadow.h"
#include "gfx/PixelMath.h"
#include "imaging/OpaqueCopy.h"

namespace ZdImage {

Vignette::Vignette(const gfx::Bitmap& source, double amount)
{
    gfx::requireNotNull(source, "Vignette");
    bitmapData_ = opaqueCopy(source);
    const double k = source.width() / 200.0 * amount;
    if (!(k > 0))
        return;
    gfx::Bitmap shade(source.width(), source.height(), false, 0xFFFFFFFF);
    gfx::DropShadowFilter inner;
    inner.distance = 0;
    inner.angle = 0;
    inner.color = 0x000000;
    inner.alpha = 1;
    inner.blurX = k;
    inner.blurY = k;
    inner.strength = 1.4;
    inner.passes = 3;
    inner.inner = true;
    gfx::dropShadow(shade, shade, inner);
    gfx::blend(bitmapData_, shade, gfx::BlendMode::Multiply);
}

} // namespace ZdImage
