#pragma once
// A gradient's colour as a step function of the position t, so that a fill looks the colour of
// each pixel up instead of interpolating it.

#include <cstdint>
#include <vector>

#include "gfx/Gradient.h"

namespace gfx {

// Between two stop ratios every channel of gradientColor() moves one way only (each step of its
// arithmetic keeps order), so a span whose two ends agree is one colour throughout; splitting the
// spans that differ down to neighbouring doubles finds every t where the colour changes. The
// result is exactly gradientColor(stops, t held to 0..1) for every t, NaN counting as 0.
class GradientSteps {
public:
    explicit GradientSteps(const std::vector<GradientStop>& stops);

    // Interval i covers start(i) <= t < start(i + 1); the first reaches down to -inf, the last up
    // to +inf.
    int count() const { return int(colours_.size()); }
    double start(int i) const { return starts_[std::size_t(i)]; }
    double end(int i) const { return starts_[std::size_t(i) + 1]; }
    std::uint32_t colour(int i) const { return colours_[std::size_t(i)]; }

    // The interval holding t (held to 0..1, NaN as 0), searched from `hint` (the interval of a
    // nearby t) either way.
    int find(double t, int hint) const;

    // Writes the colours of n positions t_i, ORed with `force`: for a linear gradient
    // t_i = across_i + down, for a radial one t_i = 2 sqrt(across_i + down), each held to 0..1.
    void paint(const double* across, double down, bool radial, int n, std::uint32_t force, std::uint32_t* out) const;

private:
    std::uint32_t colourOf(double t) const;
    void paintPortable(const double* across, double down, bool radial, int n, std::uint32_t force,
                       std::uint32_t* out) const;
    void paintAvx2(const double* across, double down, bool radial, int n, std::uint32_t force,
                   std::uint32_t* out) const;

    // t x kCells is exact, so cell c holds exactly the t with c <= t x kCells < c + 1.
    static constexpr int kCellBits = 16;
    static constexpr double kCells = double(1 << kCellBits);

    // The colour of each cell, or `mixed_` (a value no interval has) where another interval begins
    // inside it; and the interval at each cell's start, where a search for those begins.
    std::vector<std::uint32_t> cellColours_;
    std::vector<std::int32_t> cellStarts_;
    std::uint32_t mixed_ = 0;
    std::vector<double> starts_;          // count() + 1 entries, -inf first and +inf last
    std::vector<std::uint32_t> colours_;
};

} // namespace gfx
