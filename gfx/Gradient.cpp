/*
 * Works out gradient colours for single pixels and for whole boxes. fillGradient() computes the
 * column parts of the position once, adds one part per row, and lets GradientSteps, built on
 * gradientColor(), turn the sums into colours. A change to the arithmetic of gradientPosition()
 * has to be made in fillGradient() too, or the two disagree.
 */
#include "gfx/Gradient.h"

#include <cmath>
#include <limits>
#include <vector>

#include "gfx/GradientSteps.h"
#include "gfx/PixelMath.h"

namespace gfx {

double gradientPosition(const Gradient& g, double x, double y, double w, double h)
{
    double t;
    if (g.type == Gradient::Type::Linear) {
        t = 0.5 + std::cos(g.angle) * (x - w / 2) / w + std::sin(g.angle) * (y - h / 2) / h;
    } else {
        const double u = (x - w / 2 - g.dx) / w, v = (y - h / 2 - g.dy) / h;
        t = 2 * std::sqrt(u * u + v * v);
    }
    // std::clamp would pass NaN through, such as 0 / 0 from an empty box.
    return std::isnan(t) ? 0 : std::clamp(t, 0.0, 1.0);
}

std::uint32_t gradientColor(const std::vector<GradientStop>& stops, double t)
{
    if (stops.empty())
        return 0;
    auto whole = [](const GradientStop& s) {
        return argb(roundLevel(std::clamp(s.alpha, 0.0, 1.0) * 255), redOf(s.color), greenOf(s.color), blueOf(s.color));
    };
    const double r = t * 255;
    if (r <= stops.front().ratio)
        return whole(stops.front());
    for (std::size_t i = 1; i < stops.size(); ++i) {
        const GradientStop& a = stops[i - 1];
        const GradientStop& b = stops[i];
        // With two stops at 128, r = 128 ends on the first and anything above starts from the
        // second: a hard edge.
        if (r > b.ratio)
            continue;
        if (b.ratio <= a.ratio)
            return whole(b);
        // Between 0 (black) and 255 (white), t = 0.5 gives r = 127.5, k = 0.5 and channels of 128.
        const double k = (r - a.ratio) / (b.ratio - a.ratio);
        auto mix = [k](double p, double q) { return roundLevel(p + (q - p) * k); };
        return argb(mix(std::clamp(a.alpha, 0.0, 1.0) * 255, std::clamp(b.alpha, 0.0, 1.0) * 255),
                    mix(redOf(a.color), redOf(b.color)), mix(greenOf(a.color), greenOf(b.color)),
                    mix(blueOf(a.color), blueOf(b.color)));
    }
    return whole(stops.back());
}

void fillGradient(Bitmap& dst, const Gradient& g, const QRect& box)
{
    requireNotNull(dst, "fillGradient");
    const QRect r = box & QRect(0, 0, dst.width(), dst.height());
    if (r.isEmpty() || box.width() <= 0 || box.height() <= 0)
        return;
    const std::uint32_t force = opaqueBits(dst);
    const double w = box.width(), h = box.height();
    const bool linear = g.type == Gradient::Type::Linear;
    const double ca = std::cos(g.angle), sa = std::sin(g.angle);
    const GradientSteps steps(g.stops);
    // gradientPosition() splits into a part of x and a part of y, each worked out once with the
    // same operations in the same order: linear t = across + down, radial t = 2 sqrt(across + down).
    const int n = r.width();
    std::vector<double> across(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        // Counted from the unclipped box: one starting at -10 has x = 10 in bitmap column 0, so
        // clipping does not shift the gradient.
        const double x = r.left() + i - box.x();
        const double u = (x - w / 2 - g.dx) / w;
        across[std::size_t(i)] = linear ? 0.5 + ca * (x - w / 2) / w : u * u;
    }
    // NaN equals nothing, so the first row is painted, never copied from above the box.
    double lastDown = std::numeric_limits<double>::quiet_NaN();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const double yy = y - box.y();
        const double v = (yy - h / 2 - g.dy) / h;
        const double down = linear ? sa * (yy - h / 2) / h : v * v;
        std::uint32_t* out = dst.row(y) + r.left();
        // At angle 0 down is 0 in every row, so one row is painted and the rest copied. The copy
        // needs rows exactly width() pixels apart.
        if (down == lastDown) {
            // The same part of y gives the row above again.
            std::copy(out - dst.width(), out - dst.width() + n, out);
            continue;
        }
        lastDown = down;
        steps.paint(across.data(), down, !linear, n, force, out);
    }
}

} // namespace gfx
