#include "effects/TiltShift.h"

#include <cmath>

#include "effects/RecipeSteps.h"
#include "gfx/PixelMath.h"
#include "imaging/BlurImage.h"
#include "imaging/OpaqueCopy.h"

namespace ZdImage {

double TiltShift::sharpness(const TiltShiftOptions& o, double x, double y, int w, int h)
{
    const double r0 = (255 - (25 + o.size)) / 255;
    const double dx = o.slide_horizontal / 100 * (w - w * r0) / 2;
    const double dy = o.slide_vertical / 100 * (h - h * r0) / 2;
    const double u = (x - w / 2.0 - dx) / w, v = (y - h / 2.0 - dy) / h;
    const double t = 2 * std::sqrt(u * u + v * v);
    if (t <= r0)
        return 1;
    if (t >= 1 || r0 >= 1)
        return 0;
    return (1 - t) / (1 - r0);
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
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* s = sharp.row(y);
        std::uint32_t* b = bitmapData_.row(y);
        for (int x = 0; x < w; ++x) {
            const double a = sharpness(options, x, y, w, h);
            if (a <= 0)
                continue;
            if (a >= 1) {
                b[x] = s[x];
                continue;
            }
            const std::uint32_t p = s[x], q = b[x];
            auto mix = [a](int sharpLevel, int blurLevel) { return gfx::roundLevel(blurLevel + (sharpLevel - blurLevel) * a); };
            b[x] = gfx::argb(255, mix(gfx::redOf(p), gfx::redOf(q)), mix(gfx::greenOf(p), gfx::greenOf(q)),
                             mix(gfx::blueOf(p), gfx::blueOf(q)));
        }
    }
}

} // namespace ZdImage
