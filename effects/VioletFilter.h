#pragma once
// A violet filter: solid violet overlaid on the photo at half strength.


#include "imaging/ImageObject.h"

namespace ZdImage {

class VioletFilter : public ImageObject {
public:
    explicit VioletFilter(const gfx::Bitmap& source);
};

} // namespace ZdImage
