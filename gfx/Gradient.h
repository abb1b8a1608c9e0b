#pragma once
// Linear and radial gradient fills.

#include <cstdint>
#include <vector>

#include <QRect>

#include "gfx/Bitmap.h"

namespace gfx {

struct GradientStop {
    std::uint32_t color = 0; // 24-bit RGB
    double alpha = 1;        // 0..1
    int ratio = 0;           // 0..255: the stop sits at t = ratio / 255
};

struct Gradient {
    enum class Type { Linear, Radial };
    Type type = Type::Linear;
    double angle = 0;        // radians, linear only; y grows downward
    double dx = 0, dy = 0;   // radial only: the centre's offset from the middle of the box
    std::vector<GradientStop> stops; // in increasing ratio
};

// The position t (0..1) of pixel (x, y) of a w x h box, x and y counted from the box's corner:
// linear t = 0.5 + cos(angle)(x - w/2)/w + sin(angle)(y - h/2)/h;
// radial t = 2 sqrt(((x - w/2 - dx)/w)^2 + ((y - h/2 - dy)/h)^2); both held to 0..1.
double gradientPosition(const Gradient& g, double x, double y, double w, double h);

// The colour at t: channels and alpha interpolated linearly between the stops around t in
// straight ARGB and rounded half up; beyond the end stops their values hold. No stops gives 0.
std::uint32_t gradientColor(const std::vector<GradientStop>& stops, double t);

// Fills `box` (clipped to the bitmap) with the gradient, replacing its pixels.
void fillGradient(Bitmap& dst, const Gradient& g, const QRect& box);
inline void fillGradient(Bitmap& dst, const Gradient& g) { fillGradient(dst, g, QRect(0, 0, dst.width(), dst.height())); }

} // namespace gfx
