#pragma once
// Turns the bytes of a Windows or OS/2 bitmap file into an opaque bitmap: core (12-byte),
// info (40-byte) and longer headers; 1, 4, 8, 16, 24 and 32 bits per pixel; plain rows,
// 8-bit and 4-bit run-length data and bit-field masks. Rows are stored bottom-up.
//
// Every size from the file is checked against the bytes there before anything is
// allocated or read, so a broken file fails with an error and never reads past its end.

#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include <QByteArrayView>

#include "gfx/Bitmap.h"

class ByteReader;

// The decoder's own failures; their texts are the ones users' reports quote.
class BMPError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class BMPDecoder {
public:
    static constexpr char BITMAP_HEADER_TYPE[] = "BM";
    static constexpr std::uint32_t BITMAP_FILE_HEADER_SIZE = 14;
    static constexpr std::uint32_t BITMAP_CORE_HEADER_SIZE = 12;
    static constexpr std::uint32_t BITMAP_INFO_HEADER_SIZE = 40;
    static constexpr std::uint32_t COMP_RGB = 0;
    static constexpr std::uint32_t COMP_RLE8 = 1;
    static constexpr std::uint32_t COMP_RLE4 = 2;
    static constexpr std::uint32_t COMP_BITFIELDS = 3;
    static constexpr int BIT1 = 1;
    static constexpr int BIT4 = 4;
    static constexpr int BIT8 = 8;
    static constexpr int BIT16 = 16;
    static constexpr int BIT24 = 24;
    static constexpr int BIT32 = 32;

    // Decodes from the first byte of `bytes`. Throws BMPError with the decoder's texts,
    // EndOfDataError for a palette cut short and gfx::BitmapError for an impossible size.
    gfx::Bitmap decode(QByteArrayView bytes);

    // One channel of a bit-field mask: where it starts and its largest value.
    struct Channel {
        std::uint32_t mask = 0;
        int pos = 0;
        std::uint32_t max = 0;
    };

private:
    void readFileHeader(ByteReader& r);
    void readInfoHeader(ByteReader& r);
    void readPalette(ByteReader& r);
    void settleMasks(ByteReader& r);

    std::uint32_t nFileSize = 0;
    std::uint16_t nReserved1 = 0;
    std::uint16_t nReserved2 = 0;
    std::uint32_t nOffbits = 0;

    std::uint32_t nInfoSize = 0;
    std::int32_t nWidth = 0;
    std::int32_t nHeight = 0;
    std::uint16_t nPlains = 0;
    std::uint16_t nBitsPerPixel = 0;
    std::uint32_t nCompression = 0;
    std::uint32_t nSizeImage = 0;
    std::int32_t nXPixPerMeter = 0;
    std::int32_t nYPixPerMeter = 0;
    std::uint32_t nColorUsed = 0;
    std::uint32_t nColorImportant = 0;
    std::uint32_t nRMask = 0;
    std::uint32_t nGMask = 0;
    std::uint32_t nBMask = 0;

    Channel red_, green_, blue_;
    // Every index a pixel can hold; entries the file does not give stay black.
    std::array<std::uint32_t, 256> palette_{};
};
