#pragma once
// The oval mask of the tilt-shift and the mixing of the sharp photo into its blurred copy by it.

#include <cstdint>

#include "effects/TiltShift.h"

namespace ZdImage {

// The mask of the options on a w x h picture, its constants worked out once.
struct TiltShiftMask {
    double r0, cx, cy, w, h;
    TiltShiftMask(const TiltShiftOptions& o, int width, int height);

    // The row's vertical offset from the centre, in picture heights.
    double v(double y) const { return (y - cy) / h; }
    // The sharp photo's opacity at x on the row at v: 1 inside the inner oval, 0 beyond the
    // outer one, linear between.
    double at(double x, double v) const;
    // Half the width, in pixels, of the row's span where t stays below `limit`.
    double halfSpan(double limit, double v) const;
};

// Pixels from .. to - 1 of the row at v, both rows opaque: where the opacity, held as an alpha
// level a, is above 0 the blurred pixel becomes blur + (sharp - blur) x a / 255, rounded half up.
// Eight pixels at a time where AVX2 is there.
void mixTiltShiftSpan(const TiltShiftMask& mask, double v, const std::uint32_t* sharp, std::uint32_t* blurred, int from,
                      int to);
// The same pixel by pixel: the reference the vector road is checked against.
void mixTiltShiftSpanPlain(const TiltShiftMask& mask, double v, const std::uint32_t* sharp, std::uint32_t* blurred,
                           int from, int to);

} // namespace ZdImage
