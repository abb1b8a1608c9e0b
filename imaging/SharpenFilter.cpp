/*
 * Keeps the amount and its kernel in step by building both in setAmount, which the constructor
 * also uses.
 */
#include "imaging/SharpenFilter.h"

#include "gfx/Convolution.h"

namespace ZdImage {

SharpenFilter::SharpenFilter(double amount)
{
    setAmount(amount);
}

void SharpenFilter::setAmount(double amount)
{
    amount_ = amount;
    // Amount 50 gives outer weights of -0.5 and a centre of 5.
    const double a = -amount / 100;
    filter_.matrix = {a, a, a, a, 1 - 8 * a, a, a, a, a};
    filter_.divisor = 1;
}

void SharpenFilter::apply(const gfx::Bitmap& src, gfx::Bitmap& dst) const
{
    gfx::convolve3x3(src, dst, filter_);
}

} // namespace ZdImage
