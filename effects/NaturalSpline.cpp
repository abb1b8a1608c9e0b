/*
 * Solves for the second derivative at each control point once, in the constructor, so that a later
 * evaluation needs only a binary search and one cubic.
 */
#include "effects/NaturalSpline.h"

#include <algorithm>
#include <stdexcept>

namespace ZdImage {

NaturalSpline::NaturalSpline(std::vector<std::pair<double, double>> points)
{
    if (points.size() < 2)
        throw std::invalid_argument("NaturalSpline: at least two points are needed");
    for (const auto& [x, y] : points) {
        xs_.push_back(x);
        ys_.push_back(y);
    }
    const std::size_t n = xs_.size();
    // Both ends keep this zero; with two points all are zero and the curve is a straight line.
    second_.assign(n, 0.0);
    if (n < 3)
        return;
    // Tridiagonal system for the inner second derivatives (Thomas algorithm).
    std::vector<double> diag(n, 0.0), upper(n, 0.0), rhs(n, 0.0);
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const double h0 = xs_[i] - xs_[i - 1], h1 = xs_[i + 1] - xs_[i];
        const double lower = h0 / 6;
        diag[i] = (h0 + h1) / 3;
        upper[i] = h1 / 6;
        rhs[i] = (ys_[i + 1] - ys_[i]) / h1 - (ys_[i] - ys_[i - 1]) / h0;
        // The first inner point has no term to eliminate, because its left neighbour's second
        // derivative is zero.
        if (i > 1) {
            const double m = lower / diag[i - 1];
            diag[i] -= m * upper[i - 1];
            rhs[i] -= m * rhs[i - 1];
        }
    }
    // Back substitution needs the right neighbour solved first. At least three points remain here,
    // so n - 2 is 1 or more.
    for (std::size_t i = n - 2; i >= 1; --i)
        second_[i] = (rhs[i] - upper[i] * second_[i + 1]) / diag[i];
}

double NaturalSpline::operator()(double x) const
{
    const std::size_t n = xs_.size();
    std::size_t k = std::size_t(std::upper_bound(xs_.begin(), xs_.end(), x) - xs_.begin());
    // An x outside the points uses the nearest end segment, extending its cubic.
    k = std::clamp<std::size_t>(k, 1, n - 1);
    const double x0 = xs_[k - 1], x1 = xs_[k];
    const double h = x1 - x0;
    const double a = (x1 - x) / h, b = (x - x0) / h;
    // For points (0,0), (1,1), (2,0) the middle second derivative is -3, so x = 0.5 gives 0.5 +
    // 0.1875 = 0.6875.
    return a * ys_[k - 1] + b * ys_[k] + ((a * a * a - a) * second_[k - 1] + (b * b * b - b) * second_[k]) * h * h / 6;
}

} // namespace ZdImage
