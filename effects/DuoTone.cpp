#include "effects/DuoTone.h"

#include <algorithm>
#include <array>

#include "gfx/PixelMath.h"

namespace ZdImage {

DuoTone::DuoTone(const gfx::Bitmap& source, std::uint32_t lightColour, std::uint32_t darkColour)
{
    gfx::requireNotNull(source, "DuoTone");
    // One output colour per brightness m = max(R, G, B): light x m/255 + dark x (1 - m/255), cut to
    // whole levels. Integer arithmetic keeps the cut exact, so equal light and dark channels stay
    // themselves instead of falling one short through rounding.
    std::array<std::uint32_t, 256> ramp{};
    for (std::uint32_t m = 0; m < 256; ++m) {
        std::uint32_t p = 0xFF000000u;
        for (int shift : {16, 8, 0}) {
            const std::uint32_t l = (lightColour >> shift) & 0xFF, d = (darkColour >> shift) & 0xFF;
            p |= ((l * m + d * (255 - m)) / 255) << shift;
        }
        ramp[m] = p;
    }
    bitmapData_ = gfx::Bitmap(source.width(), source.height(), false);
    const std::size_t n = std::size_t(source.pixelCount());
    const std::uint32_t* in = source.data();
    std::uint32_t* out = bitmapData_.data();
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t q = in[i];
        out[i] = ramp[std::max({(q >> 16) & 0xFF, (q >> 8) & 0xFF, q & 0xFF})];
    }
}

} // namespace ZdImage
