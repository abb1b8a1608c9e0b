#include "gfx/Gradient.h"

#include <cmath>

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
        if (r > b.ratio)
            continue;
        if (b.ratio <= a.ratio)
            return whole(b);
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
    // The angle's cosine and sine once, not per pixel; the position is the same expression.
    const double ca = std::cos(g.angle), sa = std::sin(g.angle);
    const bool linear = g.type == Gradient::Type::Linear;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        std::uint32_t* out = dst.row(y);
        const double yt = sa * (double(y - box.y()) - h / 2) / h;
        for (int x = r.left(); x <= r.right(); ++x) {
            double t;
            if (linear) {
                t = 0.5 + ca * (double(x - box.x()) - w / 2) / w + yt;
                t = std::isnan(t) ? 0 : std::clamp(t, 0.0, 1.0);
            } else {
                t = gradientPosition(g, x - box.x(), y - box.y(), w, h);
            }
            out[x] = gradientColor(g.stops, t) | force;
        }
    }
}

} // namespace gfx
