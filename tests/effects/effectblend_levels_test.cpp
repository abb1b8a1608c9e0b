#include <gtest/gtest.h>

#include "effects/EffectBlend.h"
#include "gfx/Blend.h"

namespace {

// Every pair of levels once: the base holds the lower level by column, the result the upper
// level by row, with the channels apart so that a channel mixed up with another shows too.
struct LevelPairs {
    gfx::Bitmap base{256, 256, false}, result{256, 256, false};
    LevelPairs()
    {
        for (std::uint32_t u = 0; u < 256; ++u)
            for (std::uint32_t l = 0; l < 256; ++l) {
                base.setPixel(int(l), int(u), 0xFF000000u | l << 16 | (255 - l) << 8 | (l * 7 & 0xFF));
                result.setPixel(int(l), int(u), 0xFF000000u | u << 16 | (u * 3 & 0xFF) << 8 | (255 - u));
            }
    }
};

// What the graphics layer draws: white, the base, the result in normal blending at amount / 100.
gfx::Bitmap plainDraw(const gfx::Bitmap& base, const gfx::Bitmap& result, double amount)
{
    gfx::Bitmap out(result.width(), result.height(), false, 0xFFFFFFFF);
    gfx::blend(out, base, gfx::BlendMode::Normal, 1.0);
    gfx::blend(out, result, gfx::BlendMode::Normal, amount / 100.0);
    return out;
}

} // namespace

// The swipe's blend is the graphics layer's normal draw at amount / 100, level for level: for every
// pair of levels, at every whole amount of the slider and at amounts between them, over a base
// that is read directly, one drawn over white first, and into a picture kept from the last swipe.
TEST(EffectBlend, EveryPairOfLevelsAtEveryAmountAsTheGraphicsLayerDrawsIt)
{
    const LevelPairs p;
    gfx::Bitmap flaggedBase = p.base.clone(); // opaque pixels in a picture that says it has alpha
    flaggedBase.setTransparent(true);
    gfx::Bitmap kept;
    std::vector<double> amounts;
    for (int k = 0; k <= 100; ++k)
        amounts.push_back(k);
    for (double a : {0.5, 12.25, 27.3, 33.333, 50.5, 66.7, 99.9})
        amounts.push_back(a);
    for (double amount : amounts) {
        const gfx::Bitmap expected = plainDraw(p.base, p.result, amount);
        ASSERT_EQ(effectblend::amountOver(p.base, p.result, amount), expected) << "amount " << amount;
        ASSERT_EQ(effectblend::amountOver(flaggedBase, p.result, amount), expected) << "amount " << amount;
        effectblend::amountOver(kept, p.base, p.result, amount);
        ASSERT_EQ(kept, expected) << "amount " << amount << " into the kept picture";
    }
}
