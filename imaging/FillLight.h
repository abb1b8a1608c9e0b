#pragma once
// Fill light: lifts the dark areas and tones down the bright ones, by laying a blurred negative
// of the picture's luminance over it in overlay mode.

#include "gfx/Bitmap.h"
#include "imaging/ImageObject.h"

namespace ZdImage {

class FillLight : public ImageObject {
public:
    FillLight() = default;

    // A new picture (take it with takeBitmapData()): the held layer over `source` in overlay at
    // amount / 100, drawn onto opaque white. The first call builds the layer from its source and
    // every later call reuses it, whatever source it is given; call disposser() before using
    // another source.
    void call(const gfx::Bitmap& source, double amount);
    void disposser();

    // The held layer: the blurred negative grey of the first source (empty before the first call).
    const gfx::Bitmap& invert() const { return invert_; }

private:
    gfx::Bitmap invert_;
};

} // namespace ZdImage
