#include "imaging/OpaqueCopy.h"

#include "gfx/DrawBitmap.h"

namespace ZdImage {

gfx::Bitmap opaqueCopy(const gfx::Bitmap& source)
{
    gfx::Bitmap out(source.width(), source.height(), false, 0xFFFFFFFF);
    bool opaque = !source.transparent();
    if (!opaque) {
        const std::uint32_t* p = source.data();
        std::uint32_t all = 0xFFFFFFFFu;
        for (std::int64_t i = 0; i < source.pixelCount(); ++i)
            all &= p[i];
        opaque = (all >> 24) == 0xFF;
    }
    if (opaque)
        gfx::copyPixels(out, source, QRect(0, 0, source.width(), source.height()), 0, 0);
    else
        gfx::drawBitmap(out, source);
    return out;
}

} // namespace ZdImage
