#pragma once
// Retro: sepia overlaid on a cross-processed copy of the same photo.


#include "imaging/ImageObject.h"

namespace ZdImage {

class Retro : public ImageObject {
public:
    explicit Retro(const gfx::Bitmap& source);
};

} // namespace ZdImage
