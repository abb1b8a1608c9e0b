#pragma once
// A wrap-around horizontal shift: the picture moves right by d pixels (left when d is
// negative) and what leaves one side comes back on the other.

#include "imaging/ImageObject.h"

namespace ZdImage {

class OffsetHor : public ImageObject {
public:
    // A picture with alpha channel, of the source's size. A fractional d is drawn without
    // smoothing: each pixel takes the source pixel under its centre.
    OffsetHor(const gfx::Bitmap& source, double d);
};

} // namespace ZdImage
