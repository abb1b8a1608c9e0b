/*
 * Lays a picture over white, first testing its alpha so that a fully opaque one is copied without
 * blending.
 */
#include "imaging/OpaqueCopy.h"

#include "gfx/DrawBitmap.h"

namespace ZdImage {

bool isOpaque(const gfx::Bitmap& source)
{
    if (!source.transparent())
        return true;
    const std::uint32_t* p = source.data();
    // The AND keeps the top byte at 0xFF only while every alpha is 0xFF; a single 0x80 clears bits
    // for good.
    std::uint32_t all = 0xFFFFFFFFu;
    for (std::int64_t i = 0; i < source.pixelCount(); ++i)
        all &= p[i];
    return (all >> 24) == 0xFF;
}

gfx::Bitmap opaqueCopy(const gfx::Bitmap& source)
{
    gfx::Bitmap out(source.width(), source.height(), false, 0xFFFFFFFF);
    if (isOpaque(source))
        gfx::copyPixels(out, source, QRect(0, 0, source.width(), source.height()), 0, 0);
    else
        gfx::drawBitmap(out, source);
    return out;
}

} // namespace ZdImage
