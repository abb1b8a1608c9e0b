#include "effects/TiltShiftMask.h"

#include <algorithm>
#include <cmath>

#include "gfx/Cpu.h"
#include "gfx/PixelMath.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace ZdImage {

TiltShiftMask::TiltShiftMask(const TiltShiftOptions& o, int width, int height) : w(width), h(height)
{
    r0 = (255 - (25 + o.size)) / 255;
    const double dx = o.slide_horizontal / 100 * (w - w * r0) / 2;
    const double dy = o.slide_vertical / 100 * (h - h * r0) / 2;
    cx = w / 2.0 + dx;
    cy = h / 2.0 + dy;
}

double TiltShiftMask::at(double x, double v) const
{
    const double u = (x - cx) / w;
    const double t = 2 * std::sqrt(u * u + v * v);
    if (t <= r0)
        return 1;
    if (t >= 1 || r0 >= 1)
        return 0;
    return (1 - t) / (1 - r0);
}

double TiltShiftMask::halfSpan(double limit, double v) const
{
    return w * std::sqrt(std::max(0.0, limit * limit / 4 - v * v));
}

void mixTiltShiftSpanPlain(const TiltShiftMask& mask, double v, const std::uint32_t* sharp, std::uint32_t* blurred,
                           int from, int to)
{
    for (int x = from; x < to; ++x) {
        // The mask's opacity as an alpha level, as a gradient-filled mask holds it.
        const int a = gfx::roundLevel(mask.at(x, v) * 255);
        if (a == 0)
            continue;
        if (a == 255) {
            blurred[x] = sharp[x];
            continue;
        }
        const std::uint32_t p = sharp[x], q = blurred[x];
        // blur + (sharp - blur) x a / 255, rounded half up, in whole numbers.
        auto mix = [a](int sharpLevel, int blurLevel) {
            return blurLevel + (2 * (sharpLevel - blurLevel) * a + 255 + 510 * 256) / 510 - 256;
        };
        blurred[x] = gfx::argb(255, mix(gfx::redOf(p), gfx::redOf(q)), mix(gfx::greenOf(p), gfx::greenOf(q)),
                               mix(gfx::blueOf(p), gfx::blueOf(q)));
    }
}

namespace {

#if defined(__x86_64__)
// The opacity levels of four pixels from x on: the steps of at() in the same double-precision
// operations, one by one (no fused multiply-add), then rounded half up as roundLevel() does for
// values of 0 to 1.
[[gnu::target("avx2"), gnu::always_inline]] inline __m128i levelsAvx2(const TiltShiftMask& m, __m256d vv, int x)
{
    const __m256d one = _mm256_set1_pd(1.0);
    const __m256d xs = _mm256_add_pd(_mm256_set1_pd(double(x)), _mm256_set_pd(3, 2, 1, 0));
    const __m256d u = _mm256_div_pd(_mm256_sub_pd(xs, _mm256_set1_pd(m.cx)), _mm256_set1_pd(m.w));
    const __m256d t = _mm256_mul_pd(_mm256_set1_pd(2.0), _mm256_sqrt_pd(_mm256_add_pd(_mm256_mul_pd(u, u), vv)));
    const __m256d r0 = _mm256_set1_pd(m.r0);
    const __m256d between = _mm256_div_pd(_mm256_sub_pd(one, t), _mm256_sub_pd(one, r0));
    __m256d beyond = _mm256_cmp_pd(t, one, _CMP_GE_OQ);
    if (m.r0 >= 1)
        beyond = _mm256_castsi256_pd(_mm256_set1_epi64x(-1));
    const __m256d opacity =
        _mm256_blendv_pd(_mm256_blendv_pd(between, _mm256_setzero_pd(), beyond), one, _mm256_cmp_pd(t, r0, _CMP_LE_OQ));
    const __m256d level = _mm256_add_pd(_mm256_mul_pd(opacity, _mm256_set1_pd(255.0)), _mm256_set1_pd(0.5));
    return _mm_min_epi32(_mm256_cvttpd_epi32(level), _mm_set1_epi32(255));
}

// blur + (2 (sharp - blur) a + 255 + 510 x 256) / 510 - 256 for one channel of eight pixels. The
// numerator is a whole number below 2^18, exact in single precision, and a half added to it keeps
// it at least 1/1020 from any multiple of 510, far beyond the error of multiplying by 1/510.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i mixChannel(__m256i sharp, __m256i blur, __m256 twiceA,
                                                                      int shift)
{
    const __m256i mask = _mm256_set1_epi32(0xFF);
    const __m256i s = _mm256_and_si256(_mm256_srli_epi32(sharp, shift), mask);
    const __m256i b = _mm256_and_si256(_mm256_srli_epi32(blur, shift), mask);
    const __m256 numerator = _mm256_add_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_sub_epi32(s, b)), twiceA),
                                           _mm256_set1_ps(255 + 510 * 256 + 0.5f));
    const __m256i q = _mm256_cvttps_epi32(_mm256_mul_ps(numerator, _mm256_set1_ps(1.0f / 510)));
    return _mm256_slli_epi32(_mm256_sub_epi32(_mm256_add_epi32(b, q), _mm256_set1_epi32(256)), shift);
}

// The pixels from `from` in whole groups of eight; gives where it stopped. A level of 0 gives the
// blurred colour back and 255 the sharp one, and both rows are opaque, so every pixel takes the
// mix.
[[gnu::target("avx2")]]
int mixSpanAvx2(const TiltShiftMask& m, double v, const std::uint32_t* sharp, std::uint32_t* blurred, int from, int to)
{
    const __m256d vv = _mm256_set1_pd(v * v);
    int x = from;
    for (; x + 8 <= to; x += 8) {
        const __m256i a = _mm256_set_m128i(levelsAvx2(m, vv, x + 4), levelsAvx2(m, vv, x));
        const __m256 twiceA = _mm256_cvtepi32_ps(_mm256_add_epi32(a, a));
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(sharp + x));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(blurred + x));
        __m256i out = _mm256_set1_epi32(int(0xFF000000u));
        for (int shift : {16, 8, 0})
            out = _mm256_or_si256(out, mixChannel(s, b, twiceA, shift));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(blurred + x), out);
    }
    return x;
}
#endif

} // namespace

void mixTiltShiftSpan(const TiltShiftMask& mask, double v, const std::uint32_t* sharp, std::uint32_t* blurred, int from,
                      int to)
{
#if defined(__x86_64__)
    // A mask of no number anywhere is left to the plain road, which says what it makes of it.
    if (gfx::hasAvx2() && std::isfinite(mask.cx) && !std::isnan(mask.r0))
        from = mixSpanAvx2(mask, v, sharp, blurred, from, to);
#endif
    mixTiltShiftSpanPlain(mask, v, sharp, blurred, from, to);
}

} // namespace ZdImage
