#pragma once
// Geometric bitmap operations: fitting into a box, stretching, square, centre and ratio crops,
// scaling by factors, quarter turns and the small square thumbnails of the lists.
// Every operation leaves its source untouched and returns a new bitmap owned by the caller.
// Computed sizes are held to at least one pixel, so a very flat photo fitted into a box stays
// one pixel high instead of failing; a size beyond the bitmap limits fails with gfx::BitmapError,
// as does an empty source.

#include <cstdint>
#include <string>

#include "gfx/Bitmap.h"

namespace ZdImage {

class ImageUtils {
public:
    ImageUtils() = delete;

    // The offset value that stands for "no offset given".
    static constexpr double kNoOffset = -255;

    // One mode runs, the first whose flag is set: stretch, square crop, centre crop, else fit.
    // `border`, `borderWidth` and `turn` are kept for their callers' argument lists; no caller
    // sets the border or a turn, and with those values they change nothing.
    static gfx::Bitmap matrixResizeImage(const gfx::Bitmap& source, double targetWidth, double targetHeight,
                                         bool stretch = false, bool squareCrop = false, bool border = false,
                                         double borderWidth = 45, double cropOffset = kNoOffset,
                                         bool centerCrop = false, bool transparent = true,
                                         std::uint32_t fill = 0xFFFFFF, const std::string& turn = {});

    // The largest band of `ratio` (width over height for landscape and square sources, height
    // over width for portrait ones), placed by `offset` (pixels, or a fraction of the height for
    // portrait sources).
    static gfx::Bitmap aspectRatioCrop(const gfx::Bitmap& source, double ratio = 1.25, double offset = kNoOffset);

    static gfx::Bitmap ResizeToScaleFactor(const gfx::Bitmap& source, double horizontalFactor, double verticalFactor);

    // A quarter turn: "r" clockwise, any other direction counter-clockwise.
    static gfx::Bitmap rotateImage(const gfx::Bitmap& source, bool transparent = false,
                                   std::uint32_t fill = 0xFFFFFF, const std::string& direction = "r");

    // An opaque thumbnail of thumbWidth x thumbHeight (each rounded): the centre patch of a copy
    // halved where the source is more than twice the thumbnail, or that copy stretched when it is
    // smaller than the thumbnail.
    static gfx::Bitmap generateThumb(const gfx::Bitmap& source, double thumbWidth = 0, double thumbHeight = 0);

    // The whole sizes the operations use, held to 1 .. a little beyond the side limit (so an
    // absurd size still fails in the bitmap layer with a clear error instead of overflowing).
    static int roundedSize(double v);
    static int truncatedSize(double v);

private:
    static gfx::Bitmap stretchTo(const gfx::Bitmap& s, double tw, double th, bool transparent, std::uint32_t fill);
    static gfx::Bitmap squareCropOf(const gfx::Bitmap& s, double offset, bool transparent, std::uint32_t fill);
    static gfx::Bitmap centreCropOf(const gfx::Bitmap& s, double tw, double th, bool transparent, std::uint32_t fill);
    static gfx::Bitmap fitInto(const gfx::Bitmap& s, double tw, double th, bool transparent, std::uint32_t fill);
};

} // namespace ZdImage
