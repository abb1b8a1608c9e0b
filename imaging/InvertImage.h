#pragma once
// Colour inversion: every channel level c becomes 255 - c; the picture is opaque.

#include "imaging/ImageObject.h"

namespace ZdImage {

class InvertImage : public ImageObject {
public:
    explicit InvertImage(const gfx::Bitmap& source);
};

} // namespace ZdImage
