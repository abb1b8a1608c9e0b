/*
 * Passes a hard light and an exclusion to mapLevels as one function; presets other than 1 go to
 * unknownPreset.
 */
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
    bitmapData_ = mapLevels(source, [colour](const gfx::Bitmap& s) {
        const gfx::Bitmap hard = lay(s, s, gfx::BlendMode::HardLight);
        // The solid is sized from s, the bitmap this function is handed, not from source.
        return Exclusion(hard, solid(s.width(), s.height(), colour)).takeBitmapData();
    });
}

} // namespace ZdImage
