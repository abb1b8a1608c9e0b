#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "gfx/BoxPass.h"

using namespace gfx;

// The vector kernels of a pass (whole sizes in 16-bit integers, other sizes in single precision)
// against the plain loop over the lanes, byte for byte: sizes on both roads, with as many whole
// samples as 16-bit sums hold and more; lane counts the kernels take and ones they leave to the
// loop; runs shorter than the box; edges repeating or a level beyond them; random levels and
// stretches of 255 that reach the top sums and the cap.
TEST(BoxPass, VectorKernelsGiveTheBytesOfThePlainLoop)
{
    const double sizes[] = {2.5, 3, 4, 7.3, 16, 85.333333333, 128, 129.5, 200, 256.9, 258.5, 260.7};
    const int laneCounts[] = {32, 64, 96, 256, 37};
    const int counts[] = {1, 3, 700};
    std::uint32_t seed = 2024;
    auto next = [&] {
        seed = seed * 1664525u + 1013904223u;
        return std::uint8_t(seed >> 24);
    };
    for (double size : sizes)
        for (int lanes : laneCounts)
            for (int count : counts) {
                std::vector<std::uint8_t> src(std::size_t(count) * std::size_t(lanes));
                for (std::size_t i = 0; i < src.size(); ++i)
                    src[i] = (i / std::size_t(lanes)) % 300 < 150 ? 255 : next();
                std::vector<std::uint8_t> outside(static_cast<std::size_t>(lanes));
                for (std::uint8_t& v : outside)
                    v = next();
                const BoxPass pass(boxOf(size));
                for (const std::uint8_t* beyond : {static_cast<const std::uint8_t*>(nullptr), std::as_const(outside).data()}) {
                    std::vector<std::uint8_t> got(src.size(), 1), want(src.size(), 2);
                    pass.run(src.data(), lanes, got.data(), lanes, count, lanes, beyond);
                    pass.runPlain(src.data(), lanes, want.data(), lanes, count, lanes, beyond);
                    ASSERT_EQ(got, want) << "size " << size << ", " << lanes << " lanes, " << count << " cells"
                                         << (beyond ? ", a level beyond the edge" : "");
                }
            }
}
