#include "gfx/PaletteMap.h"

#include <array>

#include "gfx/PixelMath.h"

namespace gfx {

void paletteMap(const Bitmap& src, Bitmap& dst, const PaletteTables& tables)
{
    requireSameSize(src, dst, "paletteMap");
    // Absent colour tables become identity tables, so the loop has no branch per pixel; an
    // absent alpha table (the usual case) keeps the alpha byte without a lookup.
    std::array<std::array<std::uint32_t, 256>, 3> own;
    const std::uint32_t* t[3] = {tables.red, tables.green, tables.blue};
    for (int c = 0; c < 3; ++c) {
        if (t[c])
            continue;
        const int shift = 16 - 8 * c;
        for (std::uint32_t l = 0; l < 256; ++l)
            own[std::size_t(c)][l] = l << shift;
        t[c] = own[std::size_t(c)].data();
    }
    const std::uint32_t force = opaqueBits(dst);
    const std::size_t n = std::size_t(src.pixelCount());
    const std::uint32_t* in = src.data();
    std::uint32_t* out = dst.data();
    const std::uint32_t *tr = t[0], *tg = t[1], *tb = t[2], *ta = tables.alpha;
    if (ta) {
        for (std::size_t i = 0; i < n; ++i) {
            const std::uint32_t p = in[i];
            out[i] = (ta[p >> 24] + tr[(p >> 16) & 0xFF] + tg[(p >> 8) & 0xFF] + tb[p & 0xFF]) | force;
        }
    } else {
        for (std::size_t i = 0; i < n; ++i) {
            const std::uint32_t p = in[i];
            out[i] = ((p & 0xFF000000u) + tr[(p >> 16) & 0xFF] + tg[(p >> 8) & 0xFF] + tb[p & 0xFF]) | force;
        }
    }
}

} // namespace gfx
