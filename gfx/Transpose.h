#pragma once
// Blocked transposes of pixel and byte planes: rows become columns. Used to run a horizontal
// pass as a vertical one, which vectorises across a whole row at once.

#include <cstddef>
#include <cstdint>

namespace gfx {

// dst (w rows of h elements) receives src (h rows of w elements) transposed:
// dst[x][y] = src[y][x]. Strides are in elements.
void transpose32(const std::uint32_t* src, std::ptrdiff_t srcStride, std::uint32_t* dst, std::ptrdiff_t dstStride,
                 int w, int h);
void transpose8(const std::uint8_t* src, std::ptrdiff_t srcStride, std::uint8_t* dst, std::ptrdiff_t dstStride,
                int w, int h);

} // namespace gfx
