/*
 * Collects colour adjustments into one matrix held in values_. An adjust method turns its argument
 * into a small matrix, and multiplyMatrix folds that into values_, so effects pile up until
 * reset() and the order of the calls changes the result. Brightness, exposure and temperature fill
 * only the offset column, while contrast, saturation, hue and tint rewrite the R, G and B rows.
 * The alpha and constant rows of these small matrices stay those of the identity, which keeps the
 * running product affine.
 */
#include "imaging/ColorMatrix.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace ZdImage {

// What a positive contrast adds to the slope of 1, by whole step. Contrast 100 reads the last
// entry, so the table needs 101 values.
const std::array<double, 101> ColorMatrix::DELTA_INDEX = {
    0,    0.01, 0.02, 0.04, 0.05, 0.06, 0.07, 0.08, 0.1,  0.11, //
    0.12, 0.14, 0.15, 0.16, 0.17, 0.18, 0.2,  0.21, 0.22, 0.24, //
    0.25, 0.27, 0.28, 0.3,  0.32, 0.34, 0.36, 0.38, 0.4,  0.42, //
    0.44, 0.46, 0.48, 0.5,  0.53, 0.56, 0.59, 0.62, 0.65, 0.68, //
    0.71, 0.74, 0.77, 0.8,  0.83, 0.86, 0.89, 0.92, 0.95, 0.98, //
    1,    1.06, 1.12, 1.18, 1.24, 1.3,  1.36, 1.42, 1.48, 1.54, //
    1.6,  1.66, 1.72, 1.78, 1.84, 1.9,  1.96, 2,    2.12, 2.25, //
    2.37, 2.5,  2.62, 2.75, 2.87, 3,    3.2,  3.4,  3.6,  3.8,  //
    4,    4.3,  4.7,  4.9,  5,    5.5,  6,    6.5,  6.8,  7,    //
    7.3,  7.5,  7.8,  8,    8.4,  8.7,  9,    9.4,  9.6,  9.8,  //
    10,
};

const std::array<double, ColorMatrix::LENGTH> ColorMatrix::IDENTITY_MATRIX = {
    1, 0, 0, 0, 0, //
    0, 1, 0, 0, 0, //
    0, 0, 1, 0, 0, //
    0, 0, 0, 1, 0, //
    0, 0, 0, 0, 1,
};

namespace {

using Matrix = std::array<double, ColorMatrix::LENGTH>;

// An infinite value becomes the limit, but NaN passes through std::clamp unchanged, which is why
// callers test for it separately.
double cleanValue(double v, double limit) { return std::clamp(v, -limit, limit); }

// The identity with the given R, G and B rows (alpha and constant rows untouched).
Matrix withColourRows(const std::array<double, 15>& rows)
{
    Matrix m = ColorMatrix::IDENTITY_MATRIX;
    std::copy(rows.begin(), rows.end(), m.begin());
    return m;
}

// The identity with offsets in the R, G and B rows.
Matrix offsets(double r, double g, double b)
{
    Matrix m = ColorMatrix::IDENTITY_MATRIX;
    m[4] = r;
    m[9] = g;
    m[14] = b;
    return m;
}

} // namespace

ColorMatrix::ColorMatrix() : values_(IDENTITY_MATRIX) {}

ColorMatrix::ColorMatrix(std::span<const double> matrix) : values_(fixMatrix(matrix)) {}

ColorMatrix::ColorMatrix(std::initializer_list<double> matrix)
    : values_(fixMatrix(std::span<const double>(matrix.begin(), matrix.size())))
{
}

std::array<double, ColorMatrix::LENGTH> ColorMatrix::fixMatrix(std::span<const double> matrix)
{
    // Starting from the identity lets a 20-value filter matrix, such as toArray() gives, regain
    // its constant row 0 0 0 0 1.
    Matrix m = IDENTITY_MATRIX;
    std::copy_n(matrix.begin(), std::min<std::size_t>(matrix.size(), LENGTH), m.begin());
    return m;
}

void ColorMatrix::reset() { values_ = IDENTITY_MATRIX; }

void ColorMatrix::multiplyMatrix(const Matrix& p)
{
    for (int i = 0; i < 5; ++i) {
        double row[5];
        // The old row is saved because values_ is overwritten in place while the later columns
        // still need it. Nothing saves p likewise, so p must not be values_ itself; concat()
        // passes a fresh copy, so a matrix can be concatenated with itself.
        std::copy_n(values_.begin() + i * 5, 5, row);
        for (int j = 0; j < 5; ++j) {
            double sum = 0;
            for (int k = 0; k < 5; ++k)
                sum += row[k] * p[std::size_t(k * 5 + j)];
            values_[std::size_t(i * 5 + j)] = sum;
        }
    }
}

void ColorMatrix::concat(std::span<const double> matrix) { multiplyMatrix(fixMatrix(matrix)); }

void ColorMatrix::adjustColor(double brightness, double contrast, double saturation, double hue)
{
    // The order matters: contrast 50 gives slope 2 and offset -63.5, and brightness 10 multiplied
    // in after it is scaled by that slope, so the red offset ends at 2 * 10 - 63.5 = -43.5.
    adjustHue(hue);
    adjustContrast(contrast);
    adjustBrightness(brightness);
    adjustSaturation(saturation);
}

void ColorMatrix::adjustBrightness(double v)
{
    v = cleanValue(v, 100);
    if (v == 0 || std::isnan(v))
        return;
    multiplyMatrix(offsets(v, v, v));
}

void ColorMatrix::adjustContrast(double v)
{
    v = cleanValue(v, 100);
    if (v == 0 || std::isnan(v))
        return;
    double x;
    if (v < 0) {
        // Falls in a straight line from 127 at 0 to 0 at -100, where the slope is 0 and every
        // colour becomes level 63.5.
        x = 127 + v / 100 * 127;
    } else {
        const double n = std::floor(v);
        const double t = v - n;
        const auto i = std::size_t(n);
        // A fraction mixes two neighbouring entries: 50.5 gives 1 * 0.5 + 1.06 * 0.5 = 1.03. The
        // test on t also keeps contrast 100 from reading entry 101, past the end.
        const double d = t == 0 ? DELTA_INDEX[i] : DELTA_INDEX[i] * (1 - t) + DELTA_INDEX[i + 1] * t;
        x = 127 * d + 127;
    }
    const double f = x / 127;
    // This offset leaves level 63.5 where it was. For contrast 50, x is 254, f is 2 and o is
    // -63.5, so 2 * 63.5 - 63.5 = 63.5.
    const double o = 0.5 * (127 - x);
    multiplyMatrix(withColourRows({f, 0, 0, 0, o, 0, f, 0, 0, o, 0, 0, f, 0, o}));
}

void ColorMatrix::adjustSaturation(double v)
{
    v = cleanValue(v, 100);
    if (v == 0 || std::isnan(v))
        return;
    // The two sides have different slopes: -50 gives 0.5 and 50 gives 2.5.
    const double s = v > 0 ? 1 + 3 * v / 100 : 1 + v / 100;
    // The three weights add up to 1, so a row sums to (1 - s) + s = 1 and greys keep their level.
    // At s = 0 the three rows are equal and the picture turns grey.
    const double wr = 0.3086 * (1 - s), wg = 0.6094 * (1 - s), wb = 0.082 * (1 - s);
    multiplyMatrix(withColourRows({wr + s, wg, wb, 0, 0, wr, wg + s, wb, 0, 0, wr, wg, wb + s, 0, 0}));
}

void ColorMatrix::adjustHue(double v)
{
    v = cleanValue(v, 180);
    if (v == 0 || std::isnan(v))
        return;
    // In the rows below the constants sum to 1 and the cosine and sine factors to 0, so greys
    // survive any angle.
    const double t = v / 180 * std::numbers::pi;
    const double c = std::cos(t), s = std::sin(t);
    multiplyMatrix(withColourRows({
        0.213 + 0.787 * c - 0.213 * s, 0.715 - 0.715 * c - 0.715 * s, 0.072 - 0.072 * c + 0.928 * s, 0, 0,
        0.213 - 0.213 * c + 0.143 * s, 0.715 + 0.285 * c + 0.140 * s, 0.072 - 0.072 * c - 0.283 * s, 0, 0,
        0.213 - 0.213 * c - 0.787 * s, 0.715 - 0.715 * c + 0.715 * s, 0.072 + 0.928 * c + 0.072 * s, 0, 0,
    }));
}

// Exposure and temperature apply at 0 too (the identity); a NaN would poison every
// later value, so it is ignored like the NaN of the other adjustments.
void ColorMatrix::adjustExposure(double v)
{
    if (std::isnan(v))
        return;
    v = cleanValue(v, 1);
    multiplyMatrix(offsets(255 * v, 255 * v, 255 * v));
}

void ColorMatrix::adjustTemperature(double v)
{
    if (std::isnan(v))
        return;
    v = cleanValue(v, 50);
    multiplyMatrix(offsets(v, 0, -v));
}

void ColorMatrix::adjustTint(std::uint32_t colour, double amount)
{
    if (std::isnan(amount))
        return;
    if (amount == -1)
        amount = 1;
    const double r = ((colour >> 16) & 0xFF) / 255.0 * amount;
    const double g = ((colour >> 8) & 0xFF) / 255.0 * amount;
    const double b = (colour & 0xFF) / 255.0 * amount;
    // The share of the original colour that is kept. Since the luminance weights sum to 1, amount
    // 1 turns white into the tint colour itself, and amount 0 gives the identity.
    const double q = 1 - amount;
    multiplyMatrix(withColourRows({
        q + r * lumR, r * lumG, r * lumB, 0, 0,
        g * lumR, q + g * lumG, g * lumB, 0, 0,
        b * lumR, b * lumG, q + b * lumB, 0, 0,
    }));
}

std::string ColorMatrix::toString() const
{
    std::string out = "ColorMatrix [ ";
    for (int i = 0; i < LENGTH; ++i) {
        if (i)
            out += " , ";
        char buf[32];
        // to_chars writes the shortest digits that read back as the same double and adds no
        // terminating zero, hence the append by range.
        const auto res = std::to_chars(buf, buf + sizeof buf, values_[std::size_t(i)]);
        out.append(buf, res.ptr);
    }
    return out + " ]";
}

std::array<double, 20> ColorMatrix::toArray() const
{
    std::array<double, 20> out;
    std::copy_n(values_.begin(), 20, out.begin());
    return out;
}

} // namespace ZdImage
