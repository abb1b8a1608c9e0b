/*
 * Checks all four layers before moving any, so a missing bitmap leaves their matrices untouched,
 * then places and draws them as one group.
 */
#include "imaging/FourImageFillSprt.h"

#include <stdexcept>

#include "gfx/PixelMath.h"

namespace ZdImage {

FourImageFillSprt::FourImageFillSprt(gfx::Layer& a, gfx::Layer& b, gfx::Layer& c, gfx::Layer& d)
{
    for (const gfx::Layer* l : {&a, &b, &c, &d})
        if (!l->bitmap || l->bitmap->isNull())
            throw gfx::BitmapError("FourImageFillSprt: every layer needs a bitmap");
    const int aw = a.bitmap->width(), ah = a.bitmap->height();
    // Replaces the whole matrix, so any scale or rotation is dropped.
    a.matrix = QTransform::fromTranslate(a.matrix.dx(), 0);
    b.matrix = QTransform::fromTranslate(aw, 0);
    c.matrix = QTransform::fromTranslate(0, ah);
    // Uses c's width and b's height, not a's.
    d.matrix = QTransform::fromTranslate(c.bitmap->width(), b.bitmap->height());
    bitmapData_ = gfx::Bitmap(2 * aw, 2 * ah, true, 0xFFFFFFFF);
    gfx::drawLayer(bitmapData_, gfx::Layer::group({a, b, c, d}));
}

} // namespace ZdImage
