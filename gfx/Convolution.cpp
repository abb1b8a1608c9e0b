#include "gfx/Convolution.h"

#include <cmath>
#include <vector>

#include "gfx/PixelMath.h"

namespace gfx {

namespace {

// A source row as one float per byte (B, G, R, A of each pixel in memory order), with the edge
// pixel repeated once beyond each end: `lanes` points at pixel 0 and lanes[-4..-1] and
// lanes[4W..4W+3] are the repeats.
[[gnu::target_clones("avx2", "default")]]
void widenRow(const std::uint32_t* row, int w, float* lanes)
{
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(row);
    for (int i = 0; i < 4 * w; ++i)
        lanes[i] = float(bytes[i]);
    for (int c = 0; c < 4; ++c) {
        lanes[c - 4] = lanes[c];
        lanes[4 * w + c] = lanes[4 * (w - 1) + c];
    }
}

// How the sums of a kernel are turned into levels, decided once per call.
struct Finish {
    float divisor = 1;
    bool divide = false; // dividing the whole sum once keeps whole-number kernels exact
    bool hold = false;   // weights so large that a sum could leave the integer range
};

// v rounded half up and clamped to a level. Held to -1..256 first where it could leave the
// integer range (NaN gives -1), so the conversion is always defined; otherwise the clamp happens
// on the integer, which is cheaper.
template <bool Divide, bool Hold>
[[gnu::always_inline]] inline std::uint8_t toLevel(float v, float divisor)
{
    if constexpr (Divide)
        v /= divisor;
    v += 0.5f;
    if constexpr (Hold) {
        v = v > -1.0f ? v : -1.0f;
        v = v < 256.0f ? v : 256.0f;
    }
    const int level = int(v);
    return std::uint8_t(level < 0 ? 0 : level > 255 ? 255 : level);
}

// Any kernel: every byte lane is the weighted sum of its nine neighbours (same channel, one
// pixel = 4 lanes apart). The alpha lanes are computed too and put back afterwards, which keeps
// the loop free of per-lane cases.
template <bool Divide, bool Hold>
[[gnu::always_inline]] inline void anyKernel(const float* const* r, const float* k, float divisor, int lanes,
                                             std::uint8_t* out)
{
    const float *r0 = r[0], *r1 = r[1], *r2 = r[2];
    const float k0 = k[0], k1 = k[1], k2 = k[2], k3 = k[3], k4 = k[4], k5 = k[5], k6 = k[6], k7 = k[7], k8 = k[8];
    for (int i = 0; i < lanes; ++i) {
        float v = k0 * r0[i - 4] + k1 * r0[i] + k2 * r0[i + 4];
        v += k3 * r1[i - 4] + k4 * r1[i] + k5 * r1[i + 4];
        v += k6 * r2[i - 4] + k7 * r2[i] + k8 * r2[i + 4];
        out[i] = toLevel<Divide, Hold>(v, divisor);
    }
}

// Kernels whose eight outer weights are equal (sharpening, the plain box): outer x the sum of all
// nine plus (centre - outer) x the centre, the nine-sum built from column sums. Works on the
// source bytes themselves, which keeps it within the cache.
template <bool Divide, bool Hold>
[[gnu::always_inline]] inline void ringKernel(const std::uint8_t* const* b, const float* k, float divisor, int lanes,
                                              std::int16_t* columns, std::uint8_t* out)
{
    const std::uint8_t *b0 = b[0], *b1 = b[1], *b2 = b[2];
    for (int i = 0; i < lanes; ++i)
        columns[i] = std::int16_t(b0[i] + b1[i] + b2[i]);
    // Beyond the ends the edge pixel repeats.
    for (int c = 0; c < 4; ++c) {
        columns[c - 4] = columns[c];
        columns[lanes + c] = columns[lanes - 4 + c];
    }
    const float outer = k[0], extra = k[4] - k[0];
    for (int i = 0; i < lanes; ++i) {
        const int nine = columns[i - 4] + columns[i] + columns[i + 4];
        const float v = outer * float(nine) + extra * float(b1[i]);
        out[i] = toLevel<Divide, Hold>(v, divisor);
    }
}

// The ring kernel with whole weights and no divisor: every sum is a whole number, which the float
// road holds exactly too (far below 2^24), and rounding it changes nothing, so the level is the
// sum clamped, worked out in integers.
[[gnu::target_clones("avx2", "default")]]
void wholeRingRow(const std::uint8_t* const* b, int outer, int extra, int lanes, std::int16_t* columns,
                  std::uint8_t* out)
{
    const std::uint8_t *b0 = b[0], *b1 = b[1], *b2 = b[2];
    for (int i = 0; i < lanes; ++i)
        columns[i] = std::int16_t(b0[i] + b1[i] + b2[i]);
    for (int c = 0; c < 4; ++c) {
        columns[c - 4] = columns[c];
        columns[lanes + c] = columns[lanes - 4 + c];
    }
    for (int i = 0; i < lanes; ++i) {
        const int v = outer * (columns[i - 4] + columns[i] + columns[i + 4]) + extra * b1[i];
        out[i] = std::uint8_t(v < 0 ? 0 : v > 255 ? 255 : v);
    }
}

[[gnu::target_clones("avx2", "default")]]
void ringRow(const std::uint8_t* const* b, const float* k, const Finish& f, int lanes, std::int16_t* columns,
             std::uint8_t* out)
{
    if (f.hold)
        f.divide ? ringKernel<true, true>(b, k, f.divisor, lanes, columns, out)
                 : ringKernel<false, true>(b, k, f.divisor, lanes, columns, out);
    else
        f.divide ? ringKernel<true, false>(b, k, f.divisor, lanes, columns, out)
                 : ringKernel<false, false>(b, k, f.divisor, lanes, columns, out);
}

[[gnu::target_clones("avx2", "default")]]
void anyRow(const float* const* r, const float* k, const Finish& f, int lanes, std::uint8_t* out)
{
    if (f.hold)
        f.divide ? anyKernel<true, true>(r, k, f.divisor, lanes, out) : anyKernel<false, true>(r, k, f.divisor, lanes, out);
    else
        f.divide ? anyKernel<true, false>(r, k, f.divisor, lanes, out)
                 : anyKernel<false, false>(r, k, f.divisor, lanes, out);
}

} // namespace

void convolve3x3(const Bitmap& src, Bitmap& dst, const ConvolutionFilter& filter)
{
    requireSameSize(src, dst, "convolve3x3");
    const double divisor = filter.divisor == 0 ? 1 : filter.divisor;
    float k[9];
    double reach = 0;
    for (int i = 0; i < 9; ++i) {
        const double w = filter.matrix[std::size_t(i)];
        if (!std::isfinite(w / divisor))
            throw BitmapError("convolve3x3: weights and divisor must be finite");
        k[i] = float(w);
        reach += std::abs(w) * 255;
    }
    Finish finish;
    finish.divisor = float(divisor);
    finish.divide = divisor != 1;
    finish.hold = !(reach < double(1 << 30) && reach / std::abs(divisor) < double(1 << 30));
    const bool ring = k[0] == k[1] && k[0] == k[2] && k[0] == k[3] && k[0] == k[5] && k[0] == k[6] && k[0] == k[7]
        && k[0] == k[8];
    // Whole weights small enough that no sum leaves the int range on the way.
    const double outerW = filter.matrix[0], extraW = filter.matrix[4] - filter.matrix[0];
    const bool wholeRing = ring && !finish.divide && outerW == std::floor(outerW) && extraW == std::floor(extraW)
        && std::abs(outerW) * 9 * 3 * 255 + std::abs(extraW) * 255 < double(1 << 30);

    const int W = src.width(), H = src.height();
    const std::uint32_t force = opaqueBits(dst);
    // A general kernel reads three source rows widened to floats, each padded by its repeated
    // edge pixels, kept in a ring; the ring kernel reads the rows themselves. In place, the
    // source rows still needed are kept aside as well.
    const bool inPlace = &src == &dst;
    const int padded = W + 2;
    std::vector<std::uint32_t> kept(inPlace ? std::size_t(W) * 3 : 0);
    std::vector<float> widened(ring ? 0 : std::size_t(padded) * 4 * 3);
    std::vector<std::int16_t> columns(ring ? std::size_t(padded) * 4 : 0);
    auto slotOf = [](int y) { return std::size_t(((y % 3) + 3) % 3); };
    auto lanes = [&](int y) { return &widened[slotOf(y) * padded * 4 + 4]; };
    auto sourceRow = [&](int y) {
        return inPlace ? &kept[slotOf(y) * W] : src.row(std::clamp(y, 0, H - 1));
    };
    auto load = [&](int y) {
        const std::uint32_t* row = src.row(std::clamp(y, 0, H - 1));
        if (inPlace)
            std::copy(row, row + W, &kept[slotOf(y) * W]);
        if (!ring)
            widenRow(row, W, lanes(y));
    };
    load(-1);
    load(0);
    load(1);
    for (int y = 0; y < H; ++y) {
        std::uint32_t* out = dst.row(y);
        auto* bytes = reinterpret_cast<std::uint8_t*>(out);
        if (ring) {
            const std::uint8_t* rows[3] = {reinterpret_cast<const std::uint8_t*>(sourceRow(y - 1)),
                                           reinterpret_cast<const std::uint8_t*>(sourceRow(y)),
                                           reinterpret_cast<const std::uint8_t*>(sourceRow(y + 1))};
            if (wholeRing)
                wholeRingRow(rows, int(outerW), int(extraW), 4 * W, columns.data() + 4, bytes);
            else
                ringRow(rows, k, finish, 4 * W, columns.data() + 4, bytes);
        } else {
            const float* rows[3] = {lanes(y - 1), lanes(y), lanes(y + 1)};
            anyRow(rows, k, finish, 4 * W, bytes);
        }
        const std::uint32_t* was = sourceRow(y);
        for (int x = 0; x < W; ++x)
            out[x] = (out[x] & 0x00FFFFFFu) | (was[x] & 0xFF000000u) | force;
        // Row y - 1 is no longer needed: its slot takes row y + 2.
        if (y + 1 < H)
            load(y + 2);
    }
}

} // namespace gfx
