/*
 * Both public functions check that the bitmaps are non-empty and equal in size, then hand raw
 * pixel pointers, with the alpha bits dst must keep, to one linear run. The threshold run picks
 * its comparison once per call and enters a loop compiled for it. Each pixel is read before its
 * own position is written and no other is consulted, so src and dst may be one bitmap.
 */
#include "gfx/Threshold.h"

#include "gfx/PixelMath.h"

namespace gfx {

namespace {

// Expects t already masked. Values compare as whole unsigned numbers: with mask 0x0000FF00 and t
// 0x00008000, pixel 0xFF129034 gives v 0x9000 and passes Greater.
template <ThresholdOp Op>
[[gnu::always_inline]] inline std::int64_t thresholdKernel(const std::uint32_t* in, std::uint32_t* out, std::int64_t n,
                                                           std::uint32_t t, std::uint32_t color, std::uint32_t mask,
                                                           bool copySource, std::uint32_t force)
{
    std::int64_t count = 0;
    for (std::int64_t i = 0; i < n; ++i) {
        const std::uint32_t p = in[i], v = p & mask;
        bool pass;
        if constexpr (Op == ThresholdOp::Less) pass = v < t;
        else if constexpr (Op == ThresholdOp::LessOrEqual) pass = v <= t;
        else if constexpr (Op == ThresholdOp::Greater) pass = v > t;
        else if constexpr (Op == ThresholdOp::GreaterOrEqual) pass = v >= t;
        else if constexpr (Op == ThresholdOp::Equal) pass = v == t;
        else pass = v != t;
        // Written as a select, so that the loop runs on wide vectors.
        out[i] = (pass ? color : copySource ? p : out[i]) | force;
        count += pass;
    }
    return count;
}

// The kernel is forced inline so that its loops are compiled within each clone, AVX2 and default
// alike.
[[gnu::target_clones("avx2", "default")]]
std::int64_t thresholdRun(ThresholdOp op, const std::uint32_t* in, std::uint32_t* out, std::int64_t n, std::uint32_t t,
                          std::uint32_t color, std::uint32_t mask, bool copySource, std::uint32_t force)
{
    switch (op) {
    case ThresholdOp::Less: return thresholdKernel<ThresholdOp::Less>(in, out, n, t, color, mask, copySource, force);
    case ThresholdOp::LessOrEqual:
        return thresholdKernel<ThresholdOp::LessOrEqual>(in, out, n, t, color, mask, copySource, force);
    case ThresholdOp::Greater: return thresholdKernel<ThresholdOp::Greater>(in, out, n, t, color, mask, copySource, force);
    case ThresholdOp::GreaterOrEqual:
        return thresholdKernel<ThresholdOp::GreaterOrEqual>(in, out, n, t, color, mask, copySource, force);
    case ThresholdOp::Equal: return thresholdKernel<ThresholdOp::Equal>(in, out, n, t, color, mask, copySource, force);
    case ThresholdOp::NotEqual: return thresholdKernel<ThresholdOp::NotEqual>(in, out, n, t, color, mask, copySource, force);
    }
    // Reached only by a value outside the enumeration: dst stays untouched.
    return 0;
}

[[gnu::target_clones("avx2", "default")]]
void copyChannelRun(const std::uint32_t* in, std::uint32_t* out, std::int64_t n, int fs, int ts, std::uint32_t force)
{
    // Clears only the receiving byte. Red to blue (fs 16, ts 0) keeps 0xFFFFFF00, so 0xFF804020
    // copied into 0xFF000000 gives 0xFF000080.
    const std::uint32_t keep = ~(0xFFu << ts);
    for (std::int64_t i = 0; i < n; ++i)
        out[i] = (out[i] & keep) | (((in[i] >> fs) & 0xFFu) << ts) | force;
}

} // namespace

std::int64_t threshold(const Bitmap& src, Bitmap& dst, ThresholdOp op, std::uint32_t thresholdValue,
                       std::uint32_t color, std::uint32_t mask, bool copySource)
{
    requireSameSize(src, dst, "threshold");
    // Threshold bits outside the mask must go, or Equal could never match.
    const std::uint32_t t = thresholdValue & mask;
    const std::uint32_t force = opaqueBits(dst);
    return thresholdRun(op, src.data(), dst.data(), src.pixelCount(), t, color, mask, copySource, force);
}

namespace {
// Channel values are single bits, not positions, so they need mapping to shifts.
int shiftOf(Channel c)
{
    switch (c) {
    case Channel::Red: return 16;
    case Channel::Green: return 8;
    case Channel::Blue: return 0;
    case Channel::Alpha: return 24;
    }
    return 0;
}
} // namespace

void copyChannel(const Bitmap& src, Bitmap& dst, Channel from, Channel to)
{
    requireSameSize(src, dst, "copyChannel");
    const int fs = shiftOf(from), ts = shiftOf(to);
    copyChannelRun(src.data(), dst.data(), src.pixelCount(), fs, ts, opaqueBits(dst));
}

} // namespace gfx
