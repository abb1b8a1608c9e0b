#pragma once
// The desktop's photo library is the Pictures folder: it can be browsed (a file dialog opens
// on it), and a picture added to it becomes a new JPEG file there.
//   ZANDREL_PICTURES = the folder to use instead of the user's Pictures folder

#include "platform/PhotoLibrary.h"

namespace platform {

class DesktopPhotoLibraryHost final : public PhotoLibraryHost {
public:
    // The folder pictures are added to.
    static QString folder();

    bool supportsBrowseForImage() const override { return true; }
    bool supportsAddBitmapData() const override { return true; }
    std::unique_ptr<PhotoLibrary> create() override;
};

} // namespace platform
