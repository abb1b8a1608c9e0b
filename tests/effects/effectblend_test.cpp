/*
 * Checks the exact pixels that come from laying an effect's result over its base at a given
 * percentage. The expected picture has the result's size and is built from white, then the base,
 * then the result at amount / 100. Expected colours are either plain constants or drawn with
 * gfx::blend in that same order, so a faster path through amountOver has to match it bit for bit.
 */
#include <gtest/gtest.h>

#include "effects/EffectBlend.h"
#include "gfx/Blend.h"

namespace {
gfx::Bitmap solid(int w, int h, std::uint32_t argb, bool transparent = false)
{
    return gfx::Bitmap(w, h, transparent, argb);
}
} // namespace

TEST(EffectBlend, AmountsFromBaseToResult)
{
    const gfx::Bitmap base = solid(8, 6, 0xFF204060);
    const gfx::Bitmap result = solid(8, 6, 0xFFE0C0A0);
    struct Case {
        double amount;
        std::uint32_t expected;
    };
    // Amounts outside 0 to 100 act as the nearer end: -5 as 0 and 140 as 100. The two colours add
    // up to 0x100 in each channel, so 50 gives 0x80 throughout, as in (0x20 + 0xE0) / 2.
    const Case cases[] = {
        {0, 0xFF204060},   {100, 0xFFE0C0A0}, {-5, 0xFF204060},
        {140, 0xFFE0C0A0}, {50, 0xFF808080},
    };
    for (const Case& c : cases) {
        const gfx::Bitmap out = effectblend::amountOver(base, result, c.amount);
        ASSERT_EQ(out.width(), 8);
        ASSERT_EQ(out.height(), 6);
        EXPECT_FALSE(out.transparent());
        for (int y = 0; y < out.height(); ++y)
            for (int x = 0; x < out.width(); ++x)
                ASSERT_EQ(out.pixel(x, y), c.expected) << "amount " << c.amount << " at " << x << "," << y;
    }
}

TEST(EffectBlend, ResultSizeWinsAndUncoveredPartsAreWhite)
{
    // A base smaller than the result sits at the top-left corner over white.
    const gfx::Bitmap base = solid(4, 3, 0xFF000000);
    // Fully clear, so even at 100 it adds nothing and leaves the 4 x 3 base and the white around
    // it visible. Pixel 3,2 is the base's last corner and 4,0 the first column beyond it.
    const gfx::Bitmap result = solid(8, 6, 0x00000000, true);
    const gfx::Bitmap out = effectblend::amountOver(base, result, 100);
    EXPECT_EQ(out.pixel(0, 0), 0xFF000000u);
    EXPECT_EQ(out.pixel(3, 2), 0xFF000000u);
    EXPECT_EQ(out.pixel(4, 0), 0xFFFFFFFFu);
    EXPECT_EQ(out.pixel(7, 5), 0xFFFFFFFFu);
}

TEST(EffectBlend, OnWhiteFlattensTransparency)
{
    gfx::Bitmap picture(2, 1, true, 0x00000000);
    picture.setPixel(1, 0, 0xFFFF0000);
    const gfx::Bitmap out = effectblend::onWhite(picture);
    EXPECT_FALSE(out.transparent());
    EXPECT_EQ(out.pixel(0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(out.pixel(1, 0), 0xFFFF0000u);
}

TEST(EffectBlend, SameAsTheGraphicsLayersNormalBlend)
{
    // Opaque rows take a fast road; rows with any transparency the general one. Both must give
    // what the graphics layer gives for a normal draw at that opacity.
    gfx::Bitmap base(7, 3, false);
    gfx::Bitmap result(7, 3, true);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 7; ++x) {
            // The factors keep each channel within one byte, so none spills into its neighbour: at
            // x = 6, y = 2 red is 222 + 22 = 244.
            base.setPixel(x, y, 0xFF000000u | std::uint32_t(x * 37 + y * 11) << 16 | std::uint32_t(x * 13) << 8 | std::uint32_t(y * 90));
            // Only pixel 3,1 is half clear, so rows 0 and 2 are fully opaque and row 1 is mixed.
            const std::uint32_t alpha = y == 1 && x == 3 ? 0x80 : 0xFF;
            result.setPixel(x, y, alpha << 24 | std::uint32_t(250 - x * 30) << 16 | std::uint32_t(y * 70) << 8 | std::uint32_t(x * 33));
        }
    for (double amount : {1.0, 33.0, 50.0, 77.0, 99.0, 100.0}) {
        gfx::Bitmap expected(7, 3, false, 0xFFFFFFFF);
        gfx::blend(expected, base, gfx::BlendMode::Normal, 1.0);
        gfx::blend(expected, result, gfx::BlendMode::Normal, amount / 100.0);
        EXPECT_EQ(effectblend::amountOver(base, result, amount), expected) << "amount " << amount;
    }
}

TEST(EffectBlend, ALargerBaseIsCutToTheResultAndTransparentRowsStillSeeIt)
{
    gfx::Bitmap base(6, 4, false, 0xFF102030);
    gfx::Bitmap result(4, 2, true, 0xFFF0E0D0);
    result.setPixel(2, 1, 0x00000000); // a transparent pixel shows the base
    const gfx::Bitmap out = effectblend::amountOver(base, result, 50);
    ASSERT_EQ(out.width(), 4);
    ASSERT_EQ(out.height(), 2);
    EXPECT_EQ(out.pixel(0, 0), 0xFF808080u);
    EXPECT_EQ(out.pixel(2, 1), 0xFF102030u);
    // Shares its row with the clear pixel, yet must blend like the opaque row above: (0x10 + 0xF0)
    // / 2 = 0x80.
    EXPECT_EQ(out.pixel(3, 1), 0xFF808080u);
}
