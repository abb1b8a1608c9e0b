#include "effects/Instant.h"

#include "effects/RecipeSteps.h"
#include "imaging/Exclusion.h"

namespace ZdImage {

Instant::Instant(const gfx::Bitmap& source, std::uint32_t colour, int preset)
{
    if (preset != 1) {
        bitmapData_ = unknownPreset("Instant", std::to_string(preset), source);
        return;
    }
    const gfx::Bitmap hard = lay(source, source, gfx::BlendMode::HardLight);
    bitmapData_ = Exclusion(hard, solid(source.width(), source.height(), colour)).takeBitmapData();
}

} // namespace ZdImage
