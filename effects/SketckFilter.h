#pragma once
// A pencil sketch: the colour photo blurred, the grey subtracted, inverted, bent by the sketch
// curve and thresholded from 165, so flat areas turn white and edges dark.

#include <array>
#include <cstdint>

#include "imaging/ImageObject.h"

namespace ZdImage {

class SketckFilter : public ImageObject {
public:
    explicit SketckFilter(const gfx::Bitmap& source);

    static constexpr std::array<double, 20> grayMatrix{0.3, 0.59, 0.11, 0, 0, 0.3, 0.59, 0.11, 0, 0,
                                                       0.3, 0.59, 0.11, 0, 0, 0,   0,    0,    1, 0};
    static constexpr std::array<double, 20> invertMatrix{-1, 0, 0, 0, 255, 0, -1, 0, 0, 255,
                                                         0, 0, -1, 0, 255, 0, 0,  0, 1, 0};
    // The sketch curve, whole levels placed in each channel's byte.
    std::array<std::uint32_t, 256> curvesSketchR{}, curvesSketchG{}, curvesSketchB{};
};

} // namespace ZdImage
