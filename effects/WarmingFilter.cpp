/*
 * Blends through mapLevels with a solid sized from the bitmap passed to the callback, not from
 * source.
 */
#include "effects/WarmingFilter.h"

#include "effects/RecipeSteps.h"

namespace ZdImage {

WarmingFilter::WarmingFilter(const gfx::Bitmap& source)
{
    bitmapData_ = mapLevels(source, [](const gfx::Bitmap& s) {
        return lay(s, solid(s.width(), s.height(), 0xEC8A00), gfx::BlendMode::Overlay, 0.5);
    });
}

} // namespace ZdImage
