// Any bytes given to the EXIF reader end in a value, no value or its end-of-data error.
#include <cstddef>
#include <cstdint>

#include "import/ByteReader.h"
#include "import/ExifData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ExifData exif;
    try {
        exif.startRead(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    } catch (const EndOfDataError&) {
    }
    (void)exif.getValue(QStringLiteral("Orientation"));
    return 0;
}
