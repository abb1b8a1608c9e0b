#include "gfx/DrawBitmap.h"

#include <cmath>
#include <vector>

#include "gfx/Blend.h"
#include "gfx/PixelMath.h"

namespace gfx {

namespace {

// The source averaged down by whole blocks of kx x ky pixels (alpha weighted; the last block of a
// row or column averages the pixels it has).
Bitmap areaReduce(const Bitmap& src, int kx, int ky)
{
    const int W = src.width(), H = src.height();
    const int w = (W + kx - 1) / kx, h = (H + ky - 1) / ky;
    Bitmap out(w, h, true, 0);
    for (int by = 0; by < h; ++by) {
        const int y0 = by * ky, y1 = std::min(H, y0 + ky);
        for (int bx = 0; bx < w; ++bx) {
            const int x0 = bx * kx, x1 = std::min(W, x0 + kx);
            std::int64_t sa = 0, sr = 0, sg = 0, sb = 0;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) {
                    const std::uint32_t p = src.pixel(x, y);
                    const std::int64_t a = alphaOf(p);
                    sa += a;
                    sr += a * redOf(p);
                    sg += a * greenOf(p);
                    sb += a * blueOf(p);
                }
            const double count = double(x1 - x0) * (y1 - y0);
            if (sa == 0) {
                out.setPixel(bx, by, src.pixel(x0, y0) & 0x00FFFFFFu);
                continue;
            }
            const double A = double(sa);
            out.setPixel(bx, by, argb(roundLevel(A / count), roundLevel(sr / A), roundLevel(sg / A), roundLevel(sb / A)));
        }
    }
    return out;
}

std::uint32_t bilinear(const Bitmap& s, double u, double v)
{
    const double fx = u - 0.5, fy = v - 0.5;
    const double flx = std::floor(fx), fly = std::floor(fy);
    const double tx = fx - flx, ty = fy - fly;
    const int W = s.width(), H = s.height();
    const int x0 = std::clamp(int(flx), 0, W - 1), x1 = std::clamp(int(flx) + 1, 0, W - 1);
    const int y0 = std::clamp(int(fly), 0, H - 1), y1 = std::clamp(int(fly) + 1, 0, H - 1);
    const std::uint32_t p[4] = {s.pixel(x0, y0), s.pixel(x1, y0), s.pixel(x0, y1), s.pixel(x1, y1)};
    const double w[4] = {(1 - tx) * (1 - ty), tx * (1 - ty), (1 - tx) * ty, tx * ty};
    double A = 0, R = 0, G = 0, B = 0;
    for (int i = 0; i < 4; ++i) {
        const double a = w[i] * alphaOf(p[i]);
        A += a;
        R += a * redOf(p[i]);
        G += a * greenOf(p[i]);
        B += a * blueOf(p[i]);
    }
    if (A <= 0)
        return p[0] & 0x00FFFFFFu;
    return argb(roundLevel(A), roundLevel(R / A), roundLevel(G / A), roundLevel(B / A));
}

std::uint32_t transformed(std::uint32_t p, const ColorTransform& t)
{
    return argb(roundLevel(alphaOf(p) * t.alphaMultiplier + t.alphaOffset),
                roundLevel(redOf(p) * t.redMultiplier + t.redOffset),
                roundLevel(greenOf(p) * t.greenMultiplier + t.greenOffset),
                roundLevel(blueOf(p) * t.blueMultiplier + t.blueOffset));
}

int reductionOf(double dx, double dy)
{
    const double len = std::hypot(dx, dy);
    return len > 0 && len < 0.5 ? int(std::floor(1 / len)) : 1;
}

} // namespace

void drawBitmap(Bitmap& dst, const Bitmap& src, const DrawOptions& o)
{
    requireNotNull(dst, "drawBitmap");
    requireNotNull(src, "drawBitmap");
    bool invertible = false;
    const QTransform inv = o.matrix.inverted(&invertible);
    if (!invertible)
        return;
    QRect area = o.matrix.mapRect(QRectF(0, 0, src.width(), src.height())).toAlignedRect() & QRect(0, 0, dst.width(), dst.height());
    if (o.clip)
        area &= *o.clip;
    if (area.isEmpty())
        return;

    // A reduction by more than half is first averaged down by area, so that it does not alias.
    const Bitmap* sample = &src;
    Bitmap reduced;
    int kx = 1, ky = 1;
    if (o.smoothing) {
        kx = reductionOf(o.matrix.m11(), o.matrix.m12());
        ky = reductionOf(o.matrix.m21(), o.matrix.m22());
        if (kx > 1 || ky > 1) {
            reduced = areaReduce(src, kx, ky);
            sample = &reduced;
        }
    }
    const double W = src.width(), H = src.height();
    const bool ct = !o.colorTransform.isIdentity();
    std::vector<std::uint32_t> row(std::size_t(area.width()));
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QPointF s = inv.map(QPointF(x + 0.5, y + 0.5));
            std::uint32_t p = 0;
            if (s.x() >= 0 && s.x() < W && s.y() >= 0 && s.y() < H) {
                if (o.smoothing)
                    p = bilinear(*sample, s.x() / kx, s.y() / ky);
                else
                    p = src.pixel(int(s.x()), int(s.y()));
                if (ct)
                    p = transformed(p, o.colorTransform);
            }
            row[std::size_t(x - area.left())] = p;
        }
        blendRow(dst.row(y) + area.left(), row.data(), area.width(), o.blendMode, o.opacity, !dst.transparent());
    }
}

void copyPixels(Bitmap& dst, const Bitmap& src, const QRect& from, int x, int y)
{
    requireNotNull(dst, "copyPixels");
    requireNotNull(src, "copyPixels");
    QRect r = from & QRect(0, 0, src.width(), src.height());
    // Where the clipped source rectangle lands, clipped again to dst.
    QRect to = r.translated(x - from.x(), y - from.y()) & QRect(0, 0, dst.width(), dst.height());
    if (to.isEmpty())
        return;
    const int sx = to.x() - (x - from.x()), sy = to.y() - (y - from.y());
    const std::uint32_t force = opaqueBits(dst);
    for (int j = 0; j < to.height(); ++j) {
        const std::uint32_t* in = src.row(sy + j) + sx;
        std::uint32_t* out = dst.row(to.y() + j) + to.x();
        for (int i = 0; i < to.width(); ++i)
            out[i] = in[i] | force;
    }
}

void fillRect(Bitmap& dst, const QRect& rect, std::uint32_t argbValue)
{
    requireNotNull(dst, "fillRect");
    const QRect r = rect & QRect(0, 0, dst.width(), dst.height());
    argbValue |= opaqueBits(dst);
    for (int y = r.top(); y <= r.bottom() && !r.isEmpty(); ++y)
        std::fill_n(dst.row(y) + r.x(), r.width(), argbValue);
}

} // namespace gfx
