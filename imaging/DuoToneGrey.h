#pragma once
// The grey the two-colour tint is keyed by: 0.3 R + 0.6 G + 0.1 B in double precision, rounded
// half up.

#include <cstdint>

namespace ZdImage {

// The greys of n pixels, four at a time where AVX2 is there.
void duoToneGreys(const std::uint32_t* pixels, int n, std::uint8_t* greys);
// The same pixel by pixel: the reference the vector road is checked against.
void duoToneGreysPlain(const std::uint32_t* pixels, int n, std::uint8_t* greys);

} // namespace ZdImage
