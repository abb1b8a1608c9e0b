#pragma once
// Dramatic black and white: the red-channel grey with its detail enhanced.


#include "imaging/ImageObject.h"

namespace ZdImage {

class HighContrastBW : public ImageObject {
public:
    explicit HighContrastBW(const gfx::Bitmap& source);
};

} // namespace ZdImage
