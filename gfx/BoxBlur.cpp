#include "gfx/BoxBlur.h"

#include <cmath>
#include <vector>

#include "gfx/PixelMath.h"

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

// One line of ARGB pixels (count samples, `step` apart), blurred in place through `line`.
void blurLine4(std::uint32_t* first, std::ptrdiff_t step, int count, const Box& box, std::vector<std::uint32_t>& line)
{
    line.resize(std::size_t(count));
    for (int i = 0; i < count; ++i)
        line[std::size_t(i)] = first[i * step];
    auto at = [&](int i) { return line[std::size_t(std::clamp(i, 0, count - 1))]; };
    // Integer running sums of alpha and alpha-weighted colour over the full samples.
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

void blurLine1(std::uint8_t* first, std::ptrdiff_t step, int count, const Box& box, std::uint8_t outside,
               std::vector<std::uint8_t>& line)
{
    line.resize(std::size_t(count));
    for (int i = 0; i < count; ++i)
        line[std::size_t(i)] = first[i * step];
    auto at = [&](int i) -> std::int64_t { return i < 0 || i >= count ? outside : line[std::size_t(i)]; };
    std::int64_t s = 0;
    for (int k = -box.n; k <= box.n; ++k)
        s += at(k);
    for (int x = 0; x < count; ++x) {
        const double v = double(s) + box.f * double(at(x - box.n - 1) + at(x + box.n + 1));
        first[x * step] = std::uint8_t(roundLevel(v / box.size));
        s += at(x + box.n + 1) - at(x - box.n);
    }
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
    std::vector<std::uint32_t> line;
    for (int p = 0; p < count; ++p) {
        if (bx.active)
            for (int y = 0; y < H; ++y)
                blurLine4(bitmap.row(y), 1, W, bx, line);
        if (by.active)
            for (int x = 0; x < W; ++x)
                blurLine4(bitmap.data() + x, W, H, by, line);
    }
    if (!bitmap.transparent()) {
        std::uint32_t* d = bitmap.data();
        for (std::int64_t i = 0; i < bitmap.pixelCount(); ++i)
            d[i] |= 0xFF000000u;
    }
}

void boxBlur(const Bitmap& src, Bitmap& dst, const BlurFilter& filter)
{
    requireSameSize(src, dst, "boxBlur");
    if (&src != &dst) {
        std::copy(src.data(), src.data() + src.pixelCount(), dst.data());
    }
    boxBlur(dst, filter.blurX, filter.blurY, filter.passes);
}

void boxBlurPlane(std::uint8_t* plane, int w, int h, double sizeX, double sizeY, int passes, std::uint8_t outside)
{
    const Box bx = boxOf(sizeX), by = boxOf(sizeY);
    std::vector<std::uint8_t> line;
    for (int p = 0; p < passes; ++p) {
        if (bx.active)
            for (int y = 0; y < h; ++y)
                blurLine1(plane + std::size_t(y) * w, 1, w, bx, outside, line);
        if (by.active)
            for (int x = 0; x < w; ++x)
                blurLine1(plane + x, w, h, by, outside, line);
    }
}

} // namespace gfx
