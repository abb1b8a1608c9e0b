#pragma once
// Drawing one bitmap into another through a matrix, with a colour transform, a blend mode,
// an opacity and optional smoothing.

#include <optional>

#include <QRect>
#include <QTransform>

#include "gfx/BlendMode.h"
#include "gfx/Bitmap.h"
#include "gfx/ColorTransform.h"

namespace gfx {

struct DrawOptions {
    QTransform matrix;                 // source pixel coordinates -> destination pixel coordinates
    ColorTransform colorTransform;     // applied to each drawn pixel before blending
    BlendMode blendMode = BlendMode::Normal;
    double opacity = 1.0;              // multiplies the drawn pixel's coverage
    bool smoothing = false;
    std::optional<QRect> clip;         // destination pixels outside are left alone
};

// Each destination pixel centre is mapped back through the inverse matrix and drawn when it falls
// inside the source. Without smoothing the source pixel under that point is taken; with
// smoothing, bilinear between the four nearest source pixel centres (edges clamped, alpha
// weighted), after averaging the source down by area where the draw reduces it by more than half.
// The identity, whole-pixel moves and quarter turns copy pixels exactly either way.
// A matrix that cannot be inverted draws nothing.
void drawBitmap(Bitmap& dst, const Bitmap& src, const DrawOptions& options = {});

// The same draw with every destination pixel mapped back through the matrix on its own, none of
// drawBitmap's shortcuts for moves, turns and axis-aligned scales, and every reduced block
// weighted by alpha. Slow: the reference those shortcuts are checked against.
void drawBitmapPerPixel(Bitmap& dst, const Bitmap& src, const DrawOptions& options = {});

// Copies the rectangle `from` of src one to one to (x, y) of dst, replacing the pixels (no
// blending), clipped to both bitmaps. Alpha is forced to 255 where dst has none.
void copyPixels(Bitmap& dst, const Bitmap& src, const QRect& from, int x, int y);

// Fills the rectangle (clipped to the bitmap) with one colour, replacing the pixels.
void fillRect(Bitmap& dst, const QRect& rect, std::uint32_t argb);

} // namespace gfx
