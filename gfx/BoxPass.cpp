#include "gfx/BoxPass.h"

#include <atomic>
#include <cmath>

#include "gfx/Cpu.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace gfx {

namespace {

constexpr int kMaxExactSize = 128;

// A multiplier and shift that divide every N of 0..511 s by 2 s exactly in 16 bits: the largest
// sum of a pass is 2 x 255 (2n + 1) + 510 e + s = 511 s, below 65536 for s <= 128. With
// m = ceil(2^k / d) and m d = 2^k + err, N m / 2^k exceeds N / d by N err / (d 2^k), which keeps
// the floor right while N err < 2^k; where that bound is too coarse the whole range is tried.
struct Divider {
    std::uint16_t magic = 0;
    int shift = 0;
    bool ok = false;
};

bool dividesExactly(std::uint64_t m, int shift, std::uint64_t d, std::uint64_t top)
{
    const std::uint64_t k = std::uint64_t(1) << (16 + shift);
    if (top * (m * d - k) < k)
        return true;
    for (std::uint64_t N = 0; N <= top; ++N)
        if (((N * m) >> 16 >> shift) != N / d)
            return false;
    return true;
}

Divider findDivider(int size)
{
    const std::uint64_t d = 2u * std::uint64_t(size), top = 511u * std::uint64_t(size);
    for (int shift = 15; shift >= 0; --shift) {
        const std::uint64_t m = ((std::uint64_t(1) << (16 + shift)) + d - 1) / d;
        if (m <= 0xFFFF && dividesExactly(m, shift, d, top))
            return {std::uint16_t(m), shift, true};
    }
    return {};
}

// Found once per size: magic in the low 16 bits, shift above, and bit 31 set once known.
Divider dividerFor(int size)
{
    static std::atomic<std::uint32_t> known[kMaxExactSize + 1];
    std::uint32_t packed = known[size].load(std::memory_order_relaxed);
    if (!(packed >> 31)) {
        const Divider d = findDivider(size);
        packed = (1u << 31) | (d.ok ? 1u << 30 : 0u) | (std::uint32_t(d.shift) << 16) | d.magic;
        known[size].store(packed, std::memory_order_relaxed);
    }
    return {std::uint16_t(packed & 0xFFFF), int((packed >> 16) & 0xFF), bool((packed >> 30) & 1)};
}

// The cells a pass reads around its output: beyond the ends they are `outside` or the end cells.
struct Cells {
    const std::uint8_t* src;
    std::ptrdiff_t stride;
    int count, lanes;
    const std::uint8_t* outside;
    const std::uint8_t* at(int k) const
    {
        if (k < 0)
            return outside ? outside : src;
        if (k >= count)
            return outside ? outside : src + std::ptrdiff_t(count - 1) * stride;
        return src + std::ptrdiff_t(k) * stride;
    }
};

// Both kernels keep the sum of the whole samples of rows y - n - 1 .. y + n - 1 on entry to row y:
// one cell enters, the oldest leaves, and the leaving cell and the one beyond the entering cell
// are the box's fractional ends.
struct ExactWeights {
    int n;
    std::uint16_t size, even, magic;
    int shift;
};

ExactWeights weightsOf(const Box& box, std::uint16_t magic, int shift)
{
    return {box.n, std::uint16_t(box.size), std::uint16_t(int(box.size) % 2 == 0 ? 1 : 0), magic, shift};
}

template <typename Sum>
void startSums(const Cells& c, int n, Sum* sum)
{
    for (int i = 0; i < c.lanes; ++i)
        sum[i] = 0;
    for (int k = -n - 1; k < n; ++k) {
        const std::uint8_t* r = c.at(k);
        for (int i = 0; i < c.lanes; ++i)
            sum[i] = Sum(sum[i] + r[i]);
    }
}

void passExactPortable(const Cells& c, std::uint8_t* dst, std::ptrdiff_t dstStride, const ExactWeights& w, std::uint16_t* sum)
{
    const int n = w.n, lanes = c.lanes;
    startSums(c, n, sum);
    for (int y = 0; y < c.count; ++y) {
        const std::uint8_t* drop = c.at(y - n - 1);
        const std::uint8_t* enter = c.at(y + n);
        const std::uint8_t* beyond = c.at(y + n + 1);
        std::uint8_t* out = dst + std::ptrdiff_t(y) * dstStride;
        for (int i = 0; i < lanes; ++i) {
            const std::uint16_t s = std::uint16_t(sum[i] + enter[i] - drop[i]);
            sum[i] = s;
            const std::uint32_t num = std::uint32_t(s + s + (drop[i] + beyond[i]) * w.even + w.size);
            out[i] = std::uint8_t((num * w.magic) >> 16 >> w.shift);
        }
    }
}

#if defined(__x86_64__)
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i widen(const std::uint8_t* p)
{
    return _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
}

// Sixteen running sums moved one cell on: the entering cells added, the leaving ones (also given
// back in `left`) taken off.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i stepSums(std::uint16_t* sum, const std::uint8_t* drop,
                                                                    const std::uint8_t* enter, __m256i& left)
{
    __m256i* sp = reinterpret_cast<__m256i*>(sum);
    left = widen(drop);
    const __m256i s = _mm256_sub_epi16(_mm256_add_epi16(_mm256_loadu_si256(sp), widen(enter)), left);
    _mm256_storeu_si256(sp, s);
    return s;
}

// The same in AVX2, 32 lanes at a time; lanes must be a multiple of 32.
template <bool Even>
[[gnu::target("avx2")]]
void passExactAvx2(const Cells& c, std::uint8_t* dst, std::ptrdiff_t dstStride, const ExactWeights& w, std::uint16_t* sum)
{
    const int n = w.n, lanes = c.lanes;
    startSums(c, n, sum);
    const __m256i size = _mm256_set1_epi16(short(w.size));
    const __m256i magic = _mm256_set1_epi16(short(w.magic));
    const __m128i shift = _mm_cvtsi32_si128(w.shift);
    for (int y = 0; y < c.count; ++y) {
        const std::uint8_t* drop = c.at(y - n - 1);
        const std::uint8_t* enter = c.at(y + n);
        const std::uint8_t* beyond = c.at(y + n + 1);
        std::uint8_t* out = dst + std::ptrdiff_t(y) * dstStride;
        for (int i = 0; i < lanes; i += 32) {
            __m256i q[2];
            for (int h = 0; h < 2; ++h) {
                const int j = i + 16 * h;
                __m256i d;
                const __m256i s = stepSums(sum + j, drop + j, enter + j, d);
                __m256i num = _mm256_add_epi16(_mm256_add_epi16(s, s), size);
                if constexpr (Even)
                    num = _mm256_add_epi16(num, _mm256_add_epi16(d, widen(beyond + j)));
                q[h] = _mm256_srl_epi16(_mm256_mulhi_epu16(num, magic), shift);
            }
            const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi16(q[0], q[1]), 0xD8);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), packed);
        }
    }
}
#endif

void passExact(const Cells& c, std::uint8_t* dst, std::ptrdiff_t dstStride, const ExactWeights& w, std::uint16_t* sum)
{
#if defined(__x86_64__)
    if (c.lanes % 32 == 0 && hasAvx2()) {
        if (w.even)
            passExactAvx2<true>(c, dst, dstStride, w, sum);
        else
            passExactAvx2<false>(c, dst, dstStride, w, sum);
        return;
    }
#endif
    passExactPortable(c, dst, dstStride, w, sum);
}

[[gnu::target_clones("avx2", "default")]]
void passFloatPortable(const Cells& c, std::uint8_t* dst, std::ptrdiff_t dstStride, int n, float wFull, float wEnd,
                       std::int32_t* sum)
{
    const int lanes = c.lanes;
    startSums(c, n, sum);
    for (int y = 0; y < c.count; ++y) {
        const std::uint8_t* drop = c.at(y - n - 1);
        const std::uint8_t* enter = c.at(y + n);
        const std::uint8_t* beyond = c.at(y + n + 1);
        std::uint8_t* out = dst + std::ptrdiff_t(y) * dstStride;
        for (int i = 0; i < lanes; ++i) {
            const int d = drop[i];
            const std::int32_t s = sum[i] + enter[i] - d;
            sum[i] = s;
            const float v = float(s) * wFull + float(d + beyond[i]) * wEnd + 0.5f;
            out[i] = std::uint8_t(v < 255.f ? int(v) : 255);
        }
    }
}

#if defined(__x86_64__)
// Eight levels from eight sums of whole samples and of end samples, each held as the bits of
// 2^23 + sum: taking 2^23 away gives the sum as a float exactly (it is below 2^16), without the
// conversion unit, which the rest of the level needs.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i floatLevels(__m256i sBits, __m256i eBits, __m256 full,
                                                                       __m256 end, __m256 half)
{
    const __m256 offset = _mm256_set1_ps(8388608.0f);
    const __m256 s = _mm256_sub_ps(_mm256_castsi256_ps(sBits), offset);
    const __m256 e = _mm256_sub_ps(_mm256_castsi256_ps(eBits), offset);
    const __m256 v = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(s, full), _mm256_mul_ps(e, end)), half);
    return _mm256_cvttps_epi32(v);
}

// The loop above in AVX2, 32 lanes at a time, with the sums of whole samples in 16 bits (so at
// most 257 of them, 255 x 257 < 65536). Every level goes through the very single-precision steps
// of that loop, product by product and sum by sum (no fused multiply-add), so the bytes agree; the
// saturating packs stand for its cap at 255. lanes must be a multiple of 32.
[[gnu::target("avx2")]]
void passFloatAvx2(const Cells& c, std::uint8_t* dst, std::ptrdiff_t dstStride, int n, float wFull, float wEnd,
                   std::uint16_t* sum)
{
    const int lanes = c.lanes;
    startSums(c, n, sum);
    const __m256 full = _mm256_set1_ps(wFull), end = _mm256_set1_ps(wEnd), half = _mm256_set1_ps(0.5f);
    const __m256i top = _mm256_set1_epi16(0x4B00);
    for (int y = 0; y < c.count; ++y) {
        const std::uint8_t* drop = c.at(y - n - 1);
        const std::uint8_t* enter = c.at(y + n);
        const std::uint8_t* beyond = c.at(y + n + 1);
        std::uint8_t* out = dst + std::ptrdiff_t(y) * dstStride;
        // Cells far apart (the rows of a picture, read down a strip) are asked for a few rows
        // early, which the hardware does not guess across pages.
        if (c.stride > lanes) {
            const std::uint8_t* ahead = c.at(y + n + 9);
            for (int i = 0; i < lanes; i += 64)
                _mm_prefetch(reinterpret_cast<const char*>(ahead + i), _MM_HINT_T0);
        }
        for (int i = 0; i < lanes; i += 32) {
            __m256i q[2];
            for (int h = 0; h < 2; ++h) {
                const int j = i + 16 * h;
                __m256i d;
                const __m256i s = stepSums(sum + j, drop + j, enter + j, d);
                const __m256i e = _mm256_add_epi16(d, widen(beyond + j));
                // Unpacking against the top half of 2^23 as a float takes lanes 0-3 and 8-11, then
                // 4-7 and 12-15; the pack puts them back in order.
                const __m256i low = floatLevels(_mm256_unpacklo_epi16(s, top), _mm256_unpacklo_epi16(e, top), full, end, half);
                const __m256i high = floatLevels(_mm256_unpackhi_epi16(s, top), _mm256_unpackhi_epi16(e, top), full, end, half);
                q[h] = _mm256_packus_epi32(low, high);
            }
            const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi16(q[0], q[1]), 0xD8);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), packed);
        }
    }
}
#endif

} // namespace

Box boxOf(double s)
{
    Box b;
    if (!(s > 1))
        return b;
    const double half = s / 2;
    b.n = int(std::floor(half - 0.5));
    b.f = half - (b.n + 0.5);
    b.size = s;
    b.active = true;
    return b;
}

BoxPass::BoxPass(const Box& box) : box_(box)
{
    wFull_ = float(1 / box.size);
    wEnd_ = float(box.f / box.size);
    if (box.active && box.size <= kMaxExactSize && box.size == std::floor(box.size)) {
        const Divider d = dividerFor(int(box.size));
        exact_ = d.ok;
        magic_ = d.magic;
        shift_ = d.shift;
    }
}

void BoxPass::run(const std::uint8_t* src, std::ptrdiff_t srcStride, std::uint8_t* dst, std::ptrdiff_t dstStride,
                  int count, int lanes, const std::uint8_t* outside) const
{
    const Cells cells{src, srcStride, count, lanes, outside};
    if (exact_) {
        alignas(32) std::uint16_t sum[kMaxLanes];
        passExact(cells, dst, dstStride, weightsOf(box_, magic_, shift_), sum);
        return;
    }
#if defined(__x86_64__)
    if (lanes % 32 == 0 && 2 * box_.n + 1 <= 257 && hasAvx2()) {
        alignas(32) std::uint16_t sum[kMaxLanes];
        passFloatAvx2(cells, dst, dstStride, box_.n, wFull_, wEnd_, sum);
        return;
    }
#endif
    runPlain(src, srcStride, dst, dstStride, count, lanes, outside);
}

void BoxPass::runPlain(const std::uint8_t* src, std::ptrdiff_t srcStride, std::uint8_t* dst, std::ptrdiff_t dstStride,
                       int count, int lanes, const std::uint8_t* outside) const
{
    const Cells cells{src, srcStride, count, lanes, outside};
    if (exact_) {
        alignas(32) std::uint16_t sum[kMaxLanes];
        passExactPortable(cells, dst, dstStride, weightsOf(box_, magic_, shift_), sum);
    } else {
        alignas(32) std::int32_t sum[kMaxLanes];
        passFloatPortable(cells, dst, dstStride, box_.n, wFull_, wEnd_, sum);
    }
}

} // namespace gfx
