#pragma once
// The Orton glow: a screened photo multiplied over its blurred copy.


#include "imaging/ImageObject.h"

namespace ZdImage {

class Orton : public ImageObject {
public:
    explicit Orton(const gfx::Bitmap& source);
};

} // namespace ZdImage
