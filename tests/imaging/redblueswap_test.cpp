/*
 * Checks that redBlueSwappedOpaque returns an opaque copy with red and blue exchanged, whatever
 * the source alpha, and does not touch its source.
 */
#include <gtest/gtest.h>

#include "imaging/RedBlueSwap.h"

namespace {

TEST(RedBlueSwap, ExchangesRedAndBlueKeepsGreenAndDropsAlpha)
{
    struct {
        std::uint32_t in, out;
    } cases[] = {
        {0xFF112233, 0xFF332211},
        {0x80112233, 0xFF332211},
        {0x00FFFFFF, 0xFFFFFFFF},
        {0x00000000, 0xFF000000},
        {0xFFFF0000, 0xFF0000FF},
        {0xFF00FF00, 0xFF00FF00},
    };
    // Each case fills one column of two rows; the checks read the second row, so a loop that
    // stopped after the first would show.
    gfx::Bitmap source(int(std::size(cases)), 2, true, 0);
    for (int x = 0; x < source.width(); ++x) {
        source.setPixel(x, 0, cases[x].in);
        source.setPixel(x, 1, cases[x].in);
    }
    const gfx::Bitmap swapped = ZdImage::redBlueSwappedOpaque(source);
    ASSERT_TRUE(swapped.sameSize(source));
    EXPECT_FALSE(swapped.transparent());
    for (int x = 0; x < source.width(); ++x) {
        EXPECT_EQ(swapped.pixel(x, 1), cases[x].out) << std::hex << cases[x].in;
        EXPECT_EQ(source.pixel(x, 1), cases[x].in) << "the source is left as it was";
    }
}

} // namespace
