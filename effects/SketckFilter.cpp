/*
 * Turns the difference between a blurred colour copy and the plain grey into a two-level drawing.
 * The constructor fills the three curve tables first, since the palette step reads them through
 * raw pointers.
 */
#include "effects/SketckFilter.h"

#include <algorithm>
#include <cmath>

#include "effects/NaturalSpline.h"
#include "effects/RecipeSteps.h"
#include "gfx/PaletteMap.h"
#include "imaging/AdjustableThreshold.h"
#include "imaging/BlurImage.h"
#include "imaging/OpaqueCopy.h"

namespace ZdImage {

SketckFilter::SketckFilter(const gfx::Bitmap& source)
{
    const NaturalSpline sketch({{0, 0}, {43, 98}, {195, 56}, {255, 255}});
    for (int v = 0; v < 256; ++v) {
        // The tiny addition keeps a value just under a whole number from dropping a level:
        // 97.9999999999 at v = 43 still gives 98. The clamp holds any overshoot of the spline
        // within a byte.
        const auto level = std::uint32_t(std::clamp(std::floor(sketch(v) + 1e-9), 0.0, 255.0));
        curvesSketchR[std::size_t(v)] = level << 16;
        curvesSketchG[std::size_t(v)] = level << 8;
        curvesSketchB[std::size_t(v)] = level;
    }
    gfx::Bitmap drawn;
    {
        const gfx::Bitmap grey = colourMatrixed(source, grayMatrix);
        gfx::Bitmap blurred = opaqueCopy(source);
        BlurImage(blurred, 3, 10, 10);
        drawn = layOnto(std::move(blurred), grey, gfx::BlendMode::Subtract);
    }
    // A flat neutral area of level 100 subtracts to 0 and is inverted here to 255, which the curve
    // keeps at 255, above the threshold.
    colourMatrix(drawn, invertMatrix);
    gfx::paletteMap(drawn, drawn, {curvesSketchR.data(), curvesSketchG.data(), curvesSketchB.data(), nullptr});
    bitmapData_ = AdjustableThreshold(drawn, 165, 255).takeBitmapData();
}

} // namespace ZdImage
