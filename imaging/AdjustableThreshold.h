#pragma once
// A grey threshold ramp on the mean m of a pixel's three channels: black below low, white above
// high, and between them the grey (m - low) / (high - low) x 255, integer part.

#include "imaging/ImageObject.h"

namespace ZdImage {

class AdjustableThreshold : public ImageObject {
public:
    // An opaque picture of the source's size. A ramp of no width (high at or below low) makes
    // every mean from low up white instead of dividing by zero.
    explicit AdjustableThreshold(const gfx::Bitmap& source, double low = 102, double high = 127);
};

} // namespace ZdImage
