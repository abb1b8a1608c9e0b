#pragma once
// Sepia: the luminance grey overlaid with a solid colour at 0.85.

#include <cstdint>

#include "imaging/ImageObject.h"

namespace ZdImage {

class Sepia : public ImageObject {
public:
    explicit Sepia(const gfx::Bitmap& source, std::uint32_t colour = 0xAC7933);
};

} // namespace ZdImage
