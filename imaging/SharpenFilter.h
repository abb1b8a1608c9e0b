#pragma once
// The 3 x 3 sharpen kernel: eight outer weights of -amount / 100 around 1 + 8 x amount / 100.
// The weights sum to 1, so flat areas stay as they are; alpha is untouched and pixels beyond the
// edge repeat the edge pixel.

#include "gfx/Bitmap.h"
#include "gfx/Filter.h"

namespace ZdImage {

class SharpenFilter {
public:
    explicit SharpenFilter(double amount = 0);

    double amount() const { return amount_; }
    // Stores the amount and rebuilds the kernel from it.
    void setAmount(double amount);

    const gfx::ConvolutionFilter& filter() const { return filter_; }
    operator gfx::Filter() const { return filter_; }

    // The kernel applied to src, written into dst (same size; dst may be src).
    void apply(const gfx::Bitmap& src, gfx::Bitmap& dst) const;

private:
    double amount_ = 0;
    gfx::ConvolutionFilter filter_;
};

} // namespace ZdImage
