#pragma once
// The steps every imported photo goes through once decoded: turned upright by its EXIF
// orientation onto opaque white, fitted into the output size, and then given a display
// copy and a thumbnail.

#include <optional>

#include <QImage>
#include <QSize>

#include "gfx/Bitmap.h"

namespace phototail {

enum class Turn { None, Clockwise, CounterClockwise, Half };

// 6 and 8 turn a quarter, 3 a half; big-endian files give them times 65536. Every other
// value, the mirrored ones included, and a missing or non-finite one, turns nothing.
Turn turnFor(std::optional<double> orientation);

QSize uprightSize(QSize stored, Turn turn);

// The size of the working image: the upright size, or, when that exceeds the limit, the
// size a fit into the limit gives (the limit box is never turned).
QSize workingSize(QSize upright, QSize limit);

// The fit of `size` into the box whatever its size: the scale that makes one side meet the
// box, each side then truncated (at least 1).
QSize fitSize(QSize size, double boxWidth, double boxHeight);

// `picture` (ARGB32 or RGB32) turned and drawn onto a new opaque white bitmap.
gfx::Bitmap turnOntoWhite(const QImage& picture, Turn turn);

// Blends every pixel onto white and marks the bitmap opaque.
void flattenOntoWhite(gfx::Bitmap& bitmap);

// The working image of a decoded picture. `picture` may already have been decoded at a
// reduced size; `stored` is the size the file holds before any reduction. A picture that
// needs neither a turn nor a reduction is copied as it stands, transparency included;
// otherwise the result is opaque. Throws gfx::BitmapError when the picture has no pixels.
gfx::Bitmap workingImage(const QImage& picture, QSize stored, Turn turn, QSize limit);

// A copy that fits into the box: reduced onto opaque white when larger, else an exact copy.
gfx::Bitmap fittedCopy(const gfx::Bitmap& image, double boxWidth, double boxHeight);

} // namespace phototail
