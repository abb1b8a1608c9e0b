#pragma once
// The grey the two-colour tint is keyed by: the source seen through the grey colour matrix
// (0.3 R + 0.6 G + 0.1 B), level for level what the graphics layer's colour-matrix filter gives.

#include <array>
#include <cstdint>

namespace ZdImage {

// The grey matrix: R, G and B rows (0.3, 0.6, 0.1, 0, 0), alpha row the identity.
const std::array<double, 20>& duoToneGreyMatrix();

// The greys of n pixels.
void duoToneGreys(const std::uint32_t* pixels, int n, std::uint8_t* greys);

} // namespace ZdImage
