/*
 * Hands src, dst and the filter to the function for the type the variant holds.
 */
#include "gfx/Filter.h"

#include "gfx/BoxBlur.h"
#include "gfx/ColorMatrixFilter.h"
#include "gfx/Convolution.h"
#include "gfx/DropShadow.h"

namespace gfx {

void applyFilter(const Bitmap& src, Bitmap& dst, const Filter& filter)
{
    std::visit(
        [&](const auto& f) {
            using T = std::decay_t<decltype(f)>;
            // The last branch takes every type not named above, so a new alternative in Filter
            // would go to dropShadow() without its own branch here.
            if constexpr (std::is_same_v<T, ColorMatrixFilter>)
                colorMatrix(src, dst, f);
            else if constexpr (std::is_same_v<T, ConvolutionFilter>)
                convolve3x3(src, dst, f);
            else if constexpr (std::is_same_v<T, BlurFilter>)
                boxBlur(src, dst, f);
            else
                dropShadow(src, dst, f);
        },
        filter);
}

} // namespace gfx
