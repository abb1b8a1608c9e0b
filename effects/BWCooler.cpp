#include "effects/BWCooler.h"

#include "effects/RecipeSteps.h"
#include "imaging/BlackWhiteAs.h"

namespace ZdImage {

BWCooler::BWCooler(const gfx::Bitmap& source)
{
    const gfx::Bitmap grey = BlackWhiteAs(source, 0).takeBitmapData();
    const gfx::Bitmap cool = curved(grey, "coolerMap");
    bitmapData_ = lay(grey, cool, gfx::BlendMode::Overlay);
}

} // namespace ZdImage
