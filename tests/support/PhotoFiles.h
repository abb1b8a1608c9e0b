#pragma once
// Small writers of photo files for the import tests and benchmarks: bitmap files of
// every header, depth and compression, JPEG wrappers around an EXIF block, and whole
// photos whose corners show how they were turned.

#include <cstdint>
#include <initializer_list>
#include <vector>

#include <QBuffer>
#include <QByteArray>
#include <QImage>

namespace photofiles {

// Appends numbers in one byte order.
struct Bytes {
    QByteArray data;
    bool bigEndian = false;

    Bytes& u8(std::uint32_t v)
    {
        data.append(char(v & 0xFF));
        return *this;
    }
    Bytes& u16(std::uint32_t v)
    {
        return bigEndian ? u8(v >> 8).u8(v) : u8(v).u8(v >> 8);
    }
    Bytes& u32(std::uint32_t v)
    {
        return bigEndian ? u16(v >> 16).u16(v) : u16(v).u16(v >> 16);
    }
    Bytes& raw(const QByteArray& b)
    {
        data.append(b);
        return *this;
    }
    Bytes& raw(std::initializer_list<std::uint8_t> b)
    {
        for (std::uint8_t v : b)
            u8(v);
        return *this;
    }
};

// ----- bitmap files -----

struct BmpFile {
    int width = 1;
    int height = 1;
    int depth = 24;
    std::uint32_t compression = 0;
    // 12 (core), 40 (info), or a longer one such as 108 or 124 with masks inside.
    std::uint32_t headerSize = 40;
    std::uint32_t colorsUsed = 0;
    // 0x00RRGGBB entries, written blue, green, red (and a zero byte after a longer header).
    std::vector<std::uint32_t> palette;
    // Masks written inside a header of 52 bytes or more.
    std::uint32_t headerMasks[3] = {0, 0, 0};
    // Bytes written between the header and the palette (masks of a 40-byte header).
    QByteArray afterHeader;
    // Bytes between the palette and the pixel data.
    QByteArray gap;
    QByteArray pixelData;
};

inline QByteArray writeBmp(const BmpFile& f)
{
    Bytes body;
    body.u32(f.headerSize);
    if (f.headerSize == 12) {
        body.u16(std::uint16_t(f.width)).u16(std::uint16_t(f.height)).u16(1).u16(std::uint32_t(f.depth));
    } else {
        body.u32(std::uint32_t(f.width)).u32(std::uint32_t(f.height)).u16(1).u16(std::uint32_t(f.depth));
        body.u32(f.compression).u32(std::uint32_t(f.pixelData.size())).u32(2835).u32(2835);
        body.u32(f.colorsUsed).u32(0);
        std::uint32_t written = 40;
        for (std::uint32_t mask : f.headerMasks) {
            if (written + 4 > f.headerSize)
                break;
            body.u32(mask);
            written += 4;
        }
        while (written++ < f.headerSize)
            body.u8(0);
    }
    body.raw(f.afterHeader);
    for (std::uint32_t c : f.palette) {
        body.u8(c).u8(c >> 8).u8(c >> 16);
        if (f.headerSize != 12)
            body.u8(0);
    }
    body.raw(f.gap);
    const std::uint32_t offBits = std::uint32_t(14 + body.data.size());
    body.raw(f.pixelData);

    Bytes file;
    file.raw({'B', 'M'}).u32(std::uint32_t(14 + body.data.size())).u16(0).u16(0).u32(offBits);
    file.raw(body.data);
    return file.data;
}

// Plain rows from pixel values given top row first, left to right: palette indices for
// depths 1 to 8, the stored 16 or 32-bit value, or 0x00RRGGBB for 24 bits. Writes the
// rows bottom-up with each row padded to 4 bytes.
inline QByteArray plainRows(int width, int height, int depth, const std::vector<std::uint32_t>& values)
{
    const int stride = (width * depth + 31) / 32 * 4;
    QByteArray out;
    for (int y = height - 1; y >= 0; --y) {
        QByteArray row(stride, '\0');
        auto* b = reinterpret_cast<std::uint8_t*>(row.data());
        for (int x = 0; x < width; ++x) {
            const std::uint32_t v = values[std::size_t(y) * std::size_t(width) + std::size_t(x)];
            switch (depth) {
            case 1: b[x / 8] |= std::uint8_t((v & 1) << (7 - x % 8)); break;
            case 4: b[x / 2] |= std::uint8_t((v & 0xF) << (x % 2 ? 0 : 4)); break;
            case 8: b[x] = std::uint8_t(v); break;
            case 16: b[2 * x] = std::uint8_t(v); b[2 * x + 1] = std::uint8_t(v >> 8); break;
            case 24: b[3 * x] = std::uint8_t(v); b[3 * x + 1] = std::uint8_t(v >> 8); b[3 * x + 2] = std::uint8_t(v >> 16); break;
            case 32:
                for (int k = 0; k < 4; ++k)
                    b[4 * x + k] = std::uint8_t(v >> (8 * k));
                break;
            }
        }
        out.append(row);
    }
    return out;
}

// ----- JPEG and EXIF -----

// A TIFF block of one byte order, written from its first byte; offsets count from there.
struct Tiff {
    Bytes b;

    explicit Tiff(bool bigEndian, std::uint32_t firstDirectory = 8)
    {
        b.bigEndian = bigEndian;
        b.raw(bigEndian ? QByteArray("MM") : QByteArray("II")).u16(42).u32(firstDirectory);
    }
    std::uint32_t offset() const { return std::uint32_t(b.data.size()); }

    Tiff& count(std::uint32_t entries)
    {
        b.u16(entries);
        return *this;
    }
    // An entry whose SHORT value sits in the first two bytes of the value field.
    Tiff& shortEntry(std::uint16_t tag, std::uint16_t value, std::uint32_t components = 1)
    {
        b.u16(tag).u16(3).u32(components).u16(value).u16(0);
        return *this;
    }
    Tiff& entry(std::uint16_t tag, std::uint16_t type, std::uint32_t components, std::uint32_t valueField)
    {
        b.u16(tag).u16(type).u32(components).u32(valueField);
        return *this;
    }
    Tiff& next(std::uint32_t offset)
    {
        b.u32(offset);
        return *this;
    }
    Tiff& pad(int n)
    {
        b.data.append(QByteArray(n, '\0'));
        return *this;
    }
    QByteArray bytes() const { return b.data; }
};

struct Segment {
    std::uint8_t code;
    QByteArray payload;
    std::uint8_t marker = 0xFF;
};

inline Segment exifSegment(const QByteArray& tiff)
{
    return {0xE1, QByteArray("Exif", 4) + QByteArray(2, '\0') + tiff};
}

inline Segment otherSegment(std::uint8_t code, int payloadBytes = 4)
{
    return {code, QByteArray(payloadBytes, 'x')};
}

// Start of image, the segments, and a little of what would follow.
inline QByteArray jpeg(std::initializer_list<Segment> segments)
{
    Bytes out;
    out.bigEndian = true;
    out.raw({0xFF, 0xD8});
    for (const Segment& s : segments)
        out.u8(s.marker).u8(s.code).u16(std::uint32_t(s.payload.size() + 2)).raw(s.payload);
    out.raw({0xFF, 0xDA, 0x00, 0x02});
    return out.data;
}

// A JPEG whose directory 0 holds one orientation entry.
inline QByteArray jpegWithOrientation(bool bigEndian, std::uint16_t orientation)
{
    Tiff t(bigEndian);
    t.count(1).shortEntry(274, orientation).next(0);
    return jpeg({exifSegment(t.bytes())});
}

} // namespace photofiles

namespace photofiles {

// ----- whole photos -----

// A picture of four flat quarters, top-left red, top-right green, bottom-left blue and
// bottom-right black, so that any turn or mirror shows in its corners.
inline QImage quarters(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const bool right = x >= width / 2, bottom = y >= height / 2;
            row[x] = !bottom ? (right ? 0xFF00FF00u : 0xFFFF0000u) : (right ? 0xFF000000u : 0xFF0000FFu);
        }
    }
    return image;
}

inline QByteArray encoded(const QImage& image, const char* format, int quality = 90)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return bytes;
}

// A JPEG of `image` whose first segment is an EXIF block with the orientation.
inline QByteArray jpegWithExif(const QImage& image, bool bigEndian, std::uint16_t orientation)
{
    const QByteArray plain = encoded(image, "JPEG");
    Tiff t(bigEndian);
    t.count(1).shortEntry(274, orientation).next(0);
    const Segment exif = exifSegment(t.bytes());
    Bytes segment;
    segment.bigEndian = true;
    segment.u8(0xFF).u8(exif.code).u16(std::uint32_t(exif.payload.size() + 2)).raw(exif.payload);
    return plain.left(2) + segment.data + plain.mid(2);
}

// A 24-bit bitmap file of `image`.
inline QByteArray bmpOf(const QImage& image)
{
    std::vector<std::uint32_t> values;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            values.push_back(image.pixel(x, y) & 0xFFFFFFu);
    BmpFile f;
    f.width = image.width();
    f.height = image.height();
    f.depth = 24;
    f.pixelData = plainRows(f.width, f.height, 24, values);
    return writeBmp(f);
}

} // namespace photofiles
