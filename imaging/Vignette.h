#pragma once
// Dark edges: an inner black shadow of an opaque white layer, blur width / 200 x amount,
// multiplied over the picture. The middle stays untouched; amount 0 changes nothing.

#include "imaging/ImageObject.h"

namespace ZdImage {

class Vignette : public ImageObject {
public:
    Vignette(const gfx::Bitmap& source, double amount);
};

} // namespace ZdImage
