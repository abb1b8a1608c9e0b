#include "gfx/Threshold.h"

#include "gfx/PixelMath.h"

namespace gfx {

std::int64_t threshold(const Bitmap& src, Bitmap& dst, ThresholdOp op, std::uint32_t thresholdValue,
                       std::uint32_t color, std::uint32_t mask, bool copySource)
{
    requireSameSize(src, dst, "threshold");
    const std::uint32_t t = thresholdValue & mask;
    const std::uint32_t force = opaqueBits(dst);
    auto passes = [&](std::uint32_t v) {
        switch (op) {
        case ThresholdOp::Less: return v < t;
        case ThresholdOp::LessOrEqual: return v <= t;
        case ThresholdOp::Greater: return v > t;
        case ThresholdOp::GreaterOrEqual: return v >= t;
        case ThresholdOp::Equal: return v == t;
        case ThresholdOp::NotEqual: return v != t;
        }
        return false;
    };
    std::int64_t count = 0;
    const std::uint32_t* in = src.data();
    std::uint32_t* out = dst.data();
    for (std::int64_t i = 0; i < src.pixelCount(); ++i) {
        const std::uint32_t p = in[i];
        if (passes(p & mask)) {
            out[i] = color | force;
            ++count;
        } else if (copySource) {
            out[i] = p | force;
        }
    }
    return count;
}

namespace {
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
    const std::uint32_t keep = ~(0xFFu << ts);
    const std::uint32_t force = opaqueBits(dst);
    const std::uint32_t* in = src.data();
    std::uint32_t* out = dst.data();
    for (std::int64_t i = 0; i < src.pixelCount(); ++i)
        out[i] = (out[i] & keep) | (((in[i] >> fs) & 0xFFu) << ts) | force;
}

} // namespace gfx
