#pragma once
// Cross processing: the contrast curve (when asked) and a cross-processing curve, "crossProc" for
// preset 1 and "crossProc2" for any other.


#include "imaging/ImageObject.h"

namespace ZdImage {

class CrossProcess : public ImageObject {
public:
    explicit CrossProcess(const gfx::Bitmap& source, int preset = 1, bool contrast = true);
};

} // namespace ZdImage
