#pragma once
// Grunge: the photo with a stretched grunge texture and a threshold picture (presets 1 and 2).

#include "imaging/ImageObject.h"

namespace ZdImage {

class Grungy : public ImageObject {
public:
    explicit Grungy(const gfx::Bitmap& source, int preset = 1, bool isThumb = false);

    bool isThumb = false;

private:
    void preset_1(const gfx::Bitmap& source);
    void preset_2(const gfx::Bitmap& source);
};

} // namespace ZdImage
