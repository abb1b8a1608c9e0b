/*
 * Applies a 4 x 5 matrix to packed 32-bit pixels in single precision. The whole-bitmap road checks
 * sizes and values, narrows the matrix to float, then picks a loop that computes alpha or copies
 * it. A second road works out just the first row into bytes, through the same per-row sum, so both
 * round alike.
 */
#include "gfx/ColorMatrixFilter.h"

#include <cmath>

#include "gfx/PixelMath.h"

namespace gfx {

namespace {

inline std::uint32_t level(float v) { return std::uint32_t(floatLevel(v)); }

// One row of the matrix (its five values from `row` on) applied to a pixel, as a level.
[[gnu::always_inline]] inline std::uint32_t rowLevel(const float* row, float r, float g, float b, float a)
{
    // Levels go in as 0..255 and the offset is in levels too: the row 0.5, 0, 0, 0, 10 takes red
    // 101 to 60.5, which gives 61.
    return level(row[0] * r + row[1] * g + row[2] * b + row[3] * a + row[4]);
}

template <bool AlphaIdentity>
[[gnu::always_inline]] inline void kernel(const std::uint32_t* in, std::uint32_t* out, std::size_t n, const float* mp, std::uint32_t force)
{
    float m[20];
    std::copy(mp, mp + 20, m);
    for (std::size_t i = 0; i < n; ++i) {
        // The whole pixel is read before out[i] is written, so in and out may be the same array.
        const std::uint32_t p = in[i];
        const float r = float((p >> 16) & 0xFF), g = float((p >> 8) & 0xFF), b = float(p & 0xFF), a = float(p >> 24);
        const std::uint32_t ro = rowLevel(m, r, g, b, a);
        const std::uint32_t go = rowLevel(m + 5, r, g, b, a);
        const std::uint32_t bo = rowLevel(m + 10, r, g, b, a);
        const std::uint32_t ao = AlphaIdentity ? (p >> 24) : rowLevel(m + 15, r, g, b, a);
        out[i] = (ao << 24 | ro << 16 | go << 8 | bo) | force;
    }
}

// Built once for AVX2 and once for the baseline, chosen at run time; kernel() must be inlined here
// to be compiled for each.
[[gnu::target_clones("avx2", "default")]]
void matrixKernel(const std::uint32_t* in, std::uint32_t* out, std::size_t n, const float* m, std::uint32_t force,
                  bool alphaIdentity)
{
    if (alphaIdentity)
        kernel<true>(in, out, n, m, force);
    else
        kernel<false>(in, out, n, m, force);
}

[[gnu::target_clones("avx2", "default")]]
void redRowKernel(const std::uint32_t* in, std::uint8_t* out, std::size_t n, const float* mp)
{
    // Byte stores may alias anything, so weights read through mp might need reloading after each
    // one; a local copy avoids that.
    float m[5];
    std::copy(mp, mp + 5, m);
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t p = in[i];
        out[i] = std::uint8_t(rowLevel(m, float((p >> 16) & 0xFF), float((p >> 8) & 0xFF), float(p & 0xFF), float(p >> 24)));
    }
}

void runMatrix(const std::uint32_t* in, std::uint32_t* out, std::size_t n, const std::array<double, 20>& m,
               std::uint32_t force)
{
    float mf[20];
    for (int i = 0; i < 20; ++i)
        mf[i] = float(m[std::size_t(i)]);
    // The alpha row is nearly always the identity: then alpha is copied, not computed.
    const bool alphaIdentity = m[15] == 0 && m[16] == 0 && m[17] == 0 && m[18] == 1 && m[19] == 0;
    matrixKernel(in, out, n, mf, force, alphaIdentity);
}

} // namespace

void colorMatrix(const Bitmap& src, Bitmap& dst, const std::array<double, 20>& m)
{
    requireSameSize(src, dst, "colorMatrix");
    for (double v : m)
        if (!std::isfinite(v))
            throw BitmapError("colorMatrix: matrix values must be finite");
    runMatrix(src.data(), dst.data(), std::size_t(src.pixelCount()), m, opaqueBits(dst));
}

void colorMatrixRedLevels(const std::uint32_t* in, std::uint8_t* out, std::size_t n, const std::array<double, 20>& m)
{
    float red[5];
    for (int i = 0; i < 5; ++i)
        red[i] = float(m[std::size_t(i)]);
    redRowKernel(in, out, n, red);
}

} // namespace gfx
