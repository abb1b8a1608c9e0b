#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "effects/TiltShiftMask.h"

using namespace ZdImage;

// The vector mix against the pixel-by-pixel one, byte for byte: ovals moved, small, empty, wider
// than the picture or of no size; rows through the middle, the bands and beyond; spans that
// start and end off the groups of eight; random sharp and blurred colours, which reach every
// difference of levels.
TEST(TiltShiftMask, VectorMixGivesTheBytesOfThePlainMix)
{
    const TiltShiftOptions options[] = {{128, 4, 0, 0}, {60, 2, 50, -30}, {200, 1, -100, 100}, {230, 1, 0, 0},
                                        {-10, 1, 0, 0}, {0, 1, 0, 0},     {-25, 1, 0, 0}};
    const std::pair<int, int> sizes[] = {{2560, 1920}, {301, 37}, {9, 200}, {1, 1}};
    std::uint32_t seed = 99;
    auto next = [&] {
        seed = seed * 1664525u + 1013904223u;
        return seed;
    };
    for (const auto& o : options)
        for (auto [w, h] : sizes) {
            const TiltShiftMask mask(o, w, h);
            std::vector<std::uint32_t> sharp(static_cast<std::size_t>(w)), blurred(sharp.size());
            for (int y : {0, h / 5, h / 3, h / 2, h - 1}) {
                for (std::size_t i = 0; i < sharp.size(); ++i) {
                    sharp[i] = next() | 0xFF000000u;
                    blurred[i] = next() | 0xFF000000u;
                }
                const double v = mask.v(y);
                for (auto [from, to] : {std::pair{0, w}, std::pair{w / 3 + 1, w - w / 7}, std::pair{3, 4}}) {
                    if (to > w || from > to)
                        continue;
                    std::vector<std::uint32_t> got = blurred, want = blurred;
                    mixTiltShiftSpan(mask, v, sharp.data(), got.data(), from, to);
                    mixTiltShiftSpanPlain(mask, v, sharp.data(), want.data(), from, to);
                    ASSERT_EQ(got, want) << "size " << o.size << " slides " << o.slide_horizontal << ","
                                         << o.slide_vertical << " on " << w << "x" << h << " row " << y << " from "
                                         << from << " to " << to;
                }
            }
        }
}
