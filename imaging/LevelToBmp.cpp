/*
 * Turns each channel's offset into a 256-entry table, then maps the whole picture through the
 * three tables, so the cost of the arithmetic does not grow with the picture.
 */
#include "imaging/LevelToBmp.h"

#include <array>
#include <cmath>

#include "gfx/PaletteMap.h"
#include "gfx/PixelMath.h"

namespace ZdImage {

namespace {

std::array<std::uint32_t, 256> offsetTable(double d, int shift)
{
    // Only NaN is replaced; an infinite offset passes on and the clamp turns it into 0 or 255. The
    // fraction is cut off: level 100 with offset -20.5 gives 79.
    std::array<std::uint32_t, 256> t{};
    if (!std::isfinite(d))
        d = std::isnan(d) ? 0 : d;
    for (int c = 0; c < 256; ++c) {
        const double v = std::clamp(c + d, 0.0, 255.0);
        t[std::size_t(c)] = std::uint32_t(v) << shift;
    }
    return t;
}

} // namespace

LevelToBmp::LevelToBmp(const gfx::Bitmap& source, double dr, double dg, double db)
{
    gfx::requireNotNull(source, "LevelToBmp");
    const auto r = offsetTable(dr, 16), g = offsetTable(dg, 8), b = offsetTable(db, 0);
    bitmapData_ = gfx::Bitmap(source.width(), source.height(), source.transparent());
    gfx::paletteMap(source, bitmapData_, {r.data(), g.data(), b.data(), nullptr});
}

} // namespace ZdImage
