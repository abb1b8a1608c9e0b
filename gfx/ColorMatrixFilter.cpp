#include "gfx/ColorMatrixFilter.h"

#include <cmath>

#include "gfx/PixelMath.h"

namespace gfx {

void colorMatrix(const Bitmap& src, Bitmap& dst, const std::array<double, 20>& m)
{
    requireSameSize(src, dst, "colorMatrix");
    for (double v : m)
        if (!std::isfinite(v))
            throw BitmapError("colorMatrix: matrix values must be finite");
    const std::uint32_t force = opaqueBits(dst);
    const std::size_t n = std::size_t(src.pixelCount());
    const std::uint32_t* in = src.data();
    std::uint32_t* out = dst.data();
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t p = in[i];
        const double r = redOf(p), g = greenOf(p), b = blueOf(p), a = alphaOf(p);
        const int ro = roundLevel(m[0] * r + m[1] * g + m[2] * b + m[3] * a + m[4]);
        const int go = roundLevel(m[5] * r + m[6] * g + m[7] * b + m[8] * a + m[9]);
        const int bo = roundLevel(m[10] * r + m[11] * g + m[12] * b + m[13] * a + m[14]);
        const int ao = roundLevel(m[15] * r + m[16] * g + m[17] * b + m[18] * a + m[19]);
        out[i] = argb(ao, ro, go, bo) | force;
    }
}

} // namespace gfx
