/*
 * Turns finger travel into slider values and slider values into knob positions. stepValue moves
 * and clamps the value, then rounds it or hands it to snapToInterval. Nothing is stored here, so
 * the caller keeps the value and the last x between calls.
 */
#include "canvas/SlideMath.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace slide {

double roundHalfUp(double v)
{
    return std::floor(v + 0.5);
}

namespace {

// Decimals of x in its shortest decimal form ("1.01" has 2).
int decimalsOf(double x)
{
    char buf[64];
    // %.17g round-trips every double; trim to the shortest form that still reads back as x.
    for (int precision = 1; precision <= 17; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*g", precision, x);
        if (std::strtod(buf, nullptr) == x)
            break;
    }
    const char* dot = std::strchr(buf, '.');
    if (!dot)
        return 0;
    const char* end = dot + 1;
    while (*end >= '0' && *end <= '9')
        ++end;
    return int(end - dot - 1);
}

} // namespace

double snapToInterval(double value, double minimum, double maximum, double interval)
{
    double range = maximum - minimum;
    double v = value - minimum;
    double scale = 1;
    if (interval != std::floor(interval)) {
        // The added 1 avoids exponent form: 0.00001 alone prints as 1e-05 and shows no decimals,
        // while 1.00001 shows five.
        scale = std::pow(10.0, decimalsOf(1 + interval));
        range *= scale;
        v = roundHalfUp(v * scale);
        interval = roundHalfUp(interval * scale);
    }
    // An interval too fine to be written with the value's decimals snaps nothing.
    if (interval <= 0)
        return value;
    const double lower = std::max(0.0, std::floor(v / interval) * interval);
    const double upper = std::min(range, std::floor((v + interval) / interval) * interval);
    // For 0.4 on 0..1 with interval 0.25, the scaled v is 40 between 25 and 50; 15 is at least
    // 12.5, so the result is 0.5.
    const double result = (v - lower >= (upper - lower) / 2) ? upper : lower;
    return result / scale + minimum;
}

double stepValue(double value, double startX, double x, double areaWidth, double minimum, double maximum,
                 double snapInterval)
{
    if (areaWidth <= 0)
        return value;
    // On -100..100 over a width of 400, 10 pixels of travel change the value by 200 * 10 / 400 =
    // 5.
    const double delta = (maximum - minimum) * std::abs(x - startX) / areaWidth;
    double next = x > startX ? value + delta : value - delta;
    next = std::clamp(next, std::min(minimum, maximum), std::max(minimum, maximum));
    if (snapInterval > 0)
        return snapToInterval(next, minimum, maximum, snapInterval);
    return roundHalfUp(next);
}

double knobCoordinate(double value, double minimum, double maximum)
{
    const double range = maximum - minimum;
    if (range == 0)
        return 0;
    const double low = minimum >= 0 ? 0 : -100;
    // On -100..100 the factor is 200 / 200, so 30 stays 30; on 0..50 a value of 20 gives 40.
    return roundHalfUp(value * (100 - low) / range);
}

} // namespace slide
