#pragma once
// Box blur with separate horizontal and vertical sizes (fractions allowed), whole passes.

#include <cstdint>

#include "gfx/Bitmap.h"
#include "gfx/Filter.h"

namespace gfx {

// A box of size s averages the samples whose centres lie within s/2 of the output pixel's centre;
// the two end samples get the partial weight of a fractional s, so the weights sum to exactly 1.
// A size of 1 or less (or not a number) leaves that axis unchanged. The horizontal passes all
// run before the vertical ones; the fractional part of `passes` is cut (0.3 does nothing).
// Pixels beyond the edge repeat the edge pixel. Colour is averaged weighted by alpha, so
// transparent pixels do not bleed their colour; where every sample is transparent the pixel keeps
// its colour. Results are rounded half up after each one-way pass. Cost does not grow with size.
void boxBlur(Bitmap& bitmap, double sizeX, double sizeY, double passes);
// dst must have src's size and may be src.
void boxBlur(const Bitmap& src, Bitmap& dst, const BlurFilter& filter);

// The same box on one 8-bit plane (w x h, rows of w bytes), where every sample beyond the edge
// has the level `outside` instead of repeating the edge. Shadows blur their alpha mask with it.
void boxBlurPlane(std::uint8_t* plane, int w, int h, double sizeX, double sizeY, int passes, std::uint8_t outside);
// The same blurring every row and column of the plane, without the shortcut for a plane of few
// distinct rows: the reference that shortcut is checked against.
void boxBlurPlaneWhole(std::uint8_t* plane, int w, int h, double sizeX, double sizeY, int passes, std::uint8_t outside);

// The whole passes a pass count stands for: its integer part, at least 0 (NaN gives 0).
int wholePasses(double passes);

} // namespace gfx
