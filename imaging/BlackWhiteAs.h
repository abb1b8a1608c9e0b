#pragma once
// Grey from one channel (mode 0 red, 1 green, 2 blue, copied into all three) or, in mode 3,
// the luminance grey 0.309 R + 0.609 G + 0.082 B of the source drawn over white.

#include "imaging/ImageObject.h"

namespace ZdImage {

class BlackWhiteAs : public ImageObject {
public:
    // An opaque picture of the source's size. Modes 0 to 2 ignore the source's alpha; mode 3
    // turns a transparent pixel white. Any other mode counts as 3.
    BlackWhiteAs(const gfx::Bitmap& source, int mode);
};

} // namespace ZdImage
