/*
 * Rates pixels by how much brighter they are than their blurred copy; a channel that is darker
 * than the blur counts as 0 and does not offset the others. detailLevels works in blocks of eight
 * and leaves the rest to detailLevelsPlain, so the two must agree on every input, or a pixel's
 * level would depend on its position.
 */
#include "imaging/DetailLevels.h"

#include <algorithm>

#include <emmintrin.h>

#include "gfx/Bitmap.h"

namespace ZdImage {

void detailLevelsPlain(const std::uint32_t* sharp, const std::uint32_t* blurred, int n, std::uint8_t* levels)
{
    for (int i = 0; i < n; ++i) {
        const std::uint32_t s = sharp[i], b = blurred[i];
        const int sum = std::max(0, gfx::redOf(s) - gfx::redOf(b)) + std::max(0, gfx::greenOf(s) - gfx::greenOf(b))
                        + std::max(0, gfx::blueOf(s) - gfx::blueOf(b));
        // Rises of 10, 0 and 5 give (15 + 1) / 2 = 8. Three full rises give 383, which is capped
        // before the cast could wrap it.
        levels[i] = std::uint8_t(std::min(255, (sum + 1) / 2));
    }
}

namespace {

// Four sums of a pixel's rises (saturating byte differences, alpha left out), plus one, halved.
inline __m128i halfRises(const std::uint32_t* sharp, const std::uint32_t* blurred)
{
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(sharp));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(blurred));
    // The subtraction stops at 0, matching the max(0, ...) of the plain version. Clearing alpha
    // here lets the shift by 16 below leave red alone, without another mask.
    const __m128i rise = _mm_and_si128(_mm_subs_epu8(s, b), _mm_set1_epi32(0x00FFFFFF));
    const __m128i byte = _mm_set1_epi32(0xFF);
    const __m128i sum = _mm_add_epi32(_mm_add_epi32(_mm_and_si128(rise, byte), _mm_and_si128(_mm_srli_epi32(rise, 8), byte)),
                                      _mm_srli_epi32(rise, 16));
    return _mm_srli_epi32(_mm_add_epi32(sum, _mm_set1_epi32(1)), 1);
}

} // namespace

void detailLevels(const std::uint32_t* sharp, const std::uint32_t* blurred, int n, std::uint8_t* levels)
{
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        // At most 383, so the signed pack keeps them and the unsigned one caps them at 255.
        const __m128i words = _mm_packs_epi32(halfRises(sharp + i, blurred + i), halfRises(sharp + i + 4, blurred + i + 4));
        // Stores exactly eight bytes, so the last block does not write past levels + n.
        _mm_storel_epi64(reinterpret_cast<__m128i*>(levels + i), _mm_packus_epi16(words, words));
    }
    detailLevelsPlain(sharp + i, blurred + i, n - i, levels + i);
}

} // namespace ZdImage
