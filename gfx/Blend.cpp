#include "gfx/Blend.h"

#include <algorithm>
#include <cstdlib>

#include "gfx/PixelMath.h"

namespace gfx {

double blendValue(BlendMode mode, int l, int u)
{
    switch (mode) {
    case BlendMode::Multiply:
        return l * u / 255.0;
    case BlendMode::Screen:
        return l + u - l * u / 255.0;
    case BlendMode::Overlay:
        return l <= 127 ? 2 * l * u / 255.0 : 255 - 2 * (255 - l) * (255 - u) / 255.0;
    case BlendMode::HardLight:
        return u <= 127 ? 2 * l * u / 255.0 : 255 - 2 * (255 - l) * (255 - u) / 255.0;
    case BlendMode::Lighten:
        return std::max(l, u);
    case BlendMode::Darken:
        return std::min(l, u);
    case BlendMode::Add:
        return std::min(255, l + u);
    case BlendMode::Subtract:
        return std::max(0, l - u);
    case BlendMode::Difference:
        return std::abs(l - u);
    case BlendMode::Normal:
    case BlendMode::Layer:
    case BlendMode::Erase:
        break;
    }
    return u;
}

void blendRow(std::uint32_t* lower, const std::uint32_t* upper, int n, BlendMode mode, double opacity,
              bool lowerOpaque)
{
    const double op = std::clamp(opacity, 0.0, 1.0);
    for (int i = 0; i < n; ++i) {
        const std::uint32_t up = upper[i];
        const double ua = alphaOf(up) / 255.0 * op;
        if (ua <= 0)
            continue;
        const std::uint32_t lo = lower[i];
        if (mode == BlendMode::Erase) {
            if (!lowerOpaque)
                lower[i] = (lo & 0x00FFFFFFu) | (std::uint32_t(roundLevel(alphaOf(lo) * (1 - ua))) << 24);
            continue;
        }
        const double la = lowerOpaque ? 1.0 : alphaOf(lo) / 255.0;
        const double ra = ua + la * (1 - ua);
        int rgb[3];
        for (int c = 0; c < 3; ++c) {
            const int shift = 16 - 8 * c;
            const int l = int((lo >> shift) & 0xFF), u = int((up >> shift) & 0xFF);
            const double B = blendValue(mode, l, u);
            rgb[c] = roundLevel((ua * (1 - la) * u + ua * la * B + (1 - ua) * la * l) / ra);
        }
        const int a = lowerOpaque ? 255 : roundLevel(ra * 255);
        lower[i] = argb(a, rgb[0], rgb[1], rgb[2]);
    }
}

void blend(Bitmap& lower, const Bitmap& upper, BlendMode mode, double opacity, int x, int y)
{
    requireNotNull(lower, "blend");
    requireNotNull(upper, "blend");
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(lower.width(), x + upper.width()), y1 = std::min(lower.height(), y + upper.height());
    if (x0 >= x1 || y0 >= y1)
        return;
    for (int yy = y0; yy < y1; ++yy)
        blendRow(lower.row(yy) + x0, upper.row(yy - y) + (x0 - x), x1 - x0, mode, opacity, !lower.transparent());
}

} // namespace gfx
