#pragma once
// The shadow that darkens a vignette's edges, and the plain way of laying it over a picture: the
// reference the quicker way in Vignette.cpp is checked against.

#include "gfx/Bitmap.h"
#include "gfx/Filter.h"

namespace ZdImage {

// The inner black shadow whose blur is `blur` pixels both ways.
gfx::DropShadowFilter vignetteShadow(double blur);

// The blur of the vignette of a picture `width` wide at `amount`; nothing is shaded unless it is
// above 0.
double vignetteBlur(int width, double amount);

// An opaque white layer of the source's size given that shadow, multiplied over the source's
// opaque copy.
gfx::Bitmap plainVignette(const gfx::Bitmap& source, double amount);

} // namespace ZdImage
