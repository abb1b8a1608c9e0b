/*
 * Composites two layers on white by one of two routes: direct blends when both layers are plain
 * bitmaps at whole-pixel positions, otherwise a smoothed drawing of both as a group.
 */
#include "imaging/TwoImageBlend.h"

#include "gfx/Blend.h"

namespace ZdImage {

namespace {

// A bitmap layer at a whole-pixel position with nothing else to apply: drawn by a plain blend.
bool plainAt(const gfx::Layer& l, int& x, int& y)
{
    // Scaling or rotation has a higher transform type than translation, so it takes the general
    // route, as do filters, masks and hidden layers.
    if (!l.bitmap || !l.filters.empty() || l.mask || !l.visible || l.matrix.type() > QTransform::TxTranslate)
        return false;
    // A shift of 12.0 qualifies; 12.5 needs resampling and does not.
    const double dx = l.matrix.dx(), dy = l.matrix.dy();
    if (dx != int(dx) || dy != int(dy))
        return false;
    x = int(dx);
    y = int(dy);
    return true;
}

} // namespace

TwoImageBlend::TwoImageBlend(const gfx::Layer& bottom, gfx::Layer& top, int width, int height,
                             std::optional<gfx::BlendMode> mode)
{
    // Set before the route is chosen, because both routes read the mode from the layer.
    if (mode)
        top.blendMode = *mode;
    bitmapData_ = gfx::Bitmap(width, height, false, 0xFFFFFFFF);
    int bx = 0, by = 0, tx = 0, ty = 0;
    if (plainAt(bottom, bx, by) && plainAt(top, tx, ty)) {
        if (!bottom.bitmap->isNull())
            gfx::blend(bitmapData_, *bottom.bitmap, bottom.blendMode, bottom.opacity, bx, by);
        if (!top.bitmap->isNull())
            gfx::blend(bitmapData_, *top.bitmap, top.blendMode, top.opacity, tx, ty);
        return;
    }
    gfx::DrawOptions smooth;
    smooth.smoothing = true;
    gfx::drawLayer(bitmapData_, gfx::Layer::group({bottom, top}), smooth);
}

} // namespace ZdImage
