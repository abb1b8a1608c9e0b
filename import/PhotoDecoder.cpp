/*
 * Turns encoded bytes into a picture after checking format and size from the header, so an
 * oversized file is refused before its pixels take memory. Only a JPEG may come out reduced; PNG
 * and GIF keep their stored size for the caller to fit.
 */
#include "import/PhotoDecoder.h"

#include <QBuffer>
#include <QImageReader>

#include "gfx/Bitmap.h"

namespace photodecoder {

std::optional<Decoded> decode(const QByteArray& bytes, phototail::Turn turn, QSize limit)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return std::nullopt;
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    // The importer turns the picture itself, by the orientation it read.
    reader.setAutoTransform(false);
    const QByteArray format = reader.format();
    // Bitmap files go to the importer's own decoder, which checks every size they hold.
    if (format != "jpeg" && format != "png" && format != "gif")
        return std::nullopt;

    const QSize stored = reader.size();
    if (!stored.isValid() || stored.isEmpty() || qint64(stored.width()) * stored.height() > kMaxStoredPixels)
        return std::nullopt;
    QSize decodeAt = stored;
    if (format == "jpeg") {
        const QSize upright = phototail::uprightSize(stored, turn);
        const QSize working = phototail::workingSize(upright, limit);
        if (working != upright) {
            // The limit applies to the upright picture, but the reader scales the unturned one, so
            // the size is turned back. Stored 4096x2048 with a clockwise turn and a 1024x1024
            // limit: upright 2048x4096, working 512x1024, decoded at 1024x512.
            decodeAt = phototail::uprightSize(working, turn);
            reader.setScaledSize(decodeAt);
        }
    }
    if (!gfx::Bitmap::validSize(decodeAt.width(), decodeAt.height()))
        return std::nullopt;

    QImage picture;
    if (!reader.read(&picture) || picture.isNull())
        return std::nullopt;
    // The earlier check rested on the header; this one measures the picture really produced.
    if (!gfx::Bitmap::validSize(picture.width(), picture.height()))
        return std::nullopt;
    return Decoded{std::move(picture), stored};
}

} // namespace photodecoder
