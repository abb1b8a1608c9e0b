#pragma once
// The natural cubic spline through control points (second derivative 0 at both
// ends), the shape of every drawn tone curve.

#include <utility>
#include <vector>

namespace ZdImage {

class NaturalSpline {
public:
    // Points sorted by input, at least two, inputs distinct.
    explicit NaturalSpline(std::vector<std::pair<double, double>> points);
    double operator()(double x) const;

private:
    std::vector<double> xs_, ys_, second_;
};

} // namespace ZdImage
