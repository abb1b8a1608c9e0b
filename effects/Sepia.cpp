/*
 * Reduces the source to grey first, so its own hues are gone before the colour goes on in Overlay
 * mode.
 */
#include "effects/Sepia.h"

#include "effects/RecipeSteps.h"
#include "imaging/BlackWhiteAs.h"

namespace ZdImage {

Sepia::Sepia(const gfx::Bitmap& source, std::uint32_t colour)
{
    bitmapData_ = BlackWhiteAs(source, 3).takeBitmapData();
    // The solid takes its size from the bitmap handed to the callback, not from source.
    mapLevelsInPlace(bitmapData_, [colour](const gfx::Bitmap& grey) {
        return lay(grey, solid(grey.width(), grey.height(), colour), gfx::BlendMode::Overlay, 0.85);
    });
}

} // namespace ZdImage
