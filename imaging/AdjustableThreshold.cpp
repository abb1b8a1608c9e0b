/*
 * Turns a picture into opaque greys by working out the ramp once per possible channel sum, then
 * looking each pixel up by its sum; the source's alpha plays no part.
 */
#include "imaging/AdjustableThreshold.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "gfx/PixelMath.h"

namespace ZdImage {

AdjustableThreshold::AdjustableThreshold(const gfx::Bitmap& source, double low, double high)
{
    gfx::requireNotNull(source, "AdjustableThreshold");
    // The mean only depends on the channel sum 0..765: one grey per sum.
    std::array<std::uint32_t, 766> grey{};
    for (int sum = 0; sum <= 765; ++sum) {
        const double m = sum / 3.0;
        int g;
        // Negated so that a NaN low gives black. With low 102 and high 127, sum 345 has mean 115,
        // and 13 / 25 x 255 = 132.6 becomes 132.
        if (!(m >= low))
            g = 0;
        else if (m > high || !(high > low))
            g = 255;
        else
            g = std::clamp(int((m - low) / (high - low) * 255), 0, 255);
        grey[std::size_t(sum)] = 0xFF000000u | std::uint32_t(g) * 0x010101u;
    }
    bitmapData_ = gfx::Bitmap(source.width(), source.height(), false);
    const std::size_t n = std::size_t(source.pixelCount());
    const std::uint32_t* in = source.data();
    std::uint32_t* out = bitmapData_.data();
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t p = in[i];
        out[i] = grey[((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF)];
    }
}

} // namespace ZdImage
