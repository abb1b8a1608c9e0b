#pragma once
// The pixel-data readers of BMPDecoder: plain rows of every depth and run-length rows.
// Each checks that the data can hold the picture before it makes the bitmap.

#include <array>
#include <cstdint>

#include "gfx/Bitmap.h"
#include "import/BMPDecoder.h"

class ByteReader;

namespace bmp {

// Opaque colours by index; the indices a file's palette does not give are black.
using Palette = std::array<std::uint32_t, 256>;

struct Masks {
    BMPDecoder::Channel red, green, blue;
};

// Bytes of one stored row: the bytes its pixels need, then padding to a multiple of 4.
constexpr std::uint64_t rowStride(std::int64_t width, int depth)
{
    return std::uint64_t((width * depth + 31) / 32) * 4;
}

// `height` plain rows of `depth` bits, bottom row first. Indexed depths (1, 4, 8) use
// the palette, 16 and 32 the masks.
gfx::Bitmap readPlainRows(ByteReader& r, int width, int height, int depth, const Palette& palette, const Masks& masks);

// 8-bit run-length rows, or 4-bit ones with `fourBit`.
gfx::Bitmap readRunLengthRows(ByteReader& r, int width, int height, bool fourBit, const Palette& palette);

} // namespace bmp
