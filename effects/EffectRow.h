#pragma once
// One row of the effect catalogue: the effect's id, caption, the amount the slider opens at and
// whether the slider previews while dragged; viewfinder rows also carry their texture's blend mode.

#include <memory>
#include <optional>

#include "app/CatalogueRow.h"
#include "gfx/BlendMode.h"
#include "gfx/Bitmap.h"

namespace ZdImage {

struct EffectRow : CatalogueRow {
    double defAmount = 100;
    bool liveDragging = false;
    std::optional<gfx::BlendMode> blendMode;
    std::optional<double> opacity;
    // The row's thumbnail in the effect list, written by the thumbnail pass; null when the row is built.
    gfx::SharedBitmap bmp;
};

using EffectRowPtr = std::shared_ptr<EffectRow>;

} // namespace ZdImage
