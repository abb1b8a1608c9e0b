#include "imaging/DuoToneGrey.h"

#include "gfx/ColorMatrixFilter.h"

namespace ZdImage {

const std::array<double, 20>& duoToneGreyMatrix()
{
    static const std::array<double, 20> grey{0.3, 0.6, 0.1, 0, 0, //
                                             0.3, 0.6, 0.1, 0, 0, //
                                             0.3, 0.6, 0.1, 0, 0, //
                                             0,   0,   0,   1, 0};
    return grey;
}

void duoToneGreys(const std::uint32_t* pixels, int n, std::uint8_t* greys)
{
    // The filter's own levels, so that no sum on a half level rounds otherwise than in the
    // picture the tint is drawn from.
    gfx::colorMatrixRedLevels(pixels, greys, std::size_t(n), duoToneGreyMatrix());
}

} // namespace ZdImage
