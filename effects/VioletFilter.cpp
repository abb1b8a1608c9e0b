/*
 * Lays one flat colour over everything, so each pixel's result depends on its own colour, not its
 * position.
 */
#include "effects/VioletFilter.h"

#include "effects/RecipeSteps.h"

namespace ZdImage {

VioletFilter::VioletFilter(const gfx::Bitmap& source)
{
    bitmapData_ = mapLevels(source, [](const gfx::Bitmap& s) {
        return lay(s, solid(s.width(), s.height(), 0x9B1DEA), gfx::BlendMode::Overlay, 0.5);
    });
}

} // namespace ZdImage
