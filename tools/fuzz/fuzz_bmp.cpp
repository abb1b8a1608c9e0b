// Any bytes given to the BMP decoder end in an opaque bitmap or one of its errors.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "import/BMPDecoder.h"
#include "import/ByteReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        const gfx::Bitmap bitmap = BMPDecoder().decode(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
        // Every decoded pixel is opaque.
        for (int y = 0; y < bitmap.height(); ++y)
            for (int x = 0; x < bitmap.width(); ++x)
                if (gfx::alphaOf(bitmap.pixel(x, y)) != 255)
                    std::abort();
    } catch (const BMPError&) {
    } catch (const EndOfDataError&) {
    } catch (const gfx::BitmapError&) {
    }
    return 0;
}
