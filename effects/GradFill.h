#pragma once
// A contrasty copy lit by a diagonal gradient and a grey overlay, with dark edges. GradFill has a
// two-colour gradient in lighten; GradFill3 a three-colour one in the mode it is given.

#include <cstdint>

#include "gfx/BlendMode.h"
#include "imaging/ImageObject.h"

namespace ZdImage {

class GradFill : public ImageObject {
public:
    explicit GradFill(const gfx::Bitmap& source, std::uint32_t first = 0x070142, std::uint32_t last = 0x070142);
};

class GradFill3 : public ImageObject {
public:
    explicit GradFill3(const gfx::Bitmap& source, std::uint32_t first = 0x070142, std::uint32_t middle = 0x070142,
                       std::uint32_t last = 0x070142, gfx::BlendMode mode = gfx::BlendMode::Lighten);
};

} // namespace ZdImage
