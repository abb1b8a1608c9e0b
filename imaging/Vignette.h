#pragma once
// Dark edges: an inner black shadow of an opaque white layer, blur width / 200 x amount,
// multiplied over the picture. The middle stays untouched; amount 0 changes nothing.

#include "imaging/ImageObject.h"

namespace ZdImage {

class Vignette : public ImageObject {
public:
    Vignette(const gfx::Bitmap& source, double amount);
    // The same on a source the caller no longer needs: an opaque one is darkened in place.
    Vignette(gfx::Bitmap&& source, double amount);

private:
    void darkenEdges(double amount);
};

} // namespace ZdImage
