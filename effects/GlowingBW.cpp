/*
 * Overlays a grey picture with a blurred clone of itself.
 */
#include "effects/GlowingBW.h"

#include "effects/RecipeSteps.h"
#include "imaging/BlackWhiteAs.h"
#include "imaging/BlurImage.h"

namespace ZdImage {

GlowingBW::GlowingBW(const gfx::Bitmap& source)
{
    gfx::Bitmap grey = BlackWhiteAs(source, 0).takeBitmapData();
    // BlurImage changes its bitmap in place, so the sharp base needs a separate copy.
    gfx::Bitmap glow = grey.clone();
    // Tied to the width: 100 for a source 1000 wide.
    const double size = source.width() / 10.0;
    BlurImage(glow, 3, size, size);
    bitmapData_ = layOnto(std::move(grey), glow, gfx::BlendMode::Overlay);
}

} // namespace ZdImage
