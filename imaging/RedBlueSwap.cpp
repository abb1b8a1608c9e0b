/*
 * Rebuilds each pixel with masks and shifts: blue moves up 16 bits, red moves down 16, green
 * stays, and alpha is forced to 0xFF. For example, 0x80112233 becomes 0xFF332211.
 */
#include "imaging/RedBlueSwap.h"

namespace ZdImage {

gfx::Bitmap redBlueSwappedOpaque(const gfx::Bitmap& source)
{
    gfx::Bitmap out(source.width(), source.height(), false, 0xFFFFFFFF);
    const std::size_t n = std::size_t(source.pixelCount());
    const std::uint32_t* s = source.data();
    std::uint32_t* d = out.data();
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t p = s[i];
        d[i] = 0xFF000000u | (p & 0x0000FF00u) | ((p & 0xFFu) << 16) | ((p >> 16) & 0xFFu);
    }
    return out;
}

} // namespace ZdImage
