/*
 * Applies one or two tone curves inside a mapLevels recipe, the second working on the output of
 * the first.
 */
#include "effects/CrossProcess.h"

#include "effects/RecipeSteps.h"
#include "imaging/OpaqueCopy.h"

namespace ZdImage {

CrossProcess::CrossProcess(const gfx::Bitmap& source, int preset, bool contrast)
{
    bitmapData_ = mapLevels(source, [preset, contrast](const gfx::Bitmap& s) {
        // The two-argument curve works in place and s is const, so the recipe needs its own copy.
        gfx::Bitmap copy = s.clone();
        if (contrast)
            curve(copy, "contrast");
        // Must follow the contrast step, since swapping two curves changes the result. Presets
        // such as 0 or 3 silently use "crossProc2"; no number is refused here.
        curve(copy, preset == 1 ? "crossProc" : "crossProc2");
        return copy;
    });
}

} // namespace ZdImage
