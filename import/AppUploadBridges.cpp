/*
 * Connects image picking and the camera to the platform objects held in the app's fields, creating
 * each on first use. Android answers arrive through a status signal with one listener per source,
 * iOS answers through a callback. The release methods empty the fields, so a later request creates
 * or fetches the object again.
 */
#include "import/AppUploadBridges.h"

#include "app/ZandrelPad.h"
#include "import/IOSApplicationSettings.h"
#include "import/Save.h"
#include "import/VeskGallery.h"

namespace {

// Turns a pick result into one the receiver owns: a path is copied, a bitmap cloned so that it no
// longer depends on the shared one, and anything else, including a null bitmap pointer, becomes
// the empty state.
UploadBridges::IosResult ownCopy(const IOSApplicationSettings::PickResult& result)
{
    if (const QString* path = std::get_if<QString>(&result))
        return *path;
    if (const gfx::SharedBitmap* picture = std::get_if<gfx::SharedBitmap>(&result); picture && *picture)
        return (*picture)->clone();
    return std::monostate();
}

} // namespace

AppUploadBridges::AppUploadBridges(ZandrelPad& app)
    : app_(app)
{
}

AppUploadBridges::~AppUploadBridges()
{
    // The app's fields can keep the senders alive longer than this object, so the handlers must be
    // cut off here.
    QObject::disconnect(pickerListener_);
    QObject::disconnect(cameraListener_);
}

bool AppUploadBridges::browseForImage(StatusHandler onStatus)
{
    if (!app_.androidnative)
        app_.androidnative = Save::create(app_.services());
    // Drops the listener of an earlier request; otherwise both handlers would receive the next
    // status.
    QObject::disconnect(pickerListener_);
    pickerListener_ = QObject::connect(app_.androidnative.get(), &Save::status, std::move(onStatus));
    return app_.androidnative->browseForImage(false);
}

bool AppUploadBridges::openCamera(StatusHandler onStatus)
{
    if (!app_.androidVskCustomGallery)
        app_.androidVskCustomGallery = VeskGallery::getInstance(app_.services());
    // Without its extension, or when it fails to open, the camera would never answer.
    if (!app_.androidVskCustomGallery->hasContext())
        return false;
    QObject::disconnect(cameraListener_);
    cameraListener_ = QObject::connect(app_.androidVskCustomGallery.get(), &VeskGallery::status, std::move(onStatus));
    return app_.androidVskCustomGallery->openCamera();
}

void AppUploadBridges::releaseAndroid()
{
    QObject::disconnect(pickerListener_);
    QObject::disconnect(cameraListener_);
    // The field is emptied before dispose() runs, so code reached during disposal finds no
    // half-released object there; the local pointer keeps it alive until the block ends.
    if (const std::shared_ptr<Save> picker = std::move(app_.androidnative)) {
        app_.androidnative.reset();
        releaseIgnoringErrors([&] { picker->dispose(); });
    }
    if (const std::shared_ptr<VeskGallery> gallery = std::move(app_.androidVskCustomGallery)) {
        app_.androidVskCustomGallery.reset();
        releaseIgnoringErrors([&] {
            gallery->closeGallery();
            gallery->dispose();
        });
    }
}

bool AppUploadBridges::displayIos(bool camera, std::optional<QRectF> anchor, QSize maxSize, IosCallback callback)
{
    if (!app_.iossettingsnative)
        app_.iossettingsnative = IOSApplicationSettings::getInstance(app_.services());
    // Held here: answering a picker still open may release the field's instance.
    const std::shared_ptr<IOSApplicationSettings> ios = app_.iossettingsnative;
    if (!ios->hasContext())
        return false;
    // The wrapper owns the callback and copies the result before passing it on.
    auto answer = [callback = std::move(callback)](const QString& text, const IOSApplicationSettings::PickResult& result) {
        callback(text, ownCopy(result));
    };
    if (camera)
        ios->displayCamera(std::move(answer), maxSize.width(), maxSize.height());
    else
        ios->displayImagePicker(std::move(answer), anchor.value_or(QRectF()), maxSize.width(), maxSize.height());
    // True means only that the request was handed over; the outcome comes through the callback.
    // False means the callback was not passed on.
    return true;
}

void AppUploadBridges::releaseIos()
{
    // Same order as in releaseAndroid: empty the field first, then dispose through the local
    // pointer.
    if (const std::shared_ptr<IOSApplicationSettings> ios = std::move(app_.iossettingsnative)) {
        app_.iossettingsnative.reset();
        releaseIgnoringErrors([&] { ios->dispose(); });
    }
}
