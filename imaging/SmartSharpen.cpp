/*
 * Builds a small layer tree once and draws it on request. The amount is only the opacity of the
 * detail group, so it can change without blurring again.
 */
#include "imaging/SmartSharpen.h"

#include "gfx/PixelMath.h"
#include "imaging/BlurImage.h"

namespace ZdImage {

SmartSharpen::SmartSharpen(const gfx::Bitmap& source, double amount)
{
    gfx::requireNotNull(source, "SmartSharpen");
    // The blur works in place, so it gets a clone and the source stays as it was.
    blurred_ = source.clone();
    const double size = source.width() / 100.0;
    BlurImage(blurred_, 3, size, size);

    gfx::Layer bottom = gfx::Layer::ofBitmap(source);
    bottom.smoothing = true;
    // The detail group holds, per channel, how far the source lies above its blurred copy.
    gfx::Layer lessBlurred = gfx::Layer::ofBitmap(blurred_);
    lessBlurred.blendMode = gfx::BlendMode::Subtract;
    gfx::Layer detail = gfx::Layer::group({gfx::Layer::ofBitmap(source), lessBlurred});
    detail.blendMode = gfx::BlendMode::Add;
    root_ = gfx::Layer::group({bottom, detail});
    // Must follow the building of root_, since changeAmount ignores a tree without its two
    // children.
    changeAmount(amount);
}

void SmartSharpen::changeAmount(double amount)
{
    // After dispose() the tree is empty and a late change does nothing.
    if (root_.children.size() == 2)
        root_.children[1].opacity = amount / 100;
}

void SmartSharpen::dispose()
{
    root_.children.clear();
    blurred_ = gfx::Bitmap();
}

void SmartSharpen::draw(gfx::Bitmap& target) const
{
    gfx::drawLayer(target, root_);
}

} // namespace ZdImage
