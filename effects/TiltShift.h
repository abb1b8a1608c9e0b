#pragma once
// Tilt-shift: an oval in the middle stays sharp, the rest blends into a blurred copy.

#include "imaging/ImageObject.h"

namespace ZdImage {

struct TiltShiftOptions {
    double size = 128;
    double blur_amount = 4;
    double slide_vertical = 0;
    double slide_horizontal = 0;
};

class TiltShift : public ImageObject {
public:
    TiltShift(const gfx::Bitmap& source, const TiltShiftOptions& options, int preset = 2);

    // The opacity of the sharp photo at pixel (x, y) of a w x h picture (1 inside the inner oval,
    // 0 beyond the outer one, linear between).
    static double sharpness(const TiltShiftOptions& options, double x, double y, int w, int h);
};

} // namespace ZdImage
