#pragma once
// A gritty HDR look: the luminance grey with strong detail, overlaid on a lightened photo.


#include "imaging/ImageObject.h"

namespace ZdImage {

class GrittyHDR : public ImageObject {
public:
    explicit GrittyHDR(const gfx::Bitmap& source);
};

} // namespace ZdImage
