#pragma once
// A two-colour tint: per channel the grey 0.3 R + 0.6 G + 0.1 B times the light colour plus the
// colour negative (255 minus each channel) times the shadow colour, both / 255, at most 255.

#include <cstdint>

#include "imaging/ImageObject.h"

namespace ZdImage {

class DuoTone2 : public ImageObject {
public:
    // Colours are 0xRRGGBB. The picture is opaque, of the source's size.
    DuoTone2(const gfx::Bitmap& source, std::uint32_t lightColour, std::uint32_t shadowColour);
};

} // namespace ZdImage
