#include "effects/WarmingFilter.h"

#include "effects/RecipeSteps.h"

namespace ZdImage {

WarmingFilter::WarmingFilter(const gfx::Bitmap& source)
{
    bitmapData_ = lay(source, solid(source.width(), source.height(), 0xEC8A00), gfx::BlendMode::Overlay, 0.5);
}

} // namespace ZdImage
