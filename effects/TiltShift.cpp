#include "effects/TiltShift.h"

#include <algorithm>
#include <cmath>

#include "effects/RecipeSteps.h"
#include "gfx/PixelMath.h"
#include "imaging/BlurImage.h"
#include "imaging/OpaqueCopy.h"

namespace ZdImage {

namespace {

// The mask of the options on a w x h picture, its constants worked out once.
struct Mask {
    double r0, cx, cy, w, h;
    Mask(const TiltShiftOptions& o, int width, int height) : w(width), h(height)
    {
        r0 = (255 - (25 + o.size)) / 255;
        const double dx = o.slide_horizontal / 100 * (w - w * r0) / 2;
        const double dy = o.slide_vertical / 100 * (h - h * r0) / 2;
        cx = w / 2.0 + dx;
        cy = h / 2.0 + dy;
    }
    double v(double y) const { return (y - cy) / h; }
    double at(double x, double v) const
    {
        const double u = (x - cx) / w;
        const double t = 2 * std::sqrt(u * u + v * v);
        if (t <= r0)
            return 1;
        if (t >= 1 || r0 >= 1)
            return 0;
        return (1 - t) / (1 - r0);
    }
    // Half the width, in pixels, of the row's span where t stays below `limit`.
    double halfSpan(double limit, double v) const { return w * std::sqrt(std::max(0.0, limit * limit / 4 - v * v)); }
};

} // namespace

double TiltShift::sharpness(const TiltShiftOptions& o, double x, double y, int w, int h)
{
    const Mask m(o, w, h);
    return m.at(x, m.v(y));
}

TiltShift::TiltShift(const gfx::Bitmap& source, const TiltShiftOptions& options, int preset)
{
    if (preset != 2) {
        bitmapData_ = unknownPreset("TiltShift", std::to_string(preset), source);
        return;
    }
    const int w = source.width(), h = source.height();
    const gfx::Bitmap sharp = opaqueCopy(source);
    bitmapData_ = sharp.clone();
    BlurImage(bitmapData_, options.blur_amount, w * 0.007, w * 0.007);
    const Mask mask(options, w, h);
    // Well inside the inner oval the photo is simply sharp and well beyond the outer one simply
    // blurred; only the band between (and a pixel of margin at each border) is mixed.
    const bool bands = mask.r0 > 0 && mask.r0 < 1;
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* s = sharp.row(y);
        std::uint32_t* b = bitmapData_.row(y);
        const double v = mask.v(y);
        int from = 0, to = w, innerFrom = w, innerTo = w;
        if (bands) {
            const double outer = mask.halfSpan(1, v) + 1, inner = mask.halfSpan(mask.r0, v) - 1;
            from = std::clamp(int(std::floor(mask.cx - outer)), 0, w);
            to = std::clamp(int(std::ceil(mask.cx + outer)) + 1, from, w);
            if (inner > 0) {
                innerFrom = std::clamp(int(std::ceil(mask.cx - inner)), from, to);
                innerTo = std::clamp(int(std::floor(mask.cx + inner)), innerFrom, to);
            }
        }
        if (innerTo > innerFrom)
            std::copy(s + innerFrom, s + innerTo, b + innerFrom);
        for (int x = from; x < to; ++x) {
            if (x == innerFrom && innerTo > innerFrom) {
                x = innerTo - 1;
                continue;
            }
            // The mask's opacity as an alpha level, as a gradient-filled mask holds it.
            const int a = gfx::roundLevel(mask.at(x, v) * 255);
            if (a == 0)
                continue;
            if (a == 255) {
                b[x] = s[x];
                continue;
            }
            const std::uint32_t p = s[x], q = b[x];
            // blur + (sharp - blur) x a / 255, rounded half up, in whole numbers.
            auto mix = [a](int sharpLevel, int blurLevel) {
                return blurLevel + (2 * (sharpLevel - blurLevel) * a + 255 + 510 * 256) / 510 - 256;
            };
            b[x] = gfx::argb(255, mix(gfx::redOf(p), gfx::redOf(q)), mix(gfx::greenOf(p), gfx::greenOf(q)),
                             mix(gfx::blueOf(p), gfx::blueOf(q)));
        }
    }
}

} // namespace ZdImage
