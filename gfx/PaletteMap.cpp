#include "gfx/PaletteMap.h"

#include <array>
#include <vector>

#include "gfx/PixelMath.h"

namespace gfx {

namespace {

// Green and blue looked up together in one table of 65536 sums when the picture is large enough
// to pay for building it: one lookup less per pixel.
constexpr std::size_t kPairTableFrom = 1 << 18;

[[gnu::target_clones("avx2", "default")]]
void paletteRun(const std::uint32_t* in, std::uint32_t* out, std::size_t n, const std::uint32_t* const* t,
                const std::uint32_t* ta, std::uint32_t force)
{
    const std::uint32_t *tr = t[0], *tg = t[1], *tb = t[2];
    if (ta) {
        for (std::size_t i = 0; i < n; ++i) {
            const std::uint32_t p = in[i];
            out[i] = (ta[p >> 24] + tr[(p >> 16) & 0xFF] + tg[(p >> 8) & 0xFF] + tb[p & 0xFF]) | force;
        }
        return;
    }
    if (n < kPairTableFrom) {
        for (std::size_t i = 0; i < n; ++i) {
            const std::uint32_t p = in[i];
            out[i] = ((p & 0xFF000000u) + tr[(p >> 16) & 0xFF] + tg[(p >> 8) & 0xFF] + tb[p & 0xFF]) | force;
        }
        return;
    }
    std::vector<std::uint32_t> pair(65536);
    for (std::uint32_t g = 0; g < 256; ++g)
        for (std::uint32_t b = 0; b < 256; ++b)
            pair[g << 8 | b] = tg[g] + tb[b];
    const std::uint32_t* gb = pair.data();
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t p = in[i];
        out[i] = ((p & 0xFF000000u) + tr[(p >> 16) & 0xFF] + gb[p & 0xFFFF]) | force;
    }
}

} // namespace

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
    paletteRun(src.data(), dst.data(), std::size_t(src.pixelCount()), t, tables.alpha, opaqueBits(dst));
}

} // namespace gfx
