#include "import/BMPDecoder.h"

#include <bit>
#include <string>

#include "import/BMPRows.h"
#include "import/ByteReader.h"

namespace {

constexpr std::uint32_t kOpaqueBlack = 0xFF000000u;
// The ten info fields after the size: the bytes an info header holds beyond it.
constexpr std::uint32_t kInfoFieldBytes = 36;
// Below this header size a bit-field file keeps its masks right after the header.
constexpr std::uint32_t kHeaderWithMasks = 52;

BMPDecoder::Channel channelOf(std::uint32_t mask)
{
    BMPDecoder::Channel c;
    c.mask = mask;
    c.pos = std::countr_zero(mask);
    c.max = mask >> c.pos;
    return c;
}

} // namespace

gfx::Bitmap BMPDecoder::decode(QByteArrayView bytes)
{
    *this = BMPDecoder();
    ByteReader r(bytes);
    readFileHeader(r);
    readInfoHeader(r);

    // The size is checked here, where the picture would be made; it is allocated only
    // once the data has been found long enough to fill it.
    std::string why;
    if (!gfx::Bitmap::validSize(nWidth, nHeight, &why))
        throw gfx::BitmapError(why);

    palette_.fill(kOpaqueBlack);
    const bmp::Masks noMasks{};
    switch (nBitsPerPixel) {
    case BIT1:
        readPalette(r);
        return bmp::readPlainRows(r, nWidth, nHeight, BIT1, palette_, noMasks);
    case BIT4:
        readPalette(r);
        if (nCompression == COMP_RLE4)
            return bmp::readRunLengthRows(r, nWidth, nHeight, true, palette_);
        return bmp::readPlainRows(r, nWidth, nHeight, BIT4, palette_, noMasks);
    case BIT8:
        readPalette(r);
        if (nCompression == COMP_RLE8)
            return bmp::readRunLengthRows(r, nWidth, nHeight, false, palette_);
        return bmp::readPlainRows(r, nWidth, nHeight, BIT8, palette_, noMasks);
    case BIT16:
    case BIT32:
        settleMasks(r);
        return bmp::readPlainRows(r, nWidth, nHeight, nBitsPerPixel, palette_, {red_, green_, blue_});
    case BIT24:
        return bmp::readPlainRows(r, nWidth, nHeight, BIT24, palette_, noMasks);
    default:
        throw BMPError("invalid bits per pixel : " + std::to_string(nBitsPerPixel));
    }
}

void BMPDecoder::readFileHeader(ByteReader& r)
{
    if (r.remaining() < BITMAP_FILE_HEADER_SIZE)
        throw BMPError("invalid file header");
    const char first = char(r.u8());
    const char second = char(r.u8());
    if (first != BITMAP_HEADER_TYPE[0] || second != BITMAP_HEADER_TYPE[1])
        throw BMPError("invalid bitmap header type");
    nFileSize = r.u32le();
    nReserved1 = r.u16le();
    nReserved2 = r.u16le();
    nOffbits = r.u32le();
}

void BMPDecoder::readInfoHeader(ByteReader& r)
{
    if (r.remaining() < 4)
        throw BMPError("invalid info header");
    nInfoSize = r.u32le();

    if (nInfoSize == BITMAP_CORE_HEADER_SIZE) {
        if (r.remaining() < BITMAP_CORE_HEADER_SIZE - 4)
            throw BMPError("invalid core header");
        nWidth = std::int16_t(r.u16le());
        nHeight = std::int16_t(r.u16le());
        nPlains = r.u16le();
        nBitsPerPixel = r.u16le();
        nCompression = COMP_RGB;
        nColorUsed = 0;
        return;
    }

    // A header shorter than the info fields still holds them all; a longer one is read
    // up to its end, so the palette starts after it whatever it holds beyond the masks.
    const std::uint64_t headerBytes = std::max(nInfoSize, BITMAP_INFO_HEADER_SIZE) - 4;
    if (r.remaining() < headerBytes)
        throw BMPError("invalid info header");
    nWidth = std::int32_t(r.u32le());
    nHeight = std::int32_t(r.u32le());
    nPlains = r.u16le();
    nBitsPerPixel = r.u16le();
    nCompression = r.u32le();
    nSizeImage = r.u32le();
    nXPixPerMeter = std::int32_t(r.u32le());
    nYPixPerMeter = std::int32_t(r.u32le());
    nColorUsed = r.u32le();
    nColorImportant = r.u32le();

    std::uint64_t left = headerBytes - kInfoFieldBytes;
    for (std::uint32_t* mask : {&nRMask, &nGMask, &nBMask}) {
        if (left < 4)
            break;
        *mask = r.u32le();
        left -= 4;
    }
    r.skip(left);
}

void BMPDecoder::readPalette(ByteReader& r)
{
    const std::uint64_t entries = nColorUsed > 0 ? nColorUsed : std::uint64_t(1) << nBitsPerPixel;
    const std::uint64_t entrySize = nInfoSize == BITMAP_CORE_HEADER_SIZE ? 3 : 4;
    // Checked whole before any entry is read; a cut palette is the reader's end of data.
    if (entries * entrySize > r.remaining())
        throw EndOfDataError();
    const std::uint8_t* p = r.current();
    const std::size_t kept = std::min<std::uint64_t>(entries, palette_.size());
    for (std::size_t i = 0; i < kept; ++i, p += entrySize)
        palette_[i] = kOpaqueBlack | std::uint32_t(p[2]) << 16 | std::uint32_t(p[1]) << 8 | p[0];
    r.skip(entries * entrySize);
}

void BMPDecoder::settleMasks(ByteReader& r)
{
    if (nCompression == COMP_RGB) {
        const bool five = nBitsPerPixel == BIT16;
        nRMask = five ? 0x7C00 : 0xFF0000;
        nGMask = five ? 0x03E0 : 0xFF00;
        nBMask = five ? 0x001F : 0xFF;
    } else if (nCompression == COMP_BITFIELDS && nInfoSize < kHeaderWithMasks) {
        if (r.remaining() < 12)
            throw BMPError("invalid bit fields");
        nRMask = r.u32le();
        nGMask = r.u32le();
        nBMask = r.u32le();
    }
    if (nRMask == 0 || nGMask == 0 || nBMask == 0 || (nRMask & nGMask) || (nRMask & nBMask) || (nGMask & nBMask))
        throw BMPError("invalid bit fields");
    red_ = channelOf(nRMask);
    green_ = channelOf(nGMask);
    blue_ = channelOf(nBMask);
}
