#include "gfx/AreaReduce.h"

#include <vector>

#include "gfx/PixelMath.h"

namespace gfx {

namespace {

// Block row `by`, each block's sums weighted by alpha in 64 bits.
void reduceWeighted(const Bitmap& src, int kx, int ky, int by, std::vector<std::int64_t>& acc, std::uint32_t* out)
{
    const int W = src.width(), H = src.height();
    const int w = int(acc.size() / 4);
    std::fill(acc.begin(), acc.end(), 0);
    const int y0 = by * ky, y1 = std::min(H, y0 + ky);
    for (int y = y0; y < y1; ++y) {
        const std::uint32_t* row = src.row(y);
        for (int bx = 0, x = 0; bx < w; ++bx) {
            std::int64_t* s = &acc[std::size_t(bx) * 4];
            for (const int end = std::min(W, x + kx); x < end; ++x) {
                const std::uint32_t p = row[x];
                const std::int64_t a = p >> 24;
                s[0] += a;
                s[1] += a * ((p >> 16) & 0xFF);
                s[2] += a * ((p >> 8) & 0xFF);
                s[3] += a * (p & 0xFF);
            }
        }
    }
    for (int bx = 0; bx < w; ++bx) {
        const std::int64_t* s = &acc[std::size_t(bx) * 4];
        const int x0 = bx * kx, x1 = std::min(W, x0 + kx);
        const double count = double(x1 - x0) * (y1 - y0);
        if (s[0] == 0) {
            out[bx] = src.pixel(x0, y0) & 0x00FFFFFFu;
            continue;
        }
        const double A = double(s[0]);
        out[bx] = argb(roundLevel(A / count), roundLevel(s[1] / A), roundLevel(s[2] / A), roundLevel(s[3] / A));
    }
}

[[gnu::target_clones("avx2", "default")]]
void addBytes(const std::uint8_t* bytes, int n, std::uint32_t* lanes)
{
    for (int i = 0; i < n; ++i)
        lanes[i] += bytes[i];
}

// Each lane's rounded mean over `count` pixels, floor(sum / count + 1/2) = floor((2 sum + count +
// 1/2) / (2 count)): that quotient lies at least 1 / (4 count) from a whole number, far beyond the
// error of one rounded reciprocal and product in double precision, so it truncates exactly.
[[gnu::target_clones("avx2", "default")]]
void roundedMeans(const std::uint32_t* sums, int n, int count, std::uint8_t* out)
{
    const double r = 1.0 / (2.0 * count), half = count + 0.5;
    for (int i = 0; i < n; ++i)
        out[i] = std::uint8_t(int((2.0 * double(std::int32_t(sums[i])) + half) * r));
}

// Block row `by` of opaque rows. Every alpha is 255, so the weighted means above are the plain
// means of the levels (alpha included, which comes out 255), rounded half up: the same levels.
// Each source row is added into per-byte lanes, the lanes of each block are summed, and the means
// taken lane by lane.
void reduceOpaque(const Bitmap& src, int kx, int ky, int by, std::vector<std::uint32_t>& lanes,
                  std::vector<std::uint32_t>& sums, std::uint32_t* out)
{
    const int W = src.width(), H = src.height();
    const int w = int(sums.size() / 4);
    const int y0 = by * ky, y1 = std::min(H, y0 + ky);
    std::fill(lanes.begin(), lanes.end(), 0);
    for (int y = y0; y < y1; ++y)
        addBytes(reinterpret_cast<const std::uint8_t*>(src.row(y)), 4 * W, lanes.data());
    for (int bx = 0; bx < w; ++bx) {
        const int x0 = bx * kx, x1 = std::min(W, x0 + kx);
        // The four lanes of a pixel side by side, summed as one (a vector) across the block.
        std::uint32_t s[4] = {};
        for (int x = x0; x < x1; ++x)
            for (int c = 0; c < 4; ++c)
                s[c] += lanes[std::size_t(4 * x + c)];
        std::copy(s, s + 4, &sums[std::size_t(4 * bx)]);
    }
    // All blocks but a narrower last one hold kx x rows pixels.
    const int full = W / kx, rows = y1 - y0;
    std::uint8_t* bytes = reinterpret_cast<std::uint8_t*>(out);
    roundedMeans(sums.data(), 4 * full, kx * rows, bytes);
    if (full < w)
        roundedMeans(sums.data() + 4 * full, 4, (W - full * kx) * rows, bytes + 4 * full);
}

} // namespace

Bitmap areaReduce(const Bitmap& src, int kx, int ky)
{
    // The whole-number sums stay below 2^31 for blocks of up to 2^22 pixels.
    if (std::int64_t(kx) * ky > (1 << 22))
        return areaReducePlain(src, kx, ky);
    const int W = src.width(), H = src.height();
    const int w = (W + kx - 1) / kx, h = (H + ky - 1) / ky;
    Bitmap out(w, h, true, 0);
    std::vector<std::int64_t> acc(std::size_t(w) * 4);
    std::vector<std::uint32_t> lanes(std::size_t(W) * 4), sums(std::size_t(w) * 4);
    for (int by = 0; by < h; ++by) {
        bool opaque = true;
        for (int y = by * ky; y < std::min(H, by * ky + ky) && opaque; ++y)
            opaque = allOpaque(src.row(y), W);
        if (opaque)
            reduceOpaque(src, kx, ky, by, lanes, sums, out.row(by));
        else
            reduceWeighted(src, kx, ky, by, acc, out.row(by));
    }
    return out;
}

Bitmap areaReducePlain(const Bitmap& src, int kx, int ky)
{
    const int W = src.width(), H = src.height();
    const int w = (W + kx - 1) / kx, h = (H + ky - 1) / ky;
    Bitmap out(w, h, true, 0);
    std::vector<std::int64_t> acc(std::size_t(w) * 4);
    for (int by = 0; by < h; ++by)
        reduceWeighted(src, kx, ky, by, acc, out.row(by));
    return out;
}

} // namespace gfx
