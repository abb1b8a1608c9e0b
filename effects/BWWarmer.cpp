#include "effects/BWWarmer.h"

#include "effects/RecipeSteps.h"
#include "imaging/BlackWhiteAs.h"

namespace ZdImage {

BWWarmer::BWWarmer(const gfx::Bitmap& source)
{
    const gfx::Bitmap grey = BlackWhiteAs(source, 0).takeBitmapData();
    const gfx::Bitmap warm = curved(grey, "warmerMap");
    bitmapData_ = lay(grey, warm, gfx::BlendMode::Overlay);
}

} // namespace ZdImage
