/*
 * Makes an opaque grey picture either by spreading one channel's byte over all three colours, or
 * by running an opaque copy through a luminance matrix in place.
 */
#include "imaging/BlackWhiteAs.h"

#include "gfx/ColorMatrixFilter.h"
#include "gfx/PixelMath.h"
#include "imaging/OpaqueCopy.h"

namespace ZdImage {

BlackWhiteAs::BlackWhiteAs(const gfx::Bitmap& source, int mode)
{
    gfx::requireNotNull(source, "BlackWhiteAs");
    const int w = source.width(), h = source.height();
    if (mode >= 0 && mode <= 2) {
        // Modes 0, 1, 2 give shifts 16, 8, 0.
        const int shift = 16 - 8 * mode;
        bitmapData_ = gfx::Bitmap(w, h, false);
        const std::size_t n = std::size_t(source.pixelCount());
        const std::uint32_t* in = source.data();
        std::uint32_t* out = bitmapData_.data();
        for (std::size_t i = 0; i < n; ++i)
            out[i] = 0xFF000000u | ((in[i] >> shift) & 0xFFu) * 0x010101u;
        return;
    }
    // Each colour row sums to 1, so white stays white and greys keep their level.
    static constexpr std::array<double, 20> luminance{0.309, 0.609, 0.082, 0, 0, 0.309, 0.609, 0.082, 0, 0,
                                                      0.309, 0.609, 0.082, 0, 0, 0,     0,     0,     1, 0};
    bitmapData_ = opaqueCopy(source);
    gfx::colorMatrix(bitmapData_, bitmapData_, luminance);
}

} // namespace ZdImage
