#pragma once
// A warming filter: solid amber overlaid on the photo at half strength.


#include "imaging/ImageObject.h"

namespace ZdImage {

class WarmingFilter : public ImageObject {
public:
    explicit WarmingFilter(const gfx::Bitmap& source);
};

} // namespace ZdImage
