#pragma once
// A 2 x 2 mosaic of four layers on a new white bitmap of twice a's width by twice its height:
// a top left, b to its right, c below it, d at the bottom right. Drawn without smoothing.

#include "gfx/Layer.h"
#include "imaging/ImageObject.h"

namespace ZdImage {

class FourImageFillSprt : public ImageObject {
public:
    // The layers are placed (a keeps its horizontal position) and stay placed afterwards.
    // Every layer must carry a bitmap. The picture has an alpha channel, white at full alpha.
    FourImageFillSprt(gfx::Layer& a, gfx::Layer& b, gfx::Layer& c, gfx::Layer& d);
};

} // namespace ZdImage
