#pragma once
// A duotone: each pixel's brightness (its largest channel) placed on the ramp from the dark to the
// light colour, each channel cut to its whole part.

#include <cstdint>

#include "imaging/ImageObject.h"

namespace ZdImage {

class DuoTone : public ImageObject {
public:
    DuoTone(const gfx::Bitmap& source, std::uint32_t lightColour, std::uint32_t darkColour);
};

} // namespace ZdImage
