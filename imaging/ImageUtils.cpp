/*
 * Scales, crops and turns bitmaps, returning a new one and leaving the source as it was. Sizes
 * arrive as doubles and go through heldSize, so odd values still give a side of at least one
 * pixel. Scaling ends in drawScaled and cropping in copyAt. The entry points that take a caller's
 * bitmap check it with requireSource before the helpers divide by its sides.
 */
#include "imaging/ImageUtils.h"

#include <cmath>

#include <QRect>
#include <QTransform>

#include "gfx/DrawBitmap.h"

namespace ZdImage {

using gfx::Bitmap;

namespace {

// One above the largest side, so an oversized request stays recognisably too large instead of
// shrinking to a permitted size.
constexpr double kSizeCeiling = double(Bitmap::kMaxSide) + 1;

int heldSize(double v)
{
    // NaN and anything below one pixel become one pixel.
    if (!(v >= 1))
        return 1;
    // Capping comes before the conversion because turning an infinite or huge double into an int
    // is undefined.
    return int(std::min(v, kSizeCeiling));
}

// Where a copied rectangle starts: a position that ends in a fraction starts at the pixel it falls in.
int edgeOf(double v)
{
    if (!std::isfinite(v))
        return 0;
    // Floor and a plain cast differ below zero: -0.5 starts at pixel -1, not 0.
    return int(std::floor(std::clamp(v, -kSizeCeiling, kSizeCeiling)));
}

void requireSource(const Bitmap& s, const char* operation)
{
    if (s.isNull())
        throw gfx::BitmapError(std::string("ImageUtils::") + operation + ": empty source bitmap");
}

void drawScaled(Bitmap& target, const Bitmap& source, double sx, double sy)
{
    gfx::DrawOptions o;
    o.matrix = QTransform::fromScale(sx, sy);
    o.smoothing = true;
    gfx::drawBitmap(target, source, o);
}

void copyAt(Bitmap& target, const Bitmap& source, double left, double top)
{
    // The rectangle takes its size from the target, so the target must already have the size of
    // the crop.
    gfx::copyPixels(target, source, QRect(edgeOf(left), edgeOf(top), target.width(), target.height()), 0, 0);
}

} // namespace

// Rounds halves up, so 2.5 becomes 3, where truncatedSize gives 2.
int ImageUtils::roundedSize(double v) { return heldSize(std::floor(v + 0.5)); }
int ImageUtils::truncatedSize(double v) { return heldSize(std::trunc(v)); }

Bitmap ImageUtils::stretchTo(const Bitmap& s, double tw, double th, bool transparent, std::uint32_t fill)
{
    const double sx = tw / s.width(), sy = th / s.height();
    Bitmap out(roundedSize(s.width() * sx), roundedSize(s.height() * sy), transparent, fill);
    // A zero, negative or non-finite factor skips the drawing and returns just the fill; a target
    // width of 0 gives a bitmap one pixel wide.
    if (std::isfinite(sx) && std::isfinite(sy) && sx > 0 && sy > 0)
        drawScaled(out, s, sx, sy);
    return out;
}

Bitmap ImageUtils::squareCropOf(const Bitmap& s, double offset, bool transparent, std::uint32_t fill)
{
    const int W = s.width(), H = s.height();
    const bool given = offset != kNoOffset;
    double side = W, left = 0, top = 0;
    if (W > H) {
        side = H;
        // The offset is a fraction of the long side: on a 400 x 300 source 0.1 starts at column
        // 40, and no offset centres the square at column 50. A source that is already square
        // ignores it.
        left = given ? std::ceil(offset * W) : std::ceil((W - H) / 2.0);
    } else if (W < H) {
        side = W;
        top = given ? std::ceil(offset * H) : std::ceil((H - W) / 2.0);
    }
    Bitmap out(roundedSize(side), roundedSize(side), transparent, fill);
    copyAt(out, s, left, top);
    return out;
}

Bitmap ImageUtils::centreCropOf(const Bitmap& s, double tw, double th, bool transparent, std::uint32_t fill)
{
    const int W = s.width(), H = s.height();
    double x = W / 2.0 - tw / 2, y = H / 2.0 - th / 2;
    // Happens when the target is wider than the source: 150 out of 100 would start at -25, so the
    // crop is pinned to the left edge instead. The height is treated alike.
    if (x + tw > W)
        x = 0;
    if (y + th > H)
        y = 0;
    if (W == tw)
        x = 0;
    if (H == th)
        y = 0;
    Bitmap out(roundedSize(tw), roundedSize(th), transparent, fill);
    copyAt(out, s, x, y);
    return out;
}

Bitmap ImageUtils::fitInto(const Bitmap& s, double tw, double th, bool transparent, std::uint32_t fill)
{
    const double rx = s.width() / tw, ry = s.height() / th;
    // The side that has to shrink more decides. Fitting 800 x 600 into 400 x 400 gives ratios 2
    // and 1.5, so the scale is 0.5 and the result 400 x 300.
    const double scale = ry > rx ? 1 / ry : 1 / rx;
    Bitmap out(truncatedSize(s.width() * scale), truncatedSize(s.height() * scale), transparent, fill);
    if (std::isfinite(scale) && scale > 0)
        drawScaled(out, s, scale, scale);
    return out;
}

Bitmap ImageUtils::matrixResizeImage(const Bitmap& source, double targetWidth, double targetHeight, bool stretch,
                                     bool squareCrop, bool /*border*/, double /*borderWidth*/, double cropOffset,
                                     bool centerCrop, bool transparent, std::uint32_t fill,
                                     const std::string& /*turn*/)
{
    requireSource(source, "matrixResizeImage");
    // The first flag set wins: stretch, then square crop, then centre crop, with fitting as the
    // fallback. The square crop ignores the target size.
    if (stretch)
        return stretchTo(source, targetWidth, targetHeight, transparent, fill);
    if (squareCrop)
        return squareCropOf(source, cropOffset, transparent, fill);
    if (centerCrop)
        return centreCropOf(source, targetWidth, targetHeight, transparent, fill);
    return fitInto(source, targetWidth, targetHeight, transparent, fill);
}

Bitmap ImageUtils::aspectRatioCrop(const Bitmap& source, double ratio, double offset)
{
    requireSource(source, "aspectRatioCrop");
    const double W = source.width(), H = source.height();
    const bool given = offset != kNoOffset;
    double cw, ch, left = 0, top = 0;
    if (W > H) {
        // The ratio is long side over short side. A 400 x 300 source at ratio 2 keeps its width
        // and takes 200 rows; at ratio 1 it would need 400 rows, so the height is kept and the
        // width cut to 300.
        cw = W;
        ch = W / ratio;
        top = given ? offset : std::ceil(H - ch);
        if (W / ratio > H) {
            cw = H * ratio;
            ch = H;
            top = 0;
            left = given ? offset : std::ceil(W - cw) / 2;
        }
    } else if (W < H) {
        top = given ? std::ceil(offset * H) : 0;
        cw = W;
        // In portrait the ratio applies the other way up: 300 x 400 at 1.2 gives 300 x 360, while
        // at 2 it would need 600 rows and becomes 200 x 400.
        ch = W * ratio;
        if (W * ratio > H) {
            cw = H / ratio;
            ch = H;
            left = (W - cw) / 2;
        }
    } else {
        cw = std::ceil(W);
        ch = std::ceil(H) / ratio;
        top = given ? offset : std::ceil(H - ch);
    }
    Bitmap out(roundedSize(cw), roundedSize(ch), true, 0xFFFFFF);
    copyAt(out, source, left, top);
    return out;
}

Bitmap ImageUtils::ResizeToScaleFactor(const Bitmap& source, double horizontalFactor, double verticalFactor)
{
    requireSource(source, "ResizeToScaleFactor");
    // Sides are cut to whole pixels but the drawing keeps the exact factor, so 101 pixels at 0.5
    // give 50 and the last half pixel falls outside.
    Bitmap out(truncatedSize(source.width() * horizontalFactor), truncatedSize(source.height() * verticalFactor), true,
               0xFFFFFF);
    if (std::isfinite(horizontalFactor) && std::isfinite(verticalFactor) && horizontalFactor > 0 && verticalFactor > 0)
        drawScaled(out, source, horizontalFactor, verticalFactor);
    return out;
}

Bitmap ImageUtils::rotateImage(const Bitmap& source, bool transparent, std::uint32_t fill, const std::string& direction)
{
    requireSource(source, "rotateImage");
    const int W = source.width(), H = source.height();
    Bitmap out(H, W, transparent, fill);
    gfx::DrawOptions o;
    // Clockwise: (x, y) -> (H - y, x) in continuous coordinates, so pixel (x, y) lands at (H - 1 - y, x).
    o.matrix = direction == "r" ? QTransform(0, 1, -1, 0, H, 0) : QTransform(0, -1, 1, 0, 0, W);
    o.smoothing = true;
    gfx::drawBitmap(out, source, o);
    return out;
}

Bitmap ImageUtils::generateThumb(const Bitmap& source, double thumbWidth, double thumbHeight)
{
    requireSource(source, "generateThumb");
    const double W = source.width(), H = source.height();
    // A side is halved only if the half still exceeds the thumbnail, so a 1000 x 800 source is
    // cropped at 500 x 400 for a 100 x 100 thumbnail.
    const double iw = W / 2 > thumbWidth ? std::floor(W / 2 + 0.5) : W;
    const double ih = H / 2 > thumbHeight ? std::floor(H / 2 + 0.5) : H;
    const Bitmap fitted = fitInto(source, iw, ih, true, 0xFFFFFF);
    // Fitting can leave one side too short: 1000 x 150 for 100 x 100 is fitted to 500 x 75, so it
    // is stretched, which changes its proportions.
    const Bitmap patch = fitted.width() >= thumbWidth && fitted.height() >= thumbHeight
        ? centreCropOf(fitted, thumbWidth, thumbHeight, true, 0xFFFFFF)
        : stretchTo(fitted, thumbWidth, thumbHeight, true, 0xFFFFFF);
    // Drawing the patch onto a bitmap without alpha flattens any transparency onto white.
    Bitmap out(patch.width(), patch.height(), false, 0xFFFFFF);
    gfx::DrawOptions o;
    o.smoothing = true;
    gfx::drawBitmap(out, patch, o);
    return out;
}

} // namespace ZdImage
