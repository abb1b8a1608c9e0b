#include "gfx/BoxBlur.h"

#include <cmath>
#include <vector>

#include "gfx/PixelMath.h"
#include "gfx/Transpose.h"

namespace gfx {

namespace {

// The box of size s as n full samples on each side of the centre plus one end sample of weight f
// on each side beyond them: (2n + 1) + 2f = s.
struct Box {
    int n = 0;
    double f = 0;
    double size = 1;
    bool active = false;
};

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

// One step of the running sums down one row of lanes: the entering row comes in, the dropped row
// leaves, and the output is the sum times the full weight, plus the two fractional end rows (the
// dropped one and the one beyond the entering one) times the end weight, rounded half up.
[[gnu::target_clones("avx2", "default")]]
void boxStep(std::int32_t* s, const std::uint8_t* enter, const std::uint8_t* drop, int lanes, float wFull,
             std::uint8_t* out)
{
    for (int i = 0; i < lanes; ++i) {
        const std::int32_t si = s[i] + enter[i] - drop[i];
        s[i] = si;
        const float v = float(si) * wFull + 0.5f;
        out[i] = std::uint8_t(v < 255.f ? int(v) : 255);
    }
}

[[gnu::target_clones("avx2", "default")]]
void boxStepWithEnds(std::int32_t* s, const std::uint8_t* enter, const std::uint8_t* drop, const std::uint8_t* beyond,
                     int lanes, float wFull, float wEnd, std::uint8_t* out)
{
    for (int i = 0; i < lanes; ++i) {
        const int d = drop[i];
        const std::int32_t si = s[i] + enter[i] - d;
        s[i] = si;
        const float v = float(si) * wFull + float(d + beyond[i]) * wEnd + 0.5f;
        out[i] = std::uint8_t(v < 255.f ? int(v) : 255);
    }
}

// One pass of the box down the rows of a plane of byte lanes (every byte is blurred on its own,
// so an opaque ARGB row is just 4 w lanes). Rows beyond the edge repeat the edge row, or hold
// `outside` when it is 0..255. Running sums make the cost independent of the box size; the
// original rows still needed after their own row is overwritten are kept in a ring.
class VerticalPass {
public:
    void run(std::uint8_t* base, std::ptrdiff_t stride, int lanes, int rows, const Box& box, int outside)
    {
        const int n = box.n;
        const int ringRows = n + 2;
        ring_.resize(std::size_t(ringRows) * lanes);
        sum_.assign(std::size_t(lanes), 0);
        if (outside >= 0)
            outsideRow_.assign(std::size_t(lanes), std::uint8_t(outside));
        auto rowAt = [&](int k, int current) -> const std::uint8_t* {
            if (k < 0 || k >= rows) {
                if (outside >= 0)
                    return outsideRow_.data();
                k = k < 0 ? 0 : rows - 1;
            }
            if (k <= current)
                return &ring_[std::size_t(k % ringRows) * lanes];
            return base + k * stride;
        };
        std::int32_t* s = sum_.data();
        for (int k = -n - 1; k < n; ++k) {
            const std::uint8_t* r = rowAt(k, -1);
            for (int i = 0; i < lanes; ++i)
                s[i] += r[i];
        }
        const float wFull = float(1 / box.size), wEnd = float(box.f / box.size);
        for (int y = 0; y < rows; ++y) {
            std::uint8_t* out = base + y * stride;
            std::copy(out, out + lanes, &ring_[std::size_t(y % ringRows) * lanes]);
            // The sum holds rows y - n - 1 .. y + n - 1: one row enters, the oldest leaves, and the
            // leaving row and the one beyond the entering row are the box's fractional ends.
            const std::uint8_t* drop = rowAt(y - n - 1, y);
            const std::uint8_t* enter = rowAt(y + n, y);
            const std::uint8_t* beyond = rowAt(y + n + 1, y);
            if (wEnd > 0)
                boxStepWithEnds(s, enter, drop, beyond, lanes, wFull, wEnd, out);
            else
                boxStep(s, enter, drop, lanes, wFull, out);
        }
    }

private:
    std::vector<std::uint8_t> ring_;
    std::vector<std::uint8_t> outsideRow_;
    std::vector<std::int32_t> sum_;
};

// Passes on a plane of w x h cells of `cell` bytes each: horizontal ones run as vertical passes
// on the transposed plane. Box blurs are separable and commute, so all horizontal passes run
// first, then all vertical ones.
void blurPlane(std::uint8_t* data, int w, int h, int cell, const Box& bx, const Box& by, int passes, int outside)
{
    VerticalPass pass;
    if (bx.active) {
        std::vector<std::uint8_t> t(std::size_t(w) * h * cell);
        if (cell == 4)
            transpose32(reinterpret_cast<const std::uint32_t*>(data), w, reinterpret_cast<std::uint32_t*>(t.data()), h,
                        w, h);
        else
            transpose8(data, w, t.data(), h, w, h);
        for (int p = 0; p < passes; ++p)
            pass.run(t.data(), std::ptrdiff_t(h) * cell, h * cell, w, bx, outside);
        if (cell == 4)
            transpose32(reinterpret_cast<const std::uint32_t*>(t.data()), h, reinterpret_cast<std::uint32_t*>(data), w,
                        h, w);
        else
            transpose8(t.data(), h, data, w, h, w);
    }
    if (by.active)
        for (int p = 0; p < passes; ++p)
            pass.run(data, std::ptrdiff_t(w) * cell, w * cell, h, by, outside);
}

// Pixels with some transparency: colour averaged weighted by alpha, one line at a time.
void blurLineWeighted(std::uint32_t* first, std::ptrdiff_t step, int count, const Box& box,
                      std::vector<std::uint32_t>& line)
{
    line.resize(std::size_t(count));
    for (int i = 0; i < count; ++i)
        line[std::size_t(i)] = first[i * step];
    auto at = [&](int i) { return line[std::size_t(std::clamp(i, 0, count - 1))]; };
    std::int64_t sa = 0, sr = 0, sg = 0, sb = 0;
    auto add = [&](std::uint32_t p, int sign) {
        const std::int64_t a = alphaOf(p);
        sa += sign * a;
        sr += sign * a * redOf(p);
        sg += sign * a * greenOf(p);
        sb += sign * a * blueOf(p);
    };
    for (int k = -box.n; k <= box.n; ++k)
        add(at(k), 1);
    for (int x = 0; x < count; ++x) {
        const std::uint32_t e0 = at(x - box.n - 1), e1 = at(x + box.n + 1);
        const double a0 = alphaOf(e0), a1 = alphaOf(e1);
        const double A = double(sa) + box.f * (a0 + a1);
        const double R = double(sr) + box.f * (a0 * redOf(e0) + a1 * redOf(e1));
        const double G = double(sg) + box.f * (a0 * greenOf(e0) + a1 * greenOf(e1));
        const double B = double(sb) + box.f * (a0 * blueOf(e0) + a1 * blueOf(e1));
        std::uint32_t out;
        if (A > 0)
            out = argb(roundLevel(A / box.size), roundLevel(R / A), roundLevel(G / A), roundLevel(B / A));
        else
            out = line[std::size_t(x)] & 0x00FFFFFFu; // nothing visible to average: keep the colour
        first[x * step] = out;
        add(at(x + box.n + 1), 1);
        add(at(x - box.n), -1);
    }
}

bool everyPixelOpaque(const Bitmap& b)
{
    if (!b.transparent())
        return true;
    const std::uint32_t* p = b.data();
    std::uint32_t all = 0xFF000000u;
    for (std::int64_t i = 0; i < b.pixelCount(); ++i)
        all &= p[i];
    return all == 0xFF000000u;
}

} // namespace

int wholePasses(double passes)
{
    if (!(passes >= 1))
        return 0;
    return passes > 1000 ? 1000 : int(passes);
}

void boxBlur(Bitmap& bitmap, double sizeX, double sizeY, double passes)
{
    requireNotNull(bitmap, "boxBlur");
    const Box bx = boxOf(sizeX), by = boxOf(sizeY);
    const int count = wholePasses(passes);
    if (count == 0 || (!bx.active && !by.active))
        return;
    const int W = bitmap.width(), H = bitmap.height();
    if (everyPixelOpaque(bitmap)) {
        // Alpha is 255 everywhere and stays so: every channel blurs on its own.
        blurPlane(reinterpret_cast<std::uint8_t*>(bitmap.data()), W, H, 4, bx, by, count, -1);
        return;
    }
    std::vector<std::uint32_t> line;
    for (int p = 0; p < count; ++p) {
        if (bx.active)
            for (int y = 0; y < H; ++y)
                blurLineWeighted(bitmap.row(y), 1, W, bx, line);
        if (by.active)
            for (int x = 0; x < W; ++x)
                blurLineWeighted(bitmap.data() + x, W, H, by, line);
    }
}

void boxBlur(const Bitmap& src, Bitmap& dst, const BlurFilter& filter)
{
    requireSameSize(src, dst, "boxBlur");
    if (&src != &dst) {
        std::copy(src.data(), src.data() + src.pixelCount(), dst.data());
        if (!dst.transparent()) {
            std::uint32_t* d = dst.data();
            for (std::int64_t i = 0; i < dst.pixelCount(); ++i)
                d[i] |= 0xFF000000u;
        }
    }
    boxBlur(dst, filter.blurX, filter.blurY, filter.passes);
}

void boxBlurPlane(std::uint8_t* plane, int w, int h, double sizeX, double sizeY, int passes, std::uint8_t outside)
{
    blurPlane(plane, w, h, 1, boxOf(sizeX), boxOf(sizeY), passes, outside);
}

} // namespace gfx
