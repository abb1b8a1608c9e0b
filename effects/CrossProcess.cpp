#include "effects/CrossProcess.h"

#include "effects/RecipeSteps.h"
#include "imaging/OpaqueCopy.h"

namespace ZdImage {

CrossProcess::CrossProcess(const gfx::Bitmap& source, int preset, bool contrast)
{
    bitmapData_ = opaqueCopy(source);
    if (contrast)
        curve(bitmapData_, "contrast");
    curve(bitmapData_, preset == 1 ? "crossProc" : "crossProc2");
}

} // namespace ZdImage
