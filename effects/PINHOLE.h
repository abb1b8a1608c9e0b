#pragma once
// A pinhole camera: a soft, sigmoid-toned grey with a heavy inner shadow, hard-lit over a warm texture.

#include "imaging/ImageObject.h"

namespace ZdImage {

class PINHOLE : public ImageObject {
public:
    PINHOLE(const gfx::Bitmap& source, int preset, bool isThumb = false);

private:
    void preset_2(const gfx::Bitmap& source, bool isThumb);
};

} // namespace ZdImage
