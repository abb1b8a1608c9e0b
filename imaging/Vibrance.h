#pragma once
// Saturation raised or lowered by a colour matrix with the luminance weights 0.212671, 0.71516
// and 0.072169: x = 1 + 3a / 100 above 0, 1 + a / 100 below, a held to -100..100.

#include <array>

#include "imaging/ImageObject.h"

namespace ZdImage {

class Vibrance : public ImageObject {
public:
    // A copy of the source through the matrix, keeping its transparency; amount 0 copies it unchanged.
    explicit Vibrance(const gfx::Bitmap& source, double amount = 40);

    // The 20 values (rows R, G, B, A) for an amount.
    static std::array<double, 20> matrixFor(double amount);
};

} // namespace ZdImage
