#pragma once
// The detail level of a pixel over its blurred copy: how far its channels rise above the blur,
// summed and halved (rounded half up), at most 255.

#include <cstdint>

namespace ZdImage {

// The levels of n pixels, eight at a time in SSE2.
void detailLevels(const std::uint32_t* sharp, const std::uint32_t* blurred, int n, std::uint8_t* levels);
// The same pixel by pixel: the reference the vector road is checked against.
void detailLevelsPlain(const std::uint32_t* sharp, const std::uint32_t* blurred, int n, std::uint8_t* levels);

} // namespace ZdImage
