#pragma once
// Box blur of a plane that is made of a few distinct rows, as the mask of a shadow of an opaque
// picture is (flat, or flat with a border of a few rows and columns when the shadow is moved).

#include <cstdint>

#include "gfx/BoxPass.h"

namespace gfx {

// The plain blur of a w x h plane of bytes: all horizontal passes, then all vertical ones, with
// `outside` beyond the edge (or the edge repeating when it is negative).
using PlaneBlur = void (*)(std::uint8_t* plane, int w, int h, const Box& bx, const Box& by, int passes, int outside);

// Every lane of a pass is averaged on its own, so equal rows stay equal through the horizontal
// passes, and equal columns through the vertical ones. A plane of at most a few distinct rows is
// blurred as those rows alone, then as its distinct columns alone, by `blur` itself, and spread
// back: the very bytes of blurring the whole plane. Gives false, leaving the plane untouched,
// when the plane has more distinct rows or columns than makes this worthwhile.
bool blurRepeatedLines(std::uint8_t* plane, int w, int h, const Box& bx, const Box& by, int passes, int outside,
                       PlaneBlur blur);

} // namespace gfx
