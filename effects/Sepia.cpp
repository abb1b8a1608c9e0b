#include "effects/Sepia.h"

#include "effects/RecipeSteps.h"
#include "imaging/BlackWhiteAs.h"

namespace ZdImage {

Sepia::Sepia(const gfx::Bitmap& source, std::uint32_t colour)
{
    const gfx::Bitmap grey = BlackWhiteAs(source, 3).takeBitmapData();
    bitmapData_ = lay(grey, solid(source.width(), source.height(), colour), gfx::BlendMode::Overlay, 0.85);
}

} // namespace ZdImage
