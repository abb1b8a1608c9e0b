#pragma once
// Colour-matrix filter: each output channel is a weighted sum of R, G, B, A plus an offset.

#include <array>

#include "gfx/Bitmap.h"
#include "gfx/Filter.h"

namespace gfx {

// out_i = m[5i]*R + m[5i+1]*G + m[5i+2]*B + m[5i+3]*A + m[5i+4] for the rows R, G, B, A,
// rounded half up and clamped to 0..255. dst must have src's size and may be src.
// Non-finite values are refused (BitmapError) before any pixel is touched.
void colorMatrix(const Bitmap& src, Bitmap& dst, const std::array<double, 20>& m);
inline void colorMatrix(const Bitmap& src, Bitmap& dst, const ColorMatrixFilter& f) { colorMatrix(src, dst, f.matrix); }
// The red levels alone that the filter gives n pixels, for code that needs exactly them (a grey
// matrix gives the grey there). The values must be finite.
void colorMatrixRedLevels(const std::uint32_t* in, std::uint8_t* out, std::size_t n, const std::array<double, 20>& m);

} // namespace gfx
