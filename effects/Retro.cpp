/*
 * Runs both effects separately on the untouched source, so neither sees the other's result, and
 * joins them only in the last blend.
 */
#include "effects/Retro.h"

#include "effects/CrossProcess.h"
#include "effects/RecipeSteps.h"
#include "effects/Sepia.h"

namespace ZdImage {

Retro::Retro(const gfx::Bitmap& source)
{
    const gfx::Bitmap sepia = Sepia(source).takeBitmapData();
    bitmapData_ = layOnto(CrossProcess(source, 1, false).takeBitmapData(), sepia, gfx::BlendMode::Overlay);
}

} // namespace ZdImage
