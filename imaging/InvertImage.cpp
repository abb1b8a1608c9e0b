#include "imaging/InvertImage.h"

#include "gfx/PixelMath.h"

namespace ZdImage {

InvertImage::InvertImage(const gfx::Bitmap& source)
{
    gfx::requireNotNull(source, "InvertImage");
    bitmapData_ = gfx::Bitmap(source.width(), source.height(), false);
    const std::size_t n = std::size_t(source.pixelCount());
    const std::uint32_t* in = source.data();
    std::uint32_t* out = bitmapData_.data();
    // 255 - c is c with its eight bits flipped; the source's alpha is dropped.
    for (std::size_t i = 0; i < n; ++i)
        out[i] = (in[i] ^ 0x00FFFFFFu) | 0xFF000000u;
}

} // namespace ZdImage
