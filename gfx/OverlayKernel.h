#pragma once
// Overlay and hard light over an opaque lower row, eight pixels at a time where the processor has
// AVX2, with exactly the single-precision operations of the per-pixel kernel.

#include <cstdint>

namespace gfx {

// Composites the first pixels of `upper` over `lower` (opaque) in overlay (keyed on the lower
// level) or hard light (keyed on the upper), coverage upper alpha x opacity / 255 with opacity in
// 0..1; returns how many it did (a multiple of eight, or 0 without AVX2). The rest is the caller's.
int overlayOverOpaque(std::uint32_t* lower, const std::uint32_t* upper, int n, float opacity, bool keyedOnUpper);

} // namespace gfx
