#pragma once
// Silver prints: a sigmoid-toned sepia (preset 1) or a cold duotone under a dark gradient (preset 2).


#include "imaging/ImageObject.h"

namespace ZdImage {

class Silver : public ImageObject {
public:
    explicit Silver(const gfx::Bitmap& source, int preset = 1);
};

} // namespace ZdImage
