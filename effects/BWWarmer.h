#pragma once
// Warm black and white: the red-channel grey overlaid with its own warmer-curve copy.


#include "imaging/ImageObject.h"

namespace ZdImage {

class BWWarmer : public ImageObject {
public:
    explicit BWWarmer(const gfx::Bitmap& source);
};

} // namespace ZdImage
