#pragma once
// The native pickers of the application: the Android photo library (`Save`), the
// Android camera (`VeskGallery`) and the iPad picker and camera (the iOS settings
// extension). Each bridge lives in its field of the application object; whoever finds
// the field empty fills it, and the end of a pick disposes of it and empties the field.

#include <QMetaObject>

#include "import/UploadBridges.h"

class ZandrelPad;

class AppUploadBridges final : public UploadBridges {
public:
    explicit AppUploadBridges(ZandrelPad& app);
    ~AppUploadBridges() override;

    bool browseForImage(StatusHandler onStatus) override;
    bool openCamera(StatusHandler onStatus) override;
    void releaseAndroid() override;
    bool displayIos(bool camera, std::optional<QRectF> anchor, QSize maxSize, IosCallback callback) override;
    void releaseIos() override;

private:
    ZandrelPad& app_;
    QMetaObject::Connection pickerListener_;
    QMetaObject::Connection cameraListener_;
};
