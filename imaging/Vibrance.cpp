/*
 * Derives a saturation matrix from the amount and applies it to a clone of the source in place.
 */
#include "imaging/Vibrance.h"

#include <algorithm>
#include <cmath>

#include "gfx/ColorMatrixFilter.h"
#include "gfx/PixelMath.h"

namespace ZdImage {

std::array<double, 20> Vibrance::matrixFor(double amount)
{
    const double a = std::isnan(amount) ? 0 : std::clamp(amount, -100.0, 100.0);
    // Amount 50 gives x = 2.5; -100 gives x = 0, which leaves just the weights in each row, hence
    // grey. Each row sums to 1, so greys keep their level.
    const double x = a > 0 ? 1 + 3 * a / 100 : 1 + a / 100;
    const double r = 0.212671 * (1 - x), g = 0.71516 * (1 - x), b = 0.072169 * (1 - x);
    return {r + x, g, b, 0, 0,  r, g + x, b, 0, 0,  r, g, b + x, 0, 0,  0, 0, 0, 1, 0};
}

Vibrance::Vibrance(const gfx::Bitmap& source, double amount)
{
    gfx::requireNotNull(source, "Vibrance");
    bitmapData_ = source.clone();
    if (std::isnan(amount) || amount == 0)
        return;
    gfx::colorMatrix(bitmapData_, bitmapData_, matrixFor(amount));
}

} // namespace ZdImage
