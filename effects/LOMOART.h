#pragma once
// The lomo look: red and green curves with strong dark edges. The picture does not depend on the
// thumbnail flag, which is only kept.

#include "imaging/ImageObject.h"

namespace ZdImage {

class LOMOART : public ImageObject {
public:
    explicit LOMOART(const gfx::Bitmap& source, int preset = 1, bool isThumb = false);

    bool isThumb = false;

private:
    void preset_1(const gfx::Bitmap& source);
};

} // namespace ZdImage
