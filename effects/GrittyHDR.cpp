/*
 * Derives a detail-enhanced grey from the source and lays it over that same source.
 */
#include "effects/GrittyHDR.h"

#include "effects/RecipeSteps.h"
#include "imaging/BlackWhiteAs.h"
#include "imaging/EnhanceDetail2.h"

namespace ZdImage {

GrittyHDR::GrittyHDR(const gfx::Bitmap& source)
{
    gfx::Bitmap detail;
    {
        // The inner block frees the grey before the final blend allocates its result.
        const gfx::Bitmap grey = BlackWhiteAs(source, 3).takeBitmapData();
        detail = EnhanceDetail2(grey, 1, 1.75).takeBitmapData();
    }
    bitmapData_ = lay(source, detail, gfx::BlendMode::Overlay, 1, 0.7);
}

} // namespace ZdImage
