#pragma once
// Viewfinder looks: a tone curve (and, for the first two, dark edges), then a viewfinder texture
// stretched over the photo in the row's blend mode.

#include <string_view>

#include "gfx/BlendMode.h"
#include "imaging/ImageObject.h"

namespace ZdImage {

class ViewFinder : public ImageObject {
public:
    explicit ViewFinder(const gfx::Bitmap& source, std::string_view preset = "viewFinder1",
                        gfx::BlendMode mode = gfx::BlendMode::Normal, double opacity = 1, bool isThumb = false);
};

} // namespace ZdImage
