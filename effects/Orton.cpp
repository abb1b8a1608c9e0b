/*
 * Brightens the photo by screening it with itself, then multiplies that over a blurred clone whose
 * blur follows the width: 500 pixels give 10.
 */
#include "effects/Orton.h"

#include "effects/RecipeSteps.h"
#include "imaging/BlurImage.h"

namespace ZdImage {

Orton::Orton(const gfx::Bitmap& source)
{
    const gfx::Bitmap bright =
        mapLevels(source, [](const gfx::Bitmap& s) { return lay(s, s, gfx::BlendMode::Screen); });
    gfx::Bitmap soft = bright.clone();
    const double size = source.width() / 50.0;
    BlurImage(soft, 3, size, size);
    bitmapData_ = layOnto(std::move(soft), bright, gfx::BlendMode::Multiply);
}

} // namespace ZdImage
