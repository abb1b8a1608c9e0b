#pragma once
// The exclusion blend of two bitmaps: per channel (p + q - 2pq) x 255, integer part.

#include "imaging/ImageObject.h"

namespace ZdImage {

class Exclusion : public ImageObject {
public:
    // The picture has a's size and is opaque. A b smaller than a is read at its nearest
    // edge pixel where a reaches beyond it.
    Exclusion(const gfx::Bitmap& a, const gfx::Bitmap& b);
};

} // namespace ZdImage
