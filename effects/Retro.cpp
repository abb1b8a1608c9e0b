#include "effects/Retro.h"

#include "effects/CrossProcess.h"
#include "effects/RecipeSteps.h"
#include "effects/Sepia.h"

namespace ZdImage {

Retro::Retro(const gfx::Bitmap& source)
{
    const gfx::Bitmap sepia = Sepia(source).takeBitmapData();
    const gfx::Bitmap crossed = CrossProcess(source, 1, false).takeBitmapData();
    bitmapData_ = lay(crossed, sepia, gfx::BlendMode::Overlay);
}

} // namespace ZdImage
