#pragma once
// A toy-camera colour fringe: two channel mixes shifted apart and laid in hard light.
// The thumbnail flag is taken and not read.


#include "imaging/ImageObject.h"

namespace ZdImage {

class HolgaArt : public ImageObject {
public:
    explicit HolgaArt(const gfx::Bitmap& source, int preset = 1, bool isThumb = false);
};

} // namespace ZdImage
