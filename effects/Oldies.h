#pragma once
// Old photos and vintage prints (presets 1 to 8): thresholds, duotones, curves and stretched
// paper textures. The thumbnail flag picks the textures' small variants.

#include "imaging/ImageObject.h"

namespace ZdImage {

class Oldies : public ImageObject {
public:
    explicit Oldies(const gfx::Bitmap& source, int preset = 1, bool isThumb = false);

    bool isThumb = false;

private:
    void preset_1(const gfx::Bitmap& source);
    void preset_2(const gfx::Bitmap& source);
    void preset_3(const gfx::Bitmap& source);
    void preset_4(const gfx::Bitmap& source);
    void preset_5(const gfx::Bitmap& source);
    void preset_6(const gfx::Bitmap& source);
    void preset_7(const gfx::Bitmap& source);
    void preset_8(const gfx::Bitmap& source);
    const char* texture(const char* full, const char* thumb) const { return isThumb ? thumb : full; }
};

} // namespace ZdImage
