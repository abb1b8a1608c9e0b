#pragma once
// Small helpers shared by the kernels: rounding, clamping, argument checks.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "gfx/Bitmap.h"

namespace gfx {

// Round half up, then clamp to a channel level.
inline int roundLevel(double v)
{
    const double r = std::floor(v + 0.5);
    return r <= 0 ? 0 : r >= 255 ? 255 : int(r);
}
inline int clampLevel(int v) { return v < 0 ? 0 : v > 255 ? 255 : v; }
// The same in single precision, as the float kernels round: v + 0.5 held to 0..255 and cut.
// Through int: a float to unsigned conversion has no vector instruction on older targets.
inline int floatLevel(float v) { return int(std::min(std::max(v + 0.5f, 0.0f), 255.0f)); }

// Whether every one of the n pixels has alpha 255.
inline bool allOpaque(const std::uint32_t* p, std::int64_t n)
{
    std::uint32_t all = 0xFF000000u;
    for (std::int64_t i = 0; i < n; ++i)
        all &= p[i];
    return all == 0xFF000000u;
}

// The alpha bits forced into every pixel written to dst: a bitmap without alpha keeps A = 255.
inline std::uint32_t opaqueBits(const Bitmap& dst) { return dst.transparent() ? 0u : 0xFF000000u; }

// Throws BitmapError naming the operation when a bitmap is empty or the sizes differ.
inline void requireSameSize(const Bitmap& src, const Bitmap& dst, const char* operation)
{
    if (src.isNull() || dst.isNull())
        throw BitmapError(std::string(operation) + ": empty bitmap");
    if (!src.sameSize(dst))
        throw BitmapError(std::string(operation) + ": destination " + std::to_string(dst.width()) + " x "
                          + std::to_string(dst.height()) + " must equal source " + std::to_string(src.width())
                          + " x " + std::to_string(src.height()));
}
inline void requireNotNull(const Bitmap& b, const char* operation)
{
    if (b.isNull())
        throw BitmapError(std::string(operation) + ": empty bitmap");
}

} // namespace gfx
