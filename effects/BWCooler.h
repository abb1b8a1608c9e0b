#pragma once
// Cool black and white: the red-channel grey overlaid with its own cooler-curve copy.


#include "imaging/ImageObject.h"

namespace ZdImage {

class BWCooler : public ImageObject {
public:
    explicit BWCooler(const gfx::Bitmap& source);
};

} // namespace ZdImage
