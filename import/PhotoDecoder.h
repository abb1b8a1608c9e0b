#pragma once
// The platform decoder of imported photos: JPEG, PNG and GIF through Qt's image reader.
// A JPEG that will be reduced into the output size is decoded at that reduced size, which
// the reader reaches by scaling inside the decoder, far faster than a full decode.

#include <optional>

#include <QByteArray>
#include <QImage>
#include <QSize>

#include "import/PhotoTail.h"

namespace photodecoder {

struct Decoded {
    QImage picture; // possibly reduced
    QSize stored;   // the size the file holds
};

// Pictures larger than this are refused before they are decoded, whatever reduction the
// decoder could apply.
constexpr qint64 kMaxStoredPixels = qint64(16384) * 16384;

// None for anything else than a readable JPEG, PNG or GIF, and for a picture beyond the
// pixel caps (the stored size above, the decoded one within the bitmap limits).
std::optional<Decoded> decode(const QByteArray& bytes, phototail::Turn turn, QSize limit);

} // namespace photodecoder
