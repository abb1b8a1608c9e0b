#include "imaging/DuoToneGrey.h"

#include "gfx/Cpu.h"
#include "gfx/PixelMath.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace ZdImage {

void duoToneGreysPlain(const std::uint32_t* pixels, int n, std::uint8_t* greys)
{
    for (int i = 0; i < n; ++i) {
        const std::uint32_t s = pixels[i];
        greys[i] = std::uint8_t(gfx::roundLevel(0.3 * gfx::redOf(s) + 0.6 * gfx::greenOf(s) + 0.1 * gfx::blueOf(s)));
    }
}

namespace {

#if defined(__x86_64__)
// The products and sums in the order the plain rule writes them, one rounding each (no fused
// multiply-add), so every grey is the same; the sum lies in 0..255 (a hair above at most), where
// adding a half and cutting is rounding half up and 255 caps it.
[[gnu::target("avx2")]]
int greysAvx2(const std::uint32_t* pixels, int n, std::uint8_t* greys)
{
    const __m256d kr = _mm256_set1_pd(0.3), kg = _mm256_set1_pd(0.6), kb = _mm256_set1_pd(0.1);
    const __m256d half = _mm256_set1_pd(0.5);
    const __m128i mask = _mm_set1_epi32(0xFF), top = _mm_set1_epi32(255);
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + i));
        const __m256d r = _mm256_cvtepi32_pd(_mm_and_si128(_mm_srli_epi32(p, 16), mask));
        const __m256d g = _mm256_cvtepi32_pd(_mm_and_si128(_mm_srli_epi32(p, 8), mask));
        const __m256d b = _mm256_cvtepi32_pd(_mm_and_si128(p, mask));
        const __m256d sum = _mm256_add_pd(_mm256_add_pd(_mm256_mul_pd(kr, r), _mm256_mul_pd(kg, g)), _mm256_mul_pd(kb, b));
        const __m128i level = _mm_min_epi32(_mm256_cvttpd_epi32(_mm256_add_pd(sum, half)), top);
        const __m128i bytes = _mm_shuffle_epi8(level, _mm_setr_epi8(0, 4, 8, 12, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1));
        const int four = _mm_cvtsi128_si32(bytes);
        __builtin_memcpy(greys + i, &four, 4);
    }
    return i;
}
#endif

} // namespace

void duoToneGreys(const std::uint32_t* pixels, int n, std::uint8_t* greys)
{
    int done = 0;
#if defined(__x86_64__)
    if (gfx::hasAvx2())
        done = greysAvx2(pixels, n, greys);
#endif
    duoToneGreysPlain(pixels + done, n - done, greys + done);
}

} // namespace ZdImage
