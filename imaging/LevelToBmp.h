#pragma once
// Per-channel level offsets: dr added to every red level, dg to green, db to blue, each
// held to 0..255; alpha unchanged.

#include "imaging/ImageObject.h"

namespace ZdImage {

class LevelToBmp : public ImageObject {
public:
    // The picture has the source's size and kind (with alpha channel exactly when the source has one).
    LevelToBmp(const gfx::Bitmap& source, double dr = 0, double dg = 0, double db = 0);
};

} // namespace ZdImage
