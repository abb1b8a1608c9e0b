#include "gfx/GradientSteps.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "gfx/Cpu.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace gfx {

namespace {

// Non-negative doubles keep their order as bit patterns, so a search over them halves the
// pattern range and ends on neighbours.
using Bits = std::uint64_t;
double fromBits(Bits b) { return std::bit_cast<double>(b); }

// The smallest t in [0, 1] with t x 255 > ratio, as gradientColor() compares them; ratio is
// in 0..254, so 0 falls short and 1 passes.
Bits firstBeyond(int ratio)
{
    Bits below = 0, beyond = std::bit_cast<Bits>(1.0);
    while (beyond - below > 1) {
        const Bits mid = below + (beyond - below) / 2;
        (fromBits(mid) * 255 > ratio ? beyond : below) = mid;
    }
    return beyond;
}

struct Search {
    const std::vector<GradientStop>& stops;
    std::vector<double>& starts;
    std::vector<std::uint32_t>& colours;

    std::uint32_t at(Bits b) const { return gradientColor(stops, fromBits(b)); }

    void open(Bits from, std::uint32_t c)
    {
        if (c != colours.back()) {
            starts.push_back(fromBits(from));
            colours.push_back(c);
        }
    }

    // lo..hi lies between two neighbouring ratios, where equal ends mean one colour between.
    void split(Bits lo, std::uint32_t atLo, Bits hi, std::uint32_t atHi)
    {
        if (atLo == atHi)
            return;
        if (hi - lo == 1) {
            open(hi, atHi);
            return;
        }
        const Bits mid = lo + (hi - lo) / 2;
        const std::uint32_t atMid = at(mid);
        split(lo, atLo, mid, atMid);
        split(mid, atMid, hi, atHi);
    }
};

} // namespace

GradientSteps::GradientSteps(const std::vector<GradientStop>& stops)
{
    starts_.push_back(-std::numeric_limits<double>::infinity());
    colours_.push_back(gradientColor(stops, 0.0));
    // Where t x 255 passes a ratio the colour may turn back, so each such span is searched apart.
    std::vector<Bits> cuts{0};
    for (const GradientStop& s : stops)
        if (s.ratio >= 0 && s.ratio < 255)
            cuts.push_back(firstBeyond(s.ratio));
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    cuts.push_back(std::bit_cast<Bits>(1.0) + 1);
    Search search{stops, starts_, colours_};
    for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
        const Bits lo = cuts[k], hi = cuts[k + 1] - 1;
        const std::uint32_t atLo = search.at(lo);
        search.open(lo, atLo);
        search.split(lo, atLo, hi, search.at(hi));
    }
    starts_.push_back(std::numeric_limits<double>::infinity());
    std::vector<std::uint32_t> taken(colours_);
    std::sort(taken.begin(), taken.end());
    for (std::uint32_t c : taken)
        if (c == mixed_)
            ++mixed_;
    const std::size_t cells = std::size_t(kCells) + 1;
    cellColours_.resize(cells);
    cellStarts_.resize(cells);
    int i = 0;
    for (std::size_t c = 0; c < cells; ++c) {
        i = find(double(c) / kCells, i);
        cellStarts_[c] = i;
        cellColours_[c] = end(i) >= double(c + 1) / kCells ? colours_[std::size_t(i)] : mixed_;
    }
}

int GradientSteps::find(double t, int hint) const
{
    t = t > 0 ? std::min(t, 1.0) : 0.0;
    int i = std::clamp(hint, 0, count() - 1);
    while (t < starts_[std::size_t(i)])
        --i;
    while (t >= starts_[std::size_t(i) + 1])
        ++i;
    return i;
}

namespace {

inline double hold(double t) { return t > 0 ? (t < 1 ? t : 1.0) : 0.0; }

inline double positionOf(const double* across, double down, bool radial, int i)
{
    return hold(radial ? 2 * std::sqrt(across[i] + down) : across[i] + down);
}

} // namespace

inline std::uint32_t GradientSteps::colourOf(double t) const
{
    const std::size_t cell = std::size_t(t * kCells);
    const std::uint32_t c = cellColours_[cell];
    return c != mixed_ ? c : colours_[std::size_t(find(t, cellStarts_[cell]))];
}

void GradientSteps::paintPortable(const double* across, double down, bool radial, int n, std::uint32_t force,
                                  std::uint32_t* out) const
{
    for (int i = 0; i < n; ++i)
        out[i] = colourOf(positionOf(across, down, radial, i)) | force;
}

#if defined(__x86_64__)
// Four pixels at a time: the positions in the same double operations, their cells and colours
// gathered; a group touching a cell where the colour changes goes the portable way.
[[gnu::target("avx2")]]
void GradientSteps::paintAvx2(const double* across, double down, bool radial, int n, std::uint32_t force,
                              std::uint32_t* out) const
{
    const __m256d d = _mm256_set1_pd(down), zero = _mm256_setzero_pd(), one = _mm256_set1_pd(1.0);
    const __m256d two = _mm256_set1_pd(2.0), scale = _mm256_set1_pd(kCells);
    const __m128i forced = _mm_set1_epi32(int(force));
    const int* cells = reinterpret_cast<const int*>(cellColours_.data());
    const __m128i mixed = _mm_set1_epi32(int(mixed_));
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        __m256d t = _mm256_add_pd(_mm256_loadu_pd(across + i), d);
        if (radial)
            t = _mm256_mul_pd(two, _mm256_sqrt_pd(t));
        // maxpd gives its second operand where the first is NaN: NaN goes to 0.
        t = _mm256_min_pd(_mm256_max_pd(t, zero), one);
        const __m128i c = _mm_i32gather_epi32(cells, _mm256_cvttpd_epi32(_mm256_mul_pd(t, scale)), 4);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(c, mixed)) != 0) {
            paintPortable(across + i, down, radial, 4, force, out + i);
            continue;
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_or_si128(c, forced));
    }
    paintPortable(across + i, down, radial, n - i, force, out + i);
}
#endif

void GradientSteps::paint(const double* across, double down, bool radial, int n, std::uint32_t force,
                          std::uint32_t* out) const
{
#if defined(__x86_64__)
    if (hasAvx2())
        return paintAvx2(across, down, radial, n, force, out);
#endif
    paintPortable(across, down, radial, n, force, out);
}

} // namespace gfx
