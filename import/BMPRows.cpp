/*
 * Turns uncompressed pixel data into an opaque bitmap. readPlainRows picks a pixel decoder by
 * depth and hands it to forEachStoredRow, which checks the length, makes the bitmap, walks the
 * rows and moves the reader past them. Depths up to 8 look colours up in the palette, 24 copies
 * bytes, and 16 and 32 go through the channel masks. The masks must be non-zero by then, as
 * BMPDecoder::settleMasks ensures.
 */
#include "import/BMPRows.h"

#include "import/ByteReader.h"

namespace bmp {

namespace {

constexpr std::uint32_t kOpaque = 0xFF000000u;

// Scales a channel to 0..255, rounding down: with a 5-bit mask, max is 31 and a stored 16 gives 16
// * 255 / 31 = 131. The product is 64-bit because a wide mask times 255 overflows 32 bits. A zero
// max would divide by zero.
std::uint32_t level(std::uint32_t v, const BMPDecoder::Channel& c)
{
    return std::uint32_t(std::uint64_t((v & c.mask) >> c.pos) * 255 / c.max);
}

// Full 8-bit channels need no scaling, the usual case of 32-bit files.
bool eightBitChannels(const Masks& m)
{
    return m.red.max == 255 && m.green.max == 255 && m.blue.max == 255;
}

template <bool kEightBit>
std::uint32_t maskedColour(std::uint32_t v, const Masks& m)
{
    if constexpr (kEightBit)
        return kOpaque | ((v & m.red.mask) >> m.red.pos) << 16 | ((v & m.green.mask) >> m.green.pos) << 8
            | (v & m.blue.mask) >> m.blue.pos;
    else
        return kOpaque | level(v, m.red) << 16 | level(v, m.green) << 8 | level(v, m.blue);
}

template <class DecodeRow>
gfx::Bitmap forEachStoredRow(ByteReader& r, int width, int height, int depth, DecodeRow decodeRow)
{
    // Padding counts too: 5 pixels of 24 bits need 15 bytes but take 16, and the last row must
    // have its padding as well.
    const std::uint64_t stride = rowStride(width, depth);
    if (stride * std::uint64_t(height) > r.remaining())
        throw BMPError("invalid image data");
    gfx::Bitmap out(width, height, false);
    const std::uint8_t* src = r.current();
    // Stored row 0 is the bottom of the picture, so it lands in row height - 1.
    for (int k = 0; k < height; ++k)
        decodeRow(src + std::size_t(stride) * std::size_t(k), out.row(height - 1 - k));
    r.skip(stride * std::uint64_t(height));
    return out;
}

template <bool kEightBit>
gfx::Bitmap readMasked(ByteReader& r, int width, int height, int depth, const Masks& m)
{
    if (depth == 16)
        return forEachStoredRow(r, width, height, depth, [&](const std::uint8_t* s, std::uint32_t* d) {
            for (int x = 0; x < width; ++x)
                d[x] = maskedColour<kEightBit>(std::uint32_t(s[2 * x] | s[2 * x + 1] << 8), m);
        });
    return forEachStoredRow(r, width, height, depth, [&](const std::uint8_t* s, std::uint32_t* d) {
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* p = s + 4 * x;
            const std::uint32_t v = std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16
                | std::uint32_t(p[3]) << 24;
            d[x] = maskedColour<kEightBit>(v, m);
        }
    });
}

} // namespace

gfx::Bitmap readPlainRows(ByteReader& r, int width, int height, int depth, const Palette& pal, const Masks& masks)
{
    switch (depth) {
    case 1:
        // The leftmost pixel is the highest bit: x = 10 reads byte 1, shifted right by 5.
        return forEachStoredRow(r, width, height, depth, [&](const std::uint8_t* s, std::uint32_t* d) {
            for (int x = 0; x < width; ++x)
                d[x] = pal[(s[x >> 3] >> (7 - (x & 7))) & 1];
        });
    case 4:
        // Even x takes the high half of the byte, odd x the low half.
        return forEachStoredRow(r, width, height, depth, [&](const std::uint8_t* s, std::uint32_t* d) {
            for (int x = 0; x < width; ++x)
                d[x] = pal[(x & 1) ? s[x >> 1] & 0x0F : s[x >> 1] >> 4];
        });
    case 8:
        return forEachStoredRow(r, width, height, depth, [&](const std::uint8_t* s, std::uint32_t* d) {
            for (int x = 0; x < width; ++x)
                d[x] = pal[s[x]];
        });
    case 24:
        return forEachStoredRow(r, width, height, depth, [&](const std::uint8_t* s, std::uint32_t* d) {
            for (int x = 0; x < width; ++x, s += 3)
                d[x] = kOpaque | std::uint32_t(s[2]) << 16 | std::uint32_t(s[1]) << 8 | s[0];
        });
    default:
        // The mask width is tested once per picture, so the pixel loops carry no such branch.
        return eightBitChannels(masks) ? readMasked<true>(r, width, height, depth, masks)
                                       : readMasked<false>(r, width, height, depth, masks);
    }
}

} // namespace bmp
