#pragma once
// A logistic tone curve: each channel level c becomes
// gain x 255 / (1 + e^(k (0.5 - c / 255))), k = 2 + 20 x steepness, integer part.

#include "imaging/ImageObject.h"

namespace ZdImage {

class Sigmoid : public ImageObject {
public:
    // An opaque picture of the source's size. Levels beyond 255 (a gain above 1) are held at
    // 255, and a level that is not a number counts as 0.
    explicit Sigmoid(const gfx::Bitmap& source, double steepness = 1, double gain = 1);
};

} // namespace ZdImage
