#include "effects/BWCooler.h"

#include "effects/RecipeSteps.h"
#include "imaging/BlackWhiteAs.h"

namespace ZdImage {

BWCooler::BWCooler(const gfx::Bitmap& source)
{
    // The grey by red drives every channel: the whole recipe is a table of the red level.
    bitmapData_ = mapLevelsOfChannel(source, 16, [](const gfx::Bitmap& grey) {
        const gfx::Bitmap cool = curved(grey, "coolerMap");
        return lay(grey, cool, gfx::BlendMode::Overlay);
    });
}

} // namespace ZdImage
