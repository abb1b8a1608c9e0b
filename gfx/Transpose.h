#pragma once
// Reading pixels across the rows of a picture: the 4 x 4 register transpose that the box blur's
// bands and the quarter turns share, and the stepped gather of turns and flips.

#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace gfx {

#if defined(__SSE2__)
// Four rows of four 32-bit cells become four columns.
inline void transpose4(__m128i& r0, __m128i& r1, __m128i& r2, __m128i& r3)
{
    const __m128i t0 = _mm_unpacklo_epi32(r0, r1), t1 = _mm_unpackhi_epi32(r0, r1);
    const __m128i t2 = _mm_unpacklo_epi32(r2, r3), t3 = _mm_unpackhi_epi32(r2, r3);
    r0 = _mm_unpacklo_epi64(t0, t2);
    r1 = _mm_unpackhi_epi64(t0, t2);
    r2 = _mm_unpacklo_epi64(t1, t3);
    r3 = _mm_unpackhi_epi64(t1, t3);
}
#endif

// out (rows x width, rows of `width` pixels) receives out[r][i] = base[r stepDown + i stepRight]:
// a band of a turned or flipped picture. Every pixel read is one the formula names.
void gatherStepped(const std::uint32_t* base, std::ptrdiff_t stepRight, std::ptrdiff_t stepDown, int rows, int width,
                   std::uint32_t* out);

} // namespace gfx
