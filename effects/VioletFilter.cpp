#include "effects/VioletFilter.h"

#include "effects/RecipeSteps.h"

namespace ZdImage {

VioletFilter::VioletFilter(const gfx::Bitmap& source)
{
    bitmapData_ = lay(source, solid(source.width(), source.height(), 0x9B1DEA), gfx::BlendMode::Overlay, 0.5);
}

} // namespace ZdImage
