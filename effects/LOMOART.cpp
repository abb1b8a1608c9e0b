/*
 * Tones the photo with two curves and then darkens its edges; presets other than 1 go to
 * unknownPreset.
 */
#include "effects/LOMOART.h"

#include "effects/RecipeSteps.h"
#include "imaging/Vignette.h"

namespace ZdImage {

LOMOART::LOMOART(const gfx::Bitmap& source, int preset, bool thumb) : isThumb(thumb)
{
    if (preset != 1) {
        bitmapData_ = unknownPreset("LOMOART", std::to_string(preset), source);
        return;
    }
    preset_1(source);
}

void LOMOART::preset_1(const gfx::Bitmap& source)
{
    gfx::Bitmap toned = mapLevels(source, [](const gfx::Bitmap& s) {
        gfx::Bitmap c = curved(s, "redCurves");
        curve(c, "greenCurves");
        return c;
    });
    // The vignette depends on a pixel's position, not just its level, so it stays outside the
    // mapLevels function.
    bitmapData_ = Vignette(std::move(toned), 30).takeBitmapData();
}

} // namespace ZdImage
