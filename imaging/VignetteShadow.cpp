/*
 * Defines the edge shadow and its blur, and composes the vignette step by step on a full-size
 * white layer.
 */
#include "imaging/VignetteShadow.h"

#include "gfx/Blend.h"
#include "gfx/DropShadow.h"
#include "gfx/PixelMath.h"
#include "imaging/OpaqueCopy.h"

namespace ZdImage {

gfx::DropShadowFilter vignetteShadow(double blur)
{
    gfx::DropShadowFilter inner;
    // With no distance the shadow falls evenly on all four sides, and the angle has no effect.
    inner.distance = 0;
    inner.angle = 0;
    inner.color = 0x000000;
    inner.alpha = 1;
    inner.blurX = blur;
    inner.blurY = blur;
    inner.strength = 1.4;
    inner.passes = 3;
    inner.inner = true;
    return inner;
}

double vignetteBlur(int width, double amount)
{
    // A picture 800 wide at amount 10 gets a blur of 40.
    return width / 200.0 * amount;
}

gfx::Bitmap plainVignette(const gfx::Bitmap& source, double amount)
{
    gfx::requireNotNull(source, "Vignette");
    gfx::Bitmap out = opaqueCopy(source);
    const double blur = vignetteBlur(source.width(), amount);
    // Written as a negation so that NaN also returns the plain opaque copy.
    if (!(blur > 0))
        return out;
    gfx::Bitmap shade(source.width(), source.height(), false, 0xFFFFFFFF);
    gfx::dropShadow(shade, shade, vignetteShadow(blur));
    // Multiplying by white changes nothing, so only the shaded edges darken.
    gfx::blend(out, shade, gfx::BlendMode::Multiply);
    return out;
}

} // namespace ZdImage
