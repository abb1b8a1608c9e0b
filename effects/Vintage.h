#pragma once
// Vintage looks: a detailed two-colour tint over the photo (preset 1), or a purple screen-and-overlay
// wash over a contrasty copy (preset 2, which ignores the colours).

#include <cstdint>

#include "imaging/ImageObject.h"

namespace ZdImage {

class Vintage : public ImageObject {
public:
    explicit Vintage(const gfx::Bitmap& source, std::uint32_t lightColour = 0xFFFF9D, std::uint32_t darkColour = 0xC61689, int preset = 1);
};

} // namespace ZdImage
