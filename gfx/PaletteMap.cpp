#include "gfx/PaletteMap.h"

#include <array>

#include "gfx/PixelMath.h"

namespace gfx {

void paletteMap(const Bitmap& src, Bitmap& dst, const PaletteTables& tables)
{
    requireSameSize(src, dst, "paletteMap");
    // Absent tables become identity tables, so the loop has no branch per pixel.
    std::array<std::array<std::uint32_t, 256>, 4> own;
    const std::uint32_t* t[4] = {tables.alpha, tables.red, tables.green, tables.blue};
    for (int c = 0; c < 4; ++c) {
        if (t[c])
            continue;
        const int shift = 24 - 8 * c;
        for (std::uint32_t l = 0; l < 256; ++l)
            own[c][l] = l << shift;
        t[c] = own[c].data();
    }
    const std::uint32_t force = opaqueBits(dst);
    const std::size_t n = std::size_t(src.pixelCount());
    const std::uint32_t* in = src.data();
    std::uint32_t* out = dst.data();
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t p = in[i];
        out[i] = (t[0][p >> 24] + t[1][(p >> 16) & 0xFF] + t[2][(p >> 8) & 0xFF] + t[3][p & 0xFF]) | force;
    }
}

} // namespace gfx
