#include "gfx/ColorMatrixFilter.h"

#include <cmath>

#include "gfx/PixelMath.h"

namespace gfx {

namespace {

inline std::uint32_t level(float v)
{
    // v + 0.5 held to 0..255 and truncated: round half up, clamped.
    // Through int: a float to unsigned conversion has no vector instruction on older targets.
    return std::uint32_t(int(std::min(std::max(v + 0.5f, 0.0f), 255.0f)));
}

template <bool AlphaIdentity>
[[gnu::always_inline]] inline void kernel(const std::uint32_t* in, std::uint32_t* out, std::size_t n, const float* mp, std::uint32_t force)
{
    float m[20];
    std::copy(mp, mp + 20, m);
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t p = in[i];
        const float r = float((p >> 16) & 0xFF), g = float((p >> 8) & 0xFF), b = float(p & 0xFF), a = float(p >> 24);
        const std::uint32_t ro = level(m[0] * r + m[1] * g + m[2] * b + m[3] * a + m[4]);
        const std::uint32_t go = level(m[5] * r + m[6] * g + m[7] * b + m[8] * a + m[9]);
        const std::uint32_t bo = level(m[10] * r + m[11] * g + m[12] * b + m[13] * a + m[14]);
        const std::uint32_t ao = AlphaIdentity ? (p >> 24) : level(m[15] * r + m[16] * g + m[17] * b + m[18] * a + m[19]);
        out[i] = (ao << 24 | ro << 16 | go << 8 | bo) | force;
    }
}

[[gnu::target_clones("avx2", "default")]]
void matrixKernel(const std::uint32_t* in, std::uint32_t* out, std::size_t n, const float* m, std::uint32_t force,
                  bool alphaIdentity)
{
    if (alphaIdentity)
        kernel<true>(in, out, n, m, force);
    else
        kernel<false>(in, out, n, m, force);
}

} // namespace

void colorMatrix(const Bitmap& src, Bitmap& dst, const std::array<double, 20>& m)
{
    requireSameSize(src, dst, "colorMatrix");
    for (double v : m)
        if (!std::isfinite(v))
            throw BitmapError("colorMatrix: matrix values must be finite");
    float mf[20];
    for (int i = 0; i < 20; ++i)
        mf[i] = float(m[std::size_t(i)]);
    // The alpha row is nearly always the identity: then alpha is copied, not computed.
    const bool alphaIdentity = m[15] == 0 && m[16] == 0 && m[17] == 0 && m[18] == 1 && m[19] == 0;
    const std::size_t n = std::size_t(src.pixelCount());
    matrixKernel(src.data(), dst.data(), n, mf, opaqueBits(dst), alphaIdentity);
}

} // namespace gfx
