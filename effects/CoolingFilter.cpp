/*
 * Tints the photo through mapLevels with an overlay that treats each colour channel on its own.
 */
#include "effects/CoolingFilter.h"

#include "effects/RecipeSteps.h"

namespace ZdImage {

CoolingFilter::CoolingFilter(const gfx::Bitmap& source, int preset)
{
    // Preset 1 is the only one known; for another number the picture returned by unknownPreset
    // becomes the result.
    if (preset != 1) {
        bitmapData_ = unknownPreset("CoolingFilter", std::to_string(preset), source);
        return;
    }
    bitmapData_ = mapLevels(source, [](const gfx::Bitmap& s) {
        // The solid takes its size from s, the picture handed to the recipe, which need not be as
        // large as source. At half strength a grey of 100 becomes about 50 red, 93 green and 150
        // blue.
        return lay(s, solid(s.width(), s.height(), 0x006DFF), gfx::BlendMode::Overlay, 0.5);
    });
}

} // namespace ZdImage
