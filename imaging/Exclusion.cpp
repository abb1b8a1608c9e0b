/*
 * Blends two bitmaps through a table that is built on first use and then shared by later blends. A
 * table index holds a's level in its high byte and b's in its low byte; the source alphas are
 * ignored.
 */
#include "imaging/Exclusion.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "gfx/PixelMath.h"

namespace ZdImage {

namespace {

// All 65536 level pairs computed once by the formula itself, so the per-pixel work is a lookup
// and the truncation is exactly that of the double-precision expression.
const std::array<std::uint8_t, 65536>& exclusionTable()
{
    // A function-local static is initialised once, even when several threads arrive together.
    static const auto table = [] {
        std::array<std::uint8_t, 65536> t{};
        for (int p = 0; p < 256; ++p)
            for (int q = 0; q < 256; ++q) {
                const double x = p / 255.0, y = q / 255.0;
                // Levels 255 and 0 give 255, two 255s give 0, and two 128s give about 127.5, cut
                // to 127.
                t[std::size_t(p * 256 + q)] = std::uint8_t(std::clamp(int((x + y - 2 * x * y) * 255), 0, 255));
            }
        return t;
    }();
    return table;
}

} // namespace

Exclusion::Exclusion(const gfx::Bitmap& a, const gfx::Bitmap& b)
{
    gfx::requireNotNull(a, "Exclusion");
    gfx::requireNotNull(b, "Exclusion");
    const auto& t = exclusionTable();
    const int w = a.width(), h = a.height();
    bitmapData_ = gfx::Bitmap(w, h, false);
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* pa = a.row(y);
        // Below b's last row that row is repeated.
        const std::uint32_t* pb = b.row(std::min(y, b.height() - 1));
        std::uint32_t* out = bitmapData_.row(y);
        const int shared = std::min(w, b.width());
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = pa[x], q = pb[x < shared ? x : b.width() - 1];
            // Red 0x12 in a and 0x34 in b read entry 0x1234.
            const std::uint32_t r = t[((p >> 8) & 0xFF00) | ((q >> 16) & 0xFF)];
            const std::uint32_t g = t[(p & 0xFF00) | ((q >> 8) & 0xFF)];
            const std::uint32_t bl = t[((p & 0xFF) << 8) | (q & 0xFF)];
            out[x] = 0xFF000000u | (r << 16) | (g << 8) | bl;
        }
    }
}

} // namespace ZdImage
