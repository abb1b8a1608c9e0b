#include "effects/BWWarmer.h"

#include "effects/RecipeSteps.h"
#include "imaging/BlackWhiteAs.h"

namespace ZdImage {

BWWarmer::BWWarmer(const gfx::Bitmap& source)
{
    // The grey by red drives every channel: the whole recipe is a table of the red level.
    bitmapData_ = mapLevelsOfChannel(source, 16, [](const gfx::Bitmap& grey) {
        const gfx::Bitmap warm = curved(grey, "warmerMap");
        return lay(grey, warm, gfx::BlendMode::Overlay);
    });
}

} // namespace ZdImage
