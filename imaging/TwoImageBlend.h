#pragma once
// Two layers composited onto a new opaque white bitmap: the bottom in its own mode and
// opacity, then the top in the given blend mode (or its own when none is given).

#include <optional>

#include "gfx/BlendMode.h"
#include "gfx/Layer.h"
#include "imaging/ImageObject.h"

namespace ZdImage {

class TwoImageBlend : public ImageObject {
public:
    // A given mode is set on `top` and stays there. Parts of the layers outside
    // width x height are cut off; uncovered parts stay white. The layers' bitmaps stay the caller's.
    TwoImageBlend(const gfx::Layer& bottom, gfx::Layer& top, int width, int height,
                  std::optional<gfx::BlendMode> mode = std::nullopt);
};

} // namespace ZdImage
