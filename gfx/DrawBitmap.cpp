#include "gfx/DrawBitmap.h"

#include <cmath>
#include <vector>

#include "gfx/AreaReduce.h"
#include "gfx/BilinearRows.h"
#include "gfx/Blend.h"
#include "gfx/PixelMath.h"
#include "gfx/Transpose.h"

namespace gfx {

namespace {

// Where a position (in source pixels) falls between the pixel centres of a sample picture
// reduced `reduction` times: the two neighbouring centres, edges clamped, and the weight of the
// second one in 1/256 of a pixel. Every smoothed draw samples through this one rule.
inline Tap tapOf(double s, int reduction, int reducedSize)
{
    const double f = s / reduction - 0.5;
    const double fl = std::floor(f);
    Tap t;
    t.i0 = std::clamp(int(fl), 0, reducedSize - 1);
    t.i1 = std::clamp(int(fl) + 1, 0, reducedSize - 1);
    t.w1 = std::uint32_t(std::lround((f - fl) * 256));
    return t;
}

// Bilinear of four pixels with integer weights summing to 65536, colour weighted by alpha and
// rounded half up: exact on flat areas. Where all four are opaque this is the plain weighted
// sum, which acrossRow() and betweenRows() compute whole rows at a time with the same result.
inline std::uint32_t bilinearAny(std::uint32_t p00, std::uint32_t p10, std::uint32_t p01, std::uint32_t p11,
                                 std::uint32_t wx, std::uint32_t wy)
{
    const std::uint64_t w[4] = {(256 - wx) * (256 - wy), wx * (256 - wy), (256 - wx) * wy, std::uint64_t(wx) * wy};
    const std::uint32_t p[4] = {p00, p10, p01, p11};
    std::uint64_t A = 0, R = 0, G = 0, B = 0;
    for (int i = 0; i < 4; ++i) {
        const std::uint64_t a = w[i] * (p[i] >> 24);
        A += a;
        R += a * ((p[i] >> 16) & 0xFF);
        G += a * ((p[i] >> 8) & 0xFF);
        B += a * (p[i] & 0xFF);
    }
    if (A == 0)
        return p00 & 0x00FFFFFFu;
    auto level = [A](std::uint64_t sum) { return std::uint32_t((2 * sum + A) / (2 * A)); };
    return std::uint32_t((A + 32768) >> 16) << 24 | level(R) << 16 | level(G) << 8 | level(B);
}

inline std::uint32_t bilinearAt(const Bitmap& s, const Tap& tx, const Tap& ty)
{
    return bilinearAny(s.pixel(tx.i0, ty.i0), s.pixel(tx.i1, ty.i0), s.pixel(tx.i0, ty.i1), s.pixel(tx.i1, ty.i1),
                       tx.w1, ty.w1);
}

void applyColorTransform(std::uint32_t* row, int n, const ColorTransform& t)
{
    const float ma = float(t.alphaMultiplier), mr = float(t.redMultiplier), mg = float(t.greenMultiplier),
                mb = float(t.blueMultiplier);
    const float oa = float(t.alphaOffset), orr = float(t.redOffset), og = float(t.greenOffset),
                ob = float(t.blueOffset);
    auto level = [](float v) { return std::uint32_t(floatLevel(v)); };
    for (int i = 0; i < n; ++i) {
        const std::uint32_t p = row[i];
        row[i] = level(float(p >> 24) * ma + oa) << 24 | level(float((p >> 16) & 0xFF) * mr + orr) << 16
            | level(float((p >> 8) & 0xFF) * mg + og) << 8 | level(float(p & 0xFF) * mb + ob);
    }
}

int reductionOf(double dx, double dy)
{
    const double len = std::hypot(dx, dy);
    return len > 0 && len < 0.5 ? int(std::floor(1 / len)) : 1;
}

bool isUnit(double v) { return v == 0 || v == 1 || v == -1; }
bool isWhole(double v) { return v == std::floor(v); }

// Where the column or row centres of the destination fall in the source, for an axis-aligned
// draw: the bilinear tap and the nearest index of each, and whether the centre lies within the
// source. The position is mapped as the general path maps it (inverse scale times the centre plus
// the inverse offset), so both give the same pixels. With a positive scale the positions grow
// with the centre (rounding keeps order), so the centres inside form one run, first .. end - 1.
struct Axis {
    std::vector<Tap> tap;
    std::vector<int> near;
    std::vector<std::uint8_t> inside;
    int first = 0, end = 0;
};

Axis axisOf(int from, int count, double inverseScale, double inverseOffset, int srcSize, int reduction)
{
    Axis a;
    a.tap.resize(std::size_t(count));
    a.near.resize(std::size_t(count));
    a.inside.resize(std::size_t(count));
    const int reducedSize = (srcSize + reduction - 1) / reduction;
    for (int k = 0; k < count; ++k) {
        const double s = inverseScale * (from + k + 0.5) + inverseOffset;
        a.inside[std::size_t(k)] = s >= 0 && s < srcSize;
        a.near[std::size_t(k)] = std::clamp(int(std::floor(s)), 0, srcSize - 1);
        a.tap[std::size_t(k)] = tapOf(s, reduction, reducedSize);
    }
    const auto first = std::find(a.inside.begin(), a.inside.end(), 1);
    a.first = int(first - a.inside.begin());
    a.end = int(std::find(first, a.inside.end(), 0) - a.inside.begin());
    return a;
}

// Source rows taken across for the current destination row, kept for the next one, which
// mostly needs the same rows.
class AcrossRows {
public:
    AcrossRows(const Bitmap& sample, const ColumnTaps& taps) : sample_(sample), taps_(taps)
    {
        for (auto& b : lanes_)
            b.resize(std::size_t(taps.lanes()));
    }
    const std::uint16_t* row(int r, int keep)
    {
        for (int k = 0; k < 2; ++k)
            if (index_[k] == r)
                return lanes_[k].data();
        const int k = index_[0] == keep ? 1 : 0;
        index_[k] = r;
        acrossRow(sample_.row(r), taps_, lanes_[k].data());
        return lanes_[k].data();
    }

private:
    const Bitmap& sample_;
    const ColumnTaps& taps_;
    std::vector<std::uint16_t> lanes_[2];
    int index_[2] = {-1, -1};
};

// The draw itself; without shortcuts every destination pixel is mapped back on its own.
void drawImpl(Bitmap& dst, const Bitmap& src, const DrawOptions& o, bool shortcuts)
{
    requireNotNull(dst, "drawBitmap");
    requireNotNull(src, "drawBitmap");
    bool invertible = false;
    const QTransform inv = o.matrix.inverted(&invertible);
    if (!invertible || !std::isfinite(o.matrix.m11() + o.matrix.m12() + o.matrix.m21() + o.matrix.m22()
                                      + o.matrix.dx() + o.matrix.dy()))
        return;
    QRect area = o.matrix.mapRect(QRectF(0, 0, src.width(), src.height())).toAlignedRect()
        & QRect(0, 0, dst.width(), dst.height());
    if (o.clip)
        area &= *o.clip;
    if (area.isEmpty())
        return;

    const QTransform& m = o.matrix;
    const int W = src.width(), H = src.height();
    const bool ct = !o.colorTransform.isIdentity();
    const bool lowerOpaque = !dst.transparent();
    std::vector<std::uint32_t> row(std::size_t(area.width()));
    // Each destination row is gathered into `row` (0 = transparent where the centre falls outside
    // the source), coloured, then composited in one call.
    auto finish = [&](int y) {
        if (ct)
            applyColorTransform(row.data(), area.width(), o.colorTransform);
        blendRow(dst.row(y) + area.left(), row.data(), area.width(), o.blendMode, o.opacity, lowerOpaque);
    };

    // Whole-pixel moves, flips and quarter turns: every centre lands on a source centre, so
    // pixels are copied exactly whatever the smoothing.
    if (shortcuts && isUnit(m.m11()) && isUnit(m.m12()) && isUnit(m.m21()) && isUnit(m.m22()) && isWhole(m.dx())
        && isWhole(m.dy()) && std::abs(m.m11() * m.m22() - m.m12() * m.m21()) == 1) {
        // The area is the source's own image under a whole-pixel map, so every centre in it lands
        // inside the source; moving one pixel right or down in dst moves by a fixed step in src.
        const QPointF s0 = inv.map(QPointF(area.left() + 0.5, area.top() + 0.5));
        const std::ptrdiff_t origin = std::ptrdiff_t(std::clamp(int(std::floor(s0.y())), 0, H - 1)) * W
            + std::clamp(int(std::floor(s0.x())), 0, W - 1);
        const std::ptrdiff_t stepRight = std::ptrdiff_t(inv.m12()) * W + std::ptrdiff_t(inv.m11());
        const std::ptrdiff_t stepDown = std::ptrdiff_t(inv.m22()) * W + std::ptrdiff_t(inv.m21());
        const std::uint32_t* base = src.data() + origin;
        const int width = area.width();
        if (stepRight == 1 && !ct) {
            // A move: each row of the source is composited as it stands.
            for (int j = 0; j < area.height(); ++j)
                blendRow(dst.row(area.top() + j) + area.left(), base + j * stepDown, width, o.blendMode, o.opacity,
                         lowerOpaque);
            return;
        }
        // Turns and flips read the source across its rows: a band of kBand rows is gathered,
        // touching only kBand source rows or columns per stretch, then composited.
        constexpr int kBand = 16;
        std::vector<std::uint32_t> band(std::size_t(kBand) * width);
        for (int j0 = 0; j0 < area.height(); j0 += kBand) {
            const int rows = std::min(kBand, area.height() - j0);
            gatherStepped(base + j0 * stepDown, stepRight, stepDown, rows, width, band.data());
            for (int r = 0; r < rows; ++r) {
                std::uint32_t* from = &band[std::size_t(r) * width];
                if (ct)
                    applyColorTransform(from, width, o.colorTransform);
                blendRow(dst.row(area.top() + j0 + r) + area.left(), from, width, o.blendMode, o.opacity, lowerOpaque);
            }
        }
        return;
    }

    // A reduction by more than half is first averaged down by area, so that it does not alias.
    const Bitmap* sample = &src;
    Bitmap reduced;
    int kx = 1, ky = 1;
    if (o.smoothing) {
        kx = reductionOf(m.m11(), m.m12());
        ky = reductionOf(m.m21(), m.m22());
        if (kx > 1 || ky > 1) {
            reduced = shortcuts ? areaReduce(src, kx, ky) : areaReducePlain(src, kx, ky);
            sample = &reduced;
        }
    }

    // Scaled and moved without turning: source positions are worked out once per column and row.
    if (shortcuts && m.m12() == 0 && m.m21() == 0 && m.m11() > 0 && m.m22() > 0) {
        const Axis ax = axisOf(area.left(), area.width(), inv.m11(), inv.dx(), W, kx);
        const Axis ay = axisOf(area.top(), area.height(), inv.m22(), inv.dy(), H, ky);
        const int SW = sample->width();
        std::vector<signed char> opaqueRows(std::size_t(sample->height()), -1);
        const ColumnTaps columns(ax.tap.data() + ax.first, ax.end - ax.first, SW);
        AcrossRows across(*sample, columns);
        // Where the draw replaces what lies below, opaque rows are mixed straight into the
        // destination; the columns outside the source would be transparent, which leaves the
        // destination as it is.
        const bool straight = !ct && opaqueReplaces(o.blendMode, o.opacity);
        auto opaque = [&](int r) {
            signed char& known = opaqueRows[std::size_t(r)];
            if (known < 0)
                known = allOpaque(sample->row(r), SW) ? 1 : 0;
            return known == 1;
        };
        for (int j = 0; j < area.height(); ++j) {
            const int y = area.top() + j;
            if (!ay.inside[std::size_t(j)]) {
                std::fill(row.begin(), row.end(), 0);
                finish(y);
                continue;
            }
            if (!o.smoothing) {
                const std::uint32_t* sr = src.row(ay.near[std::size_t(j)]);
                for (int i = 0; i < area.width(); ++i)
                    row[std::size_t(i)] = ax.inside[std::size_t(i)] ? sr[ax.near[std::size_t(i)]] : 0;
            } else {
                const Tap& ty = ay.tap[std::size_t(j)];
                const std::uint32_t* s0 = sample->row(ty.i0);
                const std::uint32_t* s1 = sample->row(ty.i1);
                if (opaque(ty.i0) && opaque(ty.i1)) {
                    const std::uint16_t* upper = across.row(ty.i0, ty.i1);
                    const std::uint16_t* lower = across.row(ty.i1, ty.i0);
                    std::uint32_t* out = straight ? dst.row(y) + area.left() : row.data();
                    betweenRows(upper, lower, ty.w1, columns.lanes(), reinterpret_cast<std::uint8_t*>(out + ax.first));
                    if (straight)
                        continue;
                    std::fill(row.begin(), row.begin() + ax.first, 0);
                    std::fill(row.begin() + ax.end, row.end(), 0);
                } else {
                    for (int i = 0; i < area.width(); ++i) {
                        const Tap& tx = ax.tap[std::size_t(i)];
                        const std::uint32_t p = bilinearAny(s0[tx.i0], s0[tx.i1], s1[tx.i0], s1[tx.i1], tx.w1, ty.w1);
                        row[std::size_t(i)] = ax.inside[std::size_t(i)] ? p : 0;
                    }
                }
            }
            finish(y);
        }
        return;
    }

    // Any other matrix: each centre mapped back on its own.
    const int SW = sample->width(), SH = sample->height();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int i = 0; i < area.width(); ++i) {
            const QPointF at = inv.map(QPointF(area.left() + i + 0.5, y + 0.5));
            const double sx = at.x(), sy = at.y();
            std::uint32_t p = 0;
            if (sx >= 0 && sx < W && sy >= 0 && sy < H)
                p = o.smoothing ? bilinearAt(*sample, tapOf(sx, kx, SW), tapOf(sy, ky, SH))
                                : src.row(int(sy))[int(sx)];
            row[std::size_t(i)] = p;
        }
        finish(y);
    }
}

} // namespace

void drawBitmap(Bitmap& dst, const Bitmap& src, const DrawOptions& options)
{
    drawImpl(dst, src, options, true);
}

void drawBitmapPerPixel(Bitmap& dst, const Bitmap& src, const DrawOptions& options)
{
    drawImpl(dst, src, options, false);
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
