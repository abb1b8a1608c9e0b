#pragma once
// The shape of every picture operation and effect class: the constructor computes one new
// bitmap, the picture, from its arguments; the caller takes it (takeBitmapData) and owns it.

#include <utility>

#include "gfx/Bitmap.h"

namespace ZdImage {

class ImageObject {
public:
    ImageObject() = default;
    ImageObject(ImageObject&&) noexcept = default;
    ImageObject& operator=(ImageObject&&) noexcept = default;
    virtual ~ImageObject() = default;

    const gfx::Bitmap& bitmapData() const { return bitmapData_; }
    gfx::Bitmap takeBitmapData() { return std::move(bitmapData_); }

protected:
    gfx::Bitmap bitmapData_;
};

} // namespace ZdImage
