#include "gfx/BilinearRows.h"

#include "gfx/Cpu.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace gfx {

ColumnTaps::ColumnTaps(const Tap* taps, int count, int sourceWidth)
    : start_(std::size_t(count)), factors_(std::size_t(count) * 8), next_(sourceWidth > 1 ? 1 : 0)
{
    for (int i = 0; i < count; ++i) {
        const Tap& t = taps[i];
        int start = t.i0;
        std::uint32_t w = t.w1;
        if (t.i1 == t.i0) {
            // Clamped at an edge: the pixel on its own, beside whichever neighbour exists.
            w = t.i0 + next_ < sourceWidth ? 0 : 256;
            start = t.i0 - int(w / 256) * next_;
        }
        start_[std::size_t(i)] = start;
        for (int c = 0; c < 4; ++c) {
            factors_[std::size_t(i) * 8 + std::size_t(c)] = std::uint16_t(256 - w);
            factors_[std::size_t(i) * 8 + 4 + std::size_t(c)] = std::uint16_t(w);
        }
    }
}

namespace {

// Columns from..end of acrossRow() one lane at a time.
void acrossPortable(const std::uint32_t* source, const std::int32_t* start, const std::uint16_t* factors, int next,
                    int from, int end, std::uint16_t* lanes)
{
    for (int i = from; i < end; ++i) {
        const std::uint32_t p0 = source[start[i]], p1 = source[start[i] + next];
        const std::uint16_t* f = factors + 8 * i;
        for (int c = 0; c < 4; ++c)
            lanes[4 * i + c] = std::uint16_t(f[c] * ((p0 >> (8 * c)) & 0xFF) + f[4 + c] * ((p1 >> (8 * c)) & 0xFF));
    }
}

// Lanes from..end of betweenRows() one at a time.
void betweenPortable(const std::uint16_t* upper, const std::uint16_t* lower, std::uint32_t wy, int from, int end,
                     std::uint8_t* out)
{
    for (int i = from; i < end; ++i)
        out[i] = std::uint8_t((std::uint32_t(upper[i]) * (256 - wy) + std::uint32_t(lower[i]) * wy + 32768) >> 16);
}

#if defined(__x86_64__)
// The two neighbours of a column as 16-bit channels times their factors: the left pixel's four
// products, then the right pixel's (each at most 65280, so they stay whole in 16 bits).
inline __m128i weightedPair(const std::uint32_t* source, std::int32_t start, const std::uint16_t* factors)
{
    const __m128i pair = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(source + start));
    return _mm_mullo_epi16(_mm_unpacklo_epi8(pair, _mm_setzero_si128()),
                           _mm_loadu_si128(reinterpret_cast<const __m128i*>(factors)));
}

// Two columns at a time (SSE2, which every x86-64 has).
int acrossSse2(const std::uint32_t* source, const std::int32_t* start, const std::uint16_t* factors, int n,
               std::uint16_t* lanes)
{
    int i = 0;
    for (; i + 2 <= n; i += 2) {
        const __m128i a = weightedPair(source, start[i], factors + 8 * i);
        const __m128i b = weightedPair(source, start[i + 1], factors + 8 * i + 8);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(lanes + 4 * i),
                         _mm_add_epi16(_mm_unpacklo_epi64(a, b), _mm_unpackhi_epi64(a, b)));
    }
    return i;
}

[[gnu::target("avx2"), gnu::always_inline]] inline __m256i weightedPairs(const std::uint32_t* source,
                                                                         const std::int32_t* start,
                                                                         const std::uint16_t* factors)
{
    const __m128i pairs = _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(source + start[0])),
                                             _mm_loadl_epi64(reinterpret_cast<const __m128i*>(source + start[1])));
    return _mm256_mullo_epi16(_mm256_cvtepu8_epi16(pairs),
                              _mm256_loadu_si256(reinterpret_cast<const __m256i*>(factors)));
}

// Four columns at a time.
[[gnu::target("avx2")]]
int acrossAvx2(const std::uint32_t* source, const std::int32_t* start, const std::uint16_t* factors, int n,
               std::uint16_t* lanes)
{
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        // Columns i, i + 1 in one register, i + 2, i + 3 in the other; the sums come out in the
        // order i, i + 2, i + 1, i + 3 and are put back in order.
        const __m256i a = weightedPairs(source, start + i, factors + 8 * i);
        const __m256i b = weightedPairs(source, start + i + 2, factors + 8 * i + 16);
        const __m256i sum = _mm256_add_epi16(_mm256_unpacklo_epi64(a, b), _mm256_unpackhi_epi64(a, b));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(lanes + 4 * i), _mm256_permute4x64_epi64(sum, 0xD8));
    }
    return i;
}

// The lanes biased by -32768 fit signed 16 bits, so one multiply-add per pair of rows gives
// (u - 32768)(256 - wy) + (l - 32768) wy = u (256 - wy) + l wy - 32768 x 256, whole in 32 bits.
constexpr int kUnbias = 32768 * 256 + 32768;

inline __m128i mixedSse2(__m128i u, __m128i l, __m128i weights)
{
    const __m128i flip = _mm_set1_epi16(short(0x8000)), unbias = _mm_set1_epi32(kUnbias);
    u = _mm_xor_si128(u, flip);
    l = _mm_xor_si128(l, flip);
    const __m128i lo = _mm_srli_epi32(_mm_add_epi32(_mm_madd_epi16(_mm_unpacklo_epi16(u, l), weights), unbias), 16);
    const __m128i hi = _mm_srli_epi32(_mm_add_epi32(_mm_madd_epi16(_mm_unpackhi_epi16(u, l), weights), unbias), 16);
    return _mm_packs_epi32(lo, hi);
}

int betweenSse2(const std::uint16_t* upper, const std::uint16_t* lower, std::uint32_t wy, int n, std::uint8_t* out)
{
    const __m128i weights = _mm_set1_epi32(int(wy << 16 | (256 - wy)));
    auto load = [](const std::uint16_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); };
    int i = 0;
    for (; i + 16 <= n; i += 16) {
        const __m128i a = mixedSse2(load(upper + i), load(lower + i), weights);
        const __m128i b = mixedSse2(load(upper + i + 8), load(lower + i + 8), weights);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(a, b));
    }
    return i;
}

[[gnu::target("avx2"), gnu::always_inline]] inline __m256i mixedAvx2(const std::uint16_t* upper,
                                                                     const std::uint16_t* lower, __m256i weights)
{
    const __m256i flip = _mm256_set1_epi16(short(0x8000)), unbias = _mm256_set1_epi32(kUnbias);
    const __m256i u = _mm256_xor_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(upper)), flip);
    const __m256i l = _mm256_xor_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(lower)), flip);
    const __m256i lo =
        _mm256_srli_epi32(_mm256_add_epi32(_mm256_madd_epi16(_mm256_unpacklo_epi16(u, l), weights), unbias), 16);
    const __m256i hi =
        _mm256_srli_epi32(_mm256_add_epi32(_mm256_madd_epi16(_mm256_unpackhi_epi16(u, l), weights), unbias), 16);
    return _mm256_packs_epi32(lo, hi);
}

[[gnu::target("avx2")]]
int betweenAvx2(const std::uint16_t* upper, const std::uint16_t* lower, std::uint32_t wy, int n, std::uint8_t* out)
{
    const __m256i weights = _mm256_set1_epi32(int(wy << 16 | (256 - wy)));
    int i = 0;
    for (; i + 32 <= n; i += 32) {
        // Packing works within each half of a register: the quarters come out as lanes 0-7,
        // 16-23, 8-15, 24-31 and are put back in order.
        const __m256i a = mixedAvx2(upper + i, lower + i, weights);
        const __m256i b = mixedAvx2(upper + i + 16, lower + i + 16, weights);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i),
                            _mm256_permute4x64_epi64(_mm256_packus_epi16(a, b), 0xD8));
    }
    return i;
}
#endif

} // namespace

void acrossRow(const std::uint32_t* source, const ColumnTaps& taps, std::uint16_t* lanes)
{
    const int n = taps.size();
    int done = 0;
#if defined(__x86_64__)
    if (taps.next_ == 1)
        done = hasAvx2() ? acrossAvx2(source, taps.start_.data(), taps.factors_.data(), n, lanes)
                         : acrossSse2(source, taps.start_.data(), taps.factors_.data(), n, lanes);
#endif
    acrossPortable(source, taps.start_.data(), taps.factors_.data(), taps.next_, done, n, lanes);
}

void betweenRows(const std::uint16_t* upper, const std::uint16_t* lower, std::uint32_t wy, int lanes,
                 std::uint8_t* out)
{
    int done = 0;
#if defined(__x86_64__)
    done = hasAvx2() ? betweenAvx2(upper, lower, wy, lanes, out) : betweenSse2(upper, lower, wy, lanes, out);
#endif
    betweenPortable(upper, lower, wy, done, lanes, out);
}

} // namespace gfx
