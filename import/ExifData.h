#pragma once
// Reads the EXIF orientation of a JPEG from its bytes, in one forward pass that never
// seeks back, so that the importer can turn the photo upright. It walks the EXIF
// directories by the TIFF rules but keeps a single tag, 274 "Orientation".
//
// A SHORT value is taken as the whole 32-bit value field in the file's byte order, so
// a big-endian file gives orientation 6 as 393216 (0x60000); the importer tests both.

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>

class ByteReader;

class ExifData {
public:
    // A number (a value field or a rational's quotient) or a text.
    using Value = std::variant<double, QString>;

    // Reads the orientation out of `bytes`, which are not kept. Complete before it
    // returns; throws EndOfDataError where the data ends early (except while following
    // the next directory, whose errors are dropped). Not a JPEG, no EXIF segment within
    // the first five segments: completes with no values.
    void startRead(QByteArrayView bytes);

    // The value stored under a name, or none when nothing (or no value) was stored.
    std::optional<Value> getValue(const QString& name) const;
    // The names in the order they were stored.
    const QStringList& exifKeys() const { return m_exifKeys; }

    static constexpr int kMaxSegments = 5;
    static constexpr std::uint32_t kMaxEntries = 100;
    // A crafted file may chain directories; they are followed this many levels deep at most.
    static constexpr int kMaxNesting = 3;

private:
    struct OutOfLine {
        std::uint32_t offset;
        std::uint32_t count;
        std::uint16_t type;
    };

    bool readJpegWrapper();
    void readDirectory(int d, int depth);
    void readOutOfLine(const OutOfLine& value);
    void readPastTo(std::uint32_t offset);
    bool mayFollow(std::uint32_t offset, int depth);
    void store(const QString& name, std::optional<Value> value);
    std::uint32_t m_loc() const;

    ByteReader* reader_ = nullptr;
    std::size_t tiffStart_ = 0;
    bool m_intel = true;
    QHash<QString, std::optional<Value>> m_exif;
    QStringList m_exifKeys;
    std::vector<std::uint32_t> followed_;
};
