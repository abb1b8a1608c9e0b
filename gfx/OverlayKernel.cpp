#include "gfx/OverlayKernel.h"

#include "gfx/Cpu.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace gfx {

namespace {

#if defined(__x86_64__)
// Where the key level is above 127 the light branch 255 - 2 (255 - l)(255 - u) / 255 applies,
// else the dark one 2 l u / 255. Either product is whole and below 2^24, so it is formed exactly in
// integers, (255 - v) being v ^ 255, and meets the division by 255 as the per-pixel kernel's
// ((2 a) b) k does: scaling by 2 is exact, so that equals (a b)(2 k).
// Then l + (B - l) ua + 0.5, truncated. That stays within 0..255.5 (B is within 0..255 and ua at
// most 1 + 2^-23), so the kernel's clamp to 0..255 never acts and is left out.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i channel(__m256i l, __m256i u, __m256i key, __m256 ua)
{
    const __m256i light = _mm256_cmpgt_epi32(key, _mm256_set1_epi32(127));
    const __m256i flip = _mm256_and_si256(light, _mm256_set1_epi32(255));
    const __m256i product = _mm256_madd_epi16(_mm256_xor_si256(l, flip), _mm256_xor_si256(u, flip));
    const __m256 t = _mm256_mul_ps(_mm256_cvtepi32_ps(product), _mm256_set1_ps(2 * (1.0f / 255)));
    const __m256 b = _mm256_blendv_ps(t, _mm256_sub_ps(_mm256_set1_ps(255), t), _mm256_castsi256_ps(light));
    const __m256 lf = _mm256_cvtepi32_ps(l);
    const __m256 v = _mm256_add_ps(lf, _mm256_mul_ps(_mm256_sub_ps(b, lf), ua));
    return _mm256_cvttps_epi32(_mm256_add_ps(v, _mm256_set1_ps(0.5f)));
}

template <bool KeyedOnUpper>
[[gnu::target("avx2")]]
int overlayAvx2(std::uint32_t* lower, const std::uint32_t* upper, int n, float opacity)
{
    const __m256 k = _mm256_set1_ps(opacity * (1.0f / 255));
    const __m256i byte = _mm256_set1_epi32(0xFF), alpha = _mm256_set1_epi32(int(0xFF000000u));
    // Each pixel's green or red byte into the low byte of its lane.
    const __m256i green = _mm256_setr_epi8(1, -1, -1, -1, 5, -1, -1, -1, 9, -1, -1, -1, 13, -1, -1, -1, 1, -1, -1, -1,
                                           5, -1, -1, -1, 9, -1, -1, -1, 13, -1, -1, -1);
    const __m256i red = _mm256_add_epi32(green, _mm256_set1_epi32(1));
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i lo = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(lower + i));
        const __m256i up = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(upper + i));
        const __m256 ua = _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_srli_epi32(up, 24)), k);
        __m256i out = alpha;
        for (int c = 0; c < 3; ++c) {
            const __m256i pick = c == 0 ? byte : c == 1 ? green : red;
            const __m256i l = c == 0 ? _mm256_and_si256(lo, byte) : _mm256_shuffle_epi8(lo, pick);
            const __m256i u = c == 0 ? _mm256_and_si256(up, byte) : _mm256_shuffle_epi8(up, pick);
            out = _mm256_or_si256(out, _mm256_slli_epi32(channel(l, u, KeyedOnUpper ? u : l, ua), 8 * c));
        }
        // Zero coverage keeps the lower pixel exactly.
        const __m256 none = _mm256_cmp_ps(ua, _mm256_setzero_ps(), _CMP_LE_OQ);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(lower + i),
                            _mm256_blendv_epi8(out, lo, _mm256_castps_si256(none)));
    }
    return i;
}
#endif

} // namespace

int overlayOverOpaque(std::uint32_t* lower, const std::uint32_t* upper, int n, float opacity, bool keyedOnUpper)
{
#if defined(__x86_64__)
    if (hasAvx2())
        return keyedOnUpper ? overlayAvx2<true>(lower, upper, n, opacity) : overlayAvx2<false>(lower, upper, n, opacity);
#endif
    (void)lower, (void)upper, (void)n, (void)opacity, (void)keyedOnUpper;
    return 0;
}

} // namespace gfx
