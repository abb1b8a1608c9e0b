#pragma once
// A diagonal three-colour light over a contrasty, less saturated copy, screened onto the photo and
// vignetted. The blend mode is taken and not read: the screen is fixed.

#include <cstdint>

#include "gfx/BlendMode.h"

#include "imaging/ImageObject.h"

namespace ZdImage {

class Chromatic : public ImageObject {
public:
    Chromatic(const gfx::Bitmap& source, std::uint32_t first = 0x070142, std::uint32_t second = 0x070142, std::uint32_t third = 0x070142, gfx::BlendMode mode = gfx::BlendMode::Screen);
};

} // namespace ZdImage
