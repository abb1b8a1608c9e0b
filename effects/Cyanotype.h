#pragma once
// Cyanotype: the blue-channel grey laid in hard light over a blue paper texture.


#include "imaging/ImageObject.h"

namespace ZdImage {

class Cyanotype : public ImageObject {
public:
    explicit Cyanotype(const gfx::Bitmap& source, int preset = 1, bool isThumb = false);
};

} // namespace ZdImage
