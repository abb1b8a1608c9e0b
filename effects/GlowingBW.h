#pragma once
// A glowing black and white: the red-channel grey overlaid with its blurred copy.


#include "imaging/ImageObject.h"

namespace ZdImage {

class GlowingBW : public ImageObject {
public:
    explicit GlowingBW(const gfx::Bitmap& source);
};

} // namespace ZdImage
