#pragma once
// The canvas's own pictures (palette, slider tracks, rotate and flip icons), drawn from
// the SVG sources embedded with the canvas at the size a screen needs.

#include <QImage>
#include <QString>

#include "gfx/Bitmap.h"

namespace canvaspictures {

// The picture `name` ("slideEdit", "rotateIcon", ...) rendered at `size`; a "Ret" suffix
// names the same source, which the caller renders at the doubled size.
QImage render(const QString& name, QSize size);

// The colour palette `hue_color_palette`: 512 x 256, or 1024 x 512 in its high-density version.
gfx::Bitmap palette(bool highDensity);

} // namespace canvaspictures
