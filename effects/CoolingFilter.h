#pragma once
// A cooling filter: solid blue overlaid on the photo at half strength.


#include "imaging/ImageObject.h"

namespace ZdImage {

class CoolingFilter : public ImageObject {
public:
    explicit CoolingFilter(const gfx::Bitmap& source, int preset = 1);
};

} // namespace ZdImage
