#include "effects/Orton.h"

#include "effects/RecipeSteps.h"
#include "imaging/BlurImage.h"

namespace ZdImage {

Orton::Orton(const gfx::Bitmap& source)
{
    const gfx::Bitmap bright = lay(source, source, gfx::BlendMode::Screen);
    gfx::Bitmap soft = bright.clone();
    const double size = source.width() / 50.0;
    BlurImage(soft, 3, size, size);
    bitmapData_ = lay(soft, bright, gfx::BlendMode::Multiply);
}

} // namespace ZdImage
