#pragma once
// A shadow or glow baked into the picture: the graphics layer's drop shadow (angle 45 degrees,
// alpha 1) on a copy of the source, drawn onto white. Inner lays it inside along the edges.

#include <cstdint>

#include "imaging/ImageObject.h"

namespace ZdImage {

class ZandrelDropShadowFilter : public ImageObject {
public:
    explicit ZandrelDropShadowFilter(const gfx::Bitmap& source, double blurX = 50, double blurY = 50,
                                     std::uint32_t colour = 0x000000, bool inner = true, double quality = 10,
                                     double strength = 1, double distance = 4);
};

} // namespace ZdImage
