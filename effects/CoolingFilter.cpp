#include "effects/CoolingFilter.h"

#include "effects/RecipeSteps.h"

namespace ZdImage {

CoolingFilter::CoolingFilter(const gfx::Bitmap& source, int preset)
{
    if (preset != 1) {
        bitmapData_ = unknownPreset("CoolingFilter", std::to_string(preset), source);
        return;
    }
    bitmapData_ = lay(source, solid(source.width(), source.height(), 0x006DFF), gfx::BlendMode::Overlay, 0.5);
}

} // namespace ZdImage
