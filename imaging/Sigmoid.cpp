/*
 * Evaluates the logistic curve once per level into tables, then maps the picture through them; the
 * three colours share the same curve.
 */
#include "imaging/Sigmoid.h"

#include <array>
#include <cmath>

#include "gfx/PaletteMap.h"
#include "gfx/PixelMath.h"

namespace ZdImage {

Sigmoid::Sigmoid(const gfx::Bitmap& source, double steepness, double gain)
{
    gfx::requireNotNull(source, "Sigmoid");
    const double k = 2 + 20 * steepness;
    std::array<std::uint32_t, 256> r{}, g{}, b{}, a{};
    for (int c = 0; c < 256; ++c) {
        const double v = gain * 255 / (1 + std::exp(k * (0.5 - c / 255.0)));
        // NaN is tested first because it fails both comparisons and must not reach the integer
        // cast. With the defaults, level 255 gives about 254.996 and so becomes 254.
        const std::uint32_t level = std::isnan(v) ? 0u : v >= 255 ? 255u : v <= 0 ? 0u : std::uint32_t(v);
        r[std::size_t(c)] = level << 16;
        g[std::size_t(c)] = level << 8;
        b[std::size_t(c)] = level;
        // Every source alpha maps to full.
        a[std::size_t(c)] = 0xFF000000u;
    }
    bitmapData_ = gfx::Bitmap(source.width(), source.height(), false);
    gfx::paletteMap(source, bitmapData_, {r.data(), g.data(), b.data(), a.data()});
}

} // namespace ZdImage
