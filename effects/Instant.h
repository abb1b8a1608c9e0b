#pragma once
// The instant-film tints: the photo hard-lit by itself, then excluded against a solid colour.

#include <cstdint>

#include "imaging/ImageObject.h"

namespace ZdImage {

class Instant : public ImageObject {
public:
    explicit Instant(const gfx::Bitmap& source, std::uint32_t colour = 0x070142, int preset = 1);
};

} // namespace ZdImage
