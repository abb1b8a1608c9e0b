#pragma once
// The bilinear of opaque pixels, whole rows at a time, in two steps with every product kept whole:
// across a source row first (each channel lane (256 - wx) x left + wx x right, at most 65280), then
// between two such rows ((256 - wy) x upper + wy x lower + 32768, shifted down by 16). The result
// is exactly the four-pixel weighted sum with whole weights adding up to 65536, rounded half up.

#include <cstdint>
#include <vector>

namespace gfx {

// Where a position falls between two neighbouring sample centres: their indices (the same one
// where an edge clamps them) and the weight of the second in 1/256 of a pixel.
struct Tap {
    int i0 = 0, i1 = 0;
    std::uint32_t w1 = 0;
};

// A run of column taps laid out for acrossRow(): each column reads two neighbouring source pixels
// from start on, weighted 256 - w and w. A clamped tap (both indices the same, whatever its
// weight gives 256 x that pixel) reads its pixel beside a neighbour of weight 0.
class ColumnTaps {
public:
    // taps[0 .. count - 1], for a source `sourceWidth` pixels wide.
    ColumnTaps(const Tap* taps, int count, int sourceWidth);

    int size() const { return int(start_.size()); }
    // 4 lanes per column: blue, green, red and alpha, as the bytes of a pixel lie.
    int lanes() const { return 4 * size(); }

private:
    friend void acrossRow(const std::uint32_t* source, const ColumnTaps& taps, std::uint16_t* lanes);

    std::vector<std::int32_t> start_;
    // Per column 256 - w four times, then w four times: the factors of the two pixels' channels.
    std::vector<std::uint16_t> factors_;
    // 1, or 0 for a source one pixel wide, whose only pixel is both neighbours.
    int next_ = 1;
};

// One source row taken across: taps.lanes() lanes.
void acrossRow(const std::uint32_t* source, const ColumnTaps& taps, std::uint16_t* lanes);

// Two rows of acrossRow() lanes mixed with the weight wy (0..256) of the lower: one byte per lane.
void betweenRows(const std::uint16_t* upper, const std::uint16_t* lower, std::uint32_t wy, int lanes,
                 std::uint8_t* out);

} // namespace gfx
