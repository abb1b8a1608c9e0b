#pragma once
// Detail enhancement: the source's fine detail (what lies above its blurred copy), raised in
// contrast around mid-grey and laid over the source in hard light.

#include "imaging/ImageObject.h"

namespace ZdImage {

class EnhanceDetail2 : public ImageObject {
public:
    // The blur is width / blurDivisor pixels both ways, blurQuality passes; `contrast` scales the
    // detail around 128; `alpha` is the opacity of the hard-light layer (0 gives the source back).
    explicit EnhanceDetail2(const gfx::Bitmap& source, double alpha = 1, double contrast = 1.4,
                            double blurDivisor = 30, double blurQuality = 2);
};

} // namespace ZdImage
