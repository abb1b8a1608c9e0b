#include "imaging/DuoTone2.h"

#include <algorithm>
#include <array>

#include <emmintrin.h>

#include "gfx/PixelMath.h"
#include "imaging/DuoToneGrey.h"
#include "imaging/OpaqueCopy.h"

namespace ZdImage {

DuoTone2::DuoTone2(const gfx::Bitmap& source, std::uint32_t lightColour, std::uint32_t shadowColour)
{
    gfx::requireNotNull(source, "DuoTone2");
    // An opaque source is read as it is; any other is tinted as drawn over white, in place.
    const bool opaqueSource = isOpaque(source);
    bitmapData_ = opaqueSource ? gfx::Bitmap(source.width(), source.height(), false, gfx::Bitmap::Unfilled{})
                               : opaqueCopy(source);
    const std::uint32_t* from = opaqueSource ? source.data() : bitmapData_.data();
    // Each layer is drawn into a picture of whole levels: the grey is rounded, each multiply is
    // rounded, and the add sums the two rounded levels. The light layer is a colour of the grey
    // alone and the shadow layer has a level per channel, each held in its byte of a pixel, so
    // that the capped add of the two is a saturating add of bytes.
    std::array<std::uint32_t, 256> light{};
    std::array<std::array<std::uint32_t, 256>, 3> shadow{};
    for (int c = 0; c < 3; ++c) {
        const int shift = 16 - 8 * c;
        const int lc = int((lightColour >> shift) & 0xFF), sc = int((shadowColour >> shift) & 0xFF);
        for (int v = 0; v < 256; ++v) {
            light[std::size_t(v)] |= std::uint32_t(gfx::roundLevel(v * lc / 255.0)) << shift;
            shadow[std::size_t(c)][std::size_t(v)] = std::uint32_t(gfx::roundLevel((255 - v) * sc / 255.0)) << shift;
        }
    }
    // A stretch of pixels at a time: the greys, the two layers, then their sum.
    constexpr int kStretch = 1024;
    std::uint8_t greys[kStretch];
    alignas(16) std::uint32_t lights[kStretch];
    const std::int64_t n = bitmapData_.pixelCount();
    std::uint32_t* p = bitmapData_.data();
    const __m128i opaque = _mm_set1_epi32(int(0xFF000000u));
    for (std::int64_t start = 0; start < n; start += kStretch) {
        const int count = int(std::min<std::int64_t>(kStretch, n - start));
        const std::uint32_t* in = from + start;
        std::uint32_t* q = p + start;
        duoToneGreys(in, count, greys);
        for (int i = 0; i < count; ++i) {
            const std::uint32_t s = in[i];
            lights[i] = light[greys[i]];
            q[i] = shadow[0][std::size_t(gfx::redOf(s))] | shadow[1][std::size_t(gfx::greenOf(s))]
                   | shadow[2][std::size_t(gfx::blueOf(s))];
        }
        int i = 0;
        for (; i + 4 <= count; i += 4) {
            __m128i* at = reinterpret_cast<__m128i*>(q + i);
            const __m128i sum = _mm_adds_epu8(_mm_loadu_si128(at), _mm_load_si128(reinterpret_cast<const __m128i*>(lights + i)));
            _mm_storeu_si128(at, _mm_or_si128(sum, opaque));
        }
        for (; i < count; ++i) {
            std::uint32_t out = 0xFF000000u;
            for (int shift : {16, 8, 0})
                out |= std::min(255u, ((q[i] >> shift) & 0xFFu) + ((lights[i] >> shift) & 0xFFu)) << shift;
            q[i] = out;
        }
    }
}

} // namespace ZdImage
