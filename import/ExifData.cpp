/*
 * Finds the orientation tag of a JPEG in a single forward pass. startRead gets through the JPEG
 * segments to the TIFF header, then readDirectory collects entries, fetches values stored outside
 * them and recurses into linked directories. The methods share one reader, the byte order and the
 * start of the TIFF data, from which offsets count. Since reading never goes back, the order of
 * the steps decides what can still be reached.
 */
#include "import/ExifData.h"

#include <algorithm>
#include <limits>

#include "import/ByteReader.h"

namespace {

constexpr std::uint16_t kOrientationTag = 274;
constexpr std::uint16_t kExifPointerTag = 34665;
constexpr std::uint16_t kTypeAscii = 2;
constexpr std::uint16_t kTypeRational = 5;

// DATASIZES: bytes per component of the TIFF types 1 to 12; 0 for any other type.
constexpr int dataSize(std::uint16_t type)
{
    constexpr int sizes[13] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8};
    return type < 13 ? sizes[type] : 0;
}

// TAGS: the one tag kept.
QString tagName(std::uint16_t tag)
{
    return tag == kOrientationTag ? QStringLiteral("Orientation") : QString();
}

// Division by zero is settled by hand: 0/0 gives NaN, anything else over 0 gives infinity.
double quotient(std::uint32_t numerator, std::uint32_t denominator)
{
    if (denominator == 0)
        return numerator == 0 ? std::numeric_limits<double>::quiet_NaN() : std::numeric_limits<double>::infinity();
    return double(numerator) / double(denominator);
}

} // namespace

void ExifData::startRead(QByteArrayView bytes)
{
    m_exif.clear();
    m_exifKeys.clear();
    followed_.clear();
    m_intel = true;
    ByteReader reader(bytes);
    reader_ = &reader;
    // The reader is a local of this call, so the member pointer is cleared on every way out, a
    // throw included.
    struct Release {
        ByteReader*& r;
        ~Release() { r = nullptr; }
    } release{reader_};

    if (!readJpegWrapper())
        return;
    // Directory 0 begins at offset 8, right after the TIFF header; noting it stops a link from
    // leading back to it.
    followed_.push_back(8);
    readDirectory(0, 0);
}

// A name stored without a value and a name never stored both come back as none; exifKeys tells
// them apart.
std::optional<ExifData::Value> ExifData::getValue(const QString& name) const
{
    auto it = m_exif.constFind(name);
    return it == m_exif.cend() ? std::nullopt : *it;
}

bool ExifData::readJpegWrapper()
{
    ByteReader& r = *reader_;
    if (r.remaining() < 2 || r.u8() != 0xFF || r.u8() != 0xD8)
        return false;

    std::uint8_t marker = 0, code = 0;
    // Segments before the EXIF one are skipped by their length, which includes its own two bytes:
    // a length of 16 skips 14 more. The 0xFF marker is tested only after the loop, on the last
    // segment read.
    for (int i = 0; i < kMaxSegments; ++i) {
        marker = r.u8();
        code = r.u8();
        const std::uint16_t length = r.u16(false);
        if (code == 0xE1)
            break;
        // A length below its own two bytes would mean reading backwards; it skips nothing.
        r.skip(length > 2 ? length - 2 : 0);
    }
    if (marker != 0xFF || code != 0xE1)
        return false;

    static constexpr std::uint8_t kExifHeader[6] = {'E', 'x', 'i', 'f', 0, 0};
    for (std::uint8_t expected : kExifHeader)
        if (r.u8() != expected)
            return false;

    // Offsets in the directories count from this byte, the first of the order letters.
    tiffStart_ = r.position();
    // 77 is 'M', big-endian; any other letter is read as little-endian.
    m_intel = r.u8() != 77;
    // The second order letter, the number 42 and the offset of directory 0: directory 0
    // is taken to begin right after them.
    r.skip(7);
    return true;
}

std::uint32_t ExifData::m_loc() const
{
    return std::uint32_t(reader_->position() - tiffStart_);
}

// Moves forward only: at 50, offset 80 skips 30 bytes, while offset 40 skips none and reading goes
// on from 50.
void ExifData::readPastTo(std::uint32_t offset)
{
    const std::uint32_t loc = m_loc();
    if (offset > loc)
        reader_->skip(offset - loc);
}

// Refuses offsets already followed and links from depth kMaxNesting on, so looping directories
// come to an end. An accepted offset is remembered for the rest of the read.
bool ExifData::mayFollow(std::uint32_t offset, int depth)
{
    if (depth >= kMaxNesting)
        return false;
    for (std::uint32_t seen : followed_)
        if (seen == offset)
            return false;
    followed_.push_back(offset);
    return true;
}

// Storing a name again replaces its value but lists the name once more.
void ExifData::store(const QString& name, std::optional<Value> value)
{
    m_exif.insert(name, std::move(value));
    m_exifKeys.append(name);
}

void ExifData::readDirectory(int d, int depth)
{
    ByteReader& r = *reader_;
    const std::uint32_t entries = std::min<std::uint32_t>(r.u16(m_intel), kMaxEntries);

    std::vector<OutOfLine> outOfLine;
    std::optional<std::uint32_t> subDirectory;
    for (std::uint32_t i = 0; i < entries; ++i) {
        const std::uint16_t tag = r.u16(m_intel);
        const std::uint16_t type = r.u16(m_intel);
        const std::uint32_t count = r.u32(m_intel);
        const std::uint32_t value = r.u32(m_intel);
        if (tag == kOrientationTag) {
            const int size = dataSize(type);
            // Up to 4 bytes sit in the entry itself: one SHORT takes 2 and is stored at once, one
            // RATIONAL takes 8, so its field is an offset. Unknown types have size 0 and go the
            // second way, to end up without a value. The 64-bit product keeps a huge count from
            // wrapping.
            if (size > 0 && std::uint64_t(size) * count <= 4)
                store(tagName(tag), double(value));
            else
                outOfLine.push_back({value, count, type});
        } else if (tag == kExifPointerTag) {
            subDirectory = value;
        }
    }
    // This link directly follows the entries, so it must be read before any offset moves the
    // reader on.
    const std::uint32_t next = r.u32(m_intel);

    for (const OutOfLine& v : outOfLine) {
        readPastTo(v.offset);
        readOutOfLine(v);
    }

    // The nested directory is read as 0 too, so its own links are followed; directory 1 follows
    // none.
    if (d == 0 && subDirectory && mayFollow(*subDirectory, depth)) {
        readPastTo(*subDirectory);
        readDirectory(0, depth + 1);
    }

    if (next != 0) {
        // A broken next directory costs only what it would have added.
        try {
            readPastTo(next);
            if (d == 0 && mayFollow(next, depth))
                readDirectory(1, depth + 1);
        } catch (const EndOfDataError&) {
        }
    }
}

void ExifData::readOutOfLine(const OutOfLine& v)
{
    ByteReader& r = *reader_;
    const QString name = tagName(kOrientationTag);
    if (v.type == kTypeRational) {
        // Both halves are big-endian whatever the file's order.
        const std::uint32_t numerator = r.u32(false);
        const std::uint32_t denominator = r.u32(false);
        store(name, quotient(numerator, denominator));
    } else if (v.type == kTypeAscii) {
        // Takes exactly count bytes, so a closing NUL stays in the text.
        store(name, QString::fromLatin1(r.take(v.count)));
    } else {
        store(name, std::nullopt);
    }
}
