#pragma once
// One running-sum pass of a box down a column of cells: the arithmetic of the box blur.

#include <cstddef>
#include <cstdint>

namespace gfx {

// The box of size s as n whole samples on each side of the centre plus one end sample of weight f
// on each side beyond them: (2n + 1) + 2f = s. Inactive for a size of 1 or less (or NaN).
struct Box {
    int n = 0;
    double f = 0;
    double size = 1;
    bool active = false;
};
Box boxOf(double s);

// A box made ready to run: the weights in the form the pass computes with. A whole size up to
// 128 is computed exactly in 16-bit whole numbers, floor((2 S + e E + s) / 2 s) with S the sum of
// the whole samples, E the two end samples and e = 1 for an even size; any other size in single
// precision, S / s + E f / s.
class BoxPass {
public:
    // The widest cell a pass takes.
    static constexpr int kMaxLanes = 4096;

    explicit BoxPass(const Box& box);

    // One pass down `count` cells of `lanes` bytes each, cell k at src + k srcStride, into the
    // cells of dst (which must not overlap src); lanes is at most kMaxLanes. Every byte lane is
    // averaged on its own. Cells before the first and after the last are `outside` (one cell of
    // lanes bytes) or, when it is null, repeat the end cells.
    void run(const std::uint8_t* src, std::ptrdiff_t srcStride, std::uint8_t* dst, std::ptrdiff_t dstStride, int count,
             int lanes, const std::uint8_t* outside) const;

    // The same pass through the plain loop over the lanes, without the vector kernels: the
    // reference they are checked against.
    void runPlain(const std::uint8_t* src, std::ptrdiff_t srcStride, std::uint8_t* dst, std::ptrdiff_t dstStride,
                  int count, int lanes, const std::uint8_t* outside) const;

    bool exact() const { return exact_; }

private:
    Box box_;
    bool exact_ = false;
    std::uint16_t magic_ = 0; // floor(N / 2s) = (N * magic_ >> 16) >> shift_ for every N the pass meets
    int shift_ = 0;
    float wFull_ = 1, wEnd_ = 0;
};

} // namespace gfx
