#pragma once
// A 5 x 5 colour matrix (row-major; rows are the outputs R, G, B, A and the constant
// row, columns the inputs R, G, B, A and 1) built by multiplying simple adjustments into
// the identity. The first 20 values feed the graphics layer's colour-matrix filter.
//
// Each adjustment is multiplied in on the right (M := M x P), so the adjustment
// added last acts on the pixel first.

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace ZdImage {

class ColorMatrix {
public:
    static constexpr double lumR = 0.212671;
    static constexpr double lumG = 0.71516;
    static constexpr double lumB = 0.072169;
    static constexpr int LENGTH = 25;
    static const std::array<double, 101> DELTA_INDEX;
    static const std::array<double, LENGTH> IDENTITY_MATRIX;

    // The identity.
    ColorMatrix();
    // `matrix` normalised: fewer than 25 values are completed from the identity,
    // more than 25 are cut to the first 25.
    explicit ColorMatrix(std::span<const double> matrix);
    ColorMatrix(std::initializer_list<double> matrix);

    void reset();

    // Hue, then contrast, then brightness, then saturation multiplied in; a pixel
    // therefore goes through saturation first and hue last.
    void adjustColor(double brightness, double contrast, double saturation, double hue);
    void adjustBrightness(double v);  // -100..100, an offset in levels
    void adjustContrast(double v);    // -100..100
    void adjustSaturation(double v);  // -100..100; s from 0 to 4
    void adjustHue(double v);         // -180..180 degrees
    void adjustExposure(double v);    // -1..1, an offset of 255 v
    void adjustTemperature(double v); // -50..50: +v on red, -v on blue
    // `colour` is 0xRRGGBB; an amount of -1 counts as 1, others are used as given.
    void adjustTint(std::uint32_t colour, double amount);

    void concat(std::span<const double> matrix);
    void concat(const ColorMatrix& matrix) { concat(std::span<const double>(matrix.values_)); }

    ColorMatrix clone() const { return *this; }
    std::string toString() const;
    // The rows R, G, B and A: what a colour-matrix filter takes.
    std::array<double, 20> toArray() const;

    double operator[](int i) const { return values_[std::size_t(i)]; }
    double& operator[](int i) { return values_[std::size_t(i)]; }
    const std::array<double, LENGTH>& values() const { return values_; }

private:
    static std::array<double, LENGTH> fixMatrix(std::span<const double> matrix);
    void multiplyMatrix(const std::array<double, LENGTH>& p);

    std::array<double, LENGTH> values_;
};

} // namespace ZdImage
