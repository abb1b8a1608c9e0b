/*
 * Blurs the whole picture into bitmapData_, then brings the sharp photo back row by row where the
 * mask asks for it. Each row is cut into a copied middle and mixed sides, and pixels outside these
 * spans simply stay blurred.
 */
#include "effects/TiltShift.h"

#include <algorithm>
#include <cmath>

#include "effects/RecipeSteps.h"
#include "effects/TiltShiftMask.h"
#include "gfx/BoxBlur.h"
#include "imaging/OpaqueCopy.h"

namespace ZdImage {

double TiltShift::sharpness(const TiltShiftOptions& o, double x, double y, int w, int h)
{
    const TiltShiftMask m(o, w, h);
    return m.at(x, m.v(y));
}

TiltShift::TiltShift(const gfx::Bitmap& source, const TiltShiftOptions& options, int preset)
{
    if (preset != 2) {
        bitmapData_ = unknownPreset("TiltShift", std::to_string(preset), source);
        return;
    }
    const int w = source.width(), h = source.height();
    // mixTiltShiftSpan expects opaque rows, so the alpha is dropped before anything is blurred or
    // mixed.
    const gfx::Bitmap sharp = opaqueCopy(source);
    bitmapData_ = gfx::Bitmap(w, h, false, gfx::Bitmap::Unfilled{});
    // The blur must be complete before the loop, which mixes in place and reads the blurred
    // pixels. Both extents follow the width, so 1000 pixels give 7 each way.
    gfx::boxBlur(sharp, bitmapData_, gfx::BlurFilter{w * 0.007, w * 0.007, options.blur_amount});
    const TiltShiftMask mask(options, w, h);
    // Well inside the inner oval the photo is simply sharp and well beyond the outer one simply
    // blurred; only the band between (and a pixel of margin at each border) is mixed.
    const bool bands = mask.r0 > 0 && mask.r0 < 1;
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* s = sharp.row(y);
        std::uint32_t* b = bitmapData_.row(y);
        const double v = mask.v(y);
        // With these starting values nothing is copied and the whole row is mixed, as happens when
        // r0 lies outside 0 to 1.
        int from = 0, to = w, innerFrom = w, innerTo = w;
        if (bands) {
            // At size 128 r0 is 0.4. On the centre row of a 995-pixel-wide picture without slide,
            // inner is 198 and cx 497.5, so pixels 300 to 694 are copied and 0 to 299 and 695 to
            // 994 mixed.
            const double outer = mask.halfSpan(1, v) + 1, inner = mask.halfSpan(mask.r0, v) - 1;
            from = std::clamp(int(std::floor(mask.cx - outer)), 0, w);
            to = std::clamp(int(std::ceil(mask.cx + outer)) + 1, from, w);
            // A row that misses the inner oval has a half span of 0, so inner is -1 and one mix
            // covers from to to.
            if (inner > 0) {
                innerFrom = std::clamp(int(std::ceil(mask.cx - inner)), from, to);
                innerTo = std::clamp(int(std::floor(mask.cx + inner)), innerFrom, to);
            }
        }
        if (innerTo > innerFrom)
            std::copy(s + innerFrom, s + innerTo, b + innerFrom);
        mixTiltShiftSpan(mask, v, s, b, from, innerTo > innerFrom ? innerFrom : to);
        if (innerTo > innerFrom)
            mixTiltShiftSpan(mask, v, s, b, innerTo, to);
    }
}

} // namespace ZdImage
