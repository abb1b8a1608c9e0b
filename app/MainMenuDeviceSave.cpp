// The save to the device's photo library: through the Android camera-save bridge (an opaque
// copy with red and blue exchanged) or the iOS settings extension (the picture itself), and
// through the platform's photo library when the native road fails.

#include "app/History.h"
#include "app/MainMenu.h"
#include "app/ZandrelPad.h"
#include "imaging/RedBlueSwap.h"
#include "import/IOSApplicationSettings.h"
#include "import/Save.h"
#include "platform/PhotoLibrary.h"
#include "platform/Scheduler.h"

namespace {

// The overlay is drawn before the copy of the full-size image is made.
constexpr int kAndroidSaveDelayMs = 100;
constexpr int kFallbackDelayMs = 300;

gfx::SharedBitmap currentImage(const ZandrelPad& app)
{
    const HistoryEntry* entry = app.history->current();
    return entry ? entry->actionImage : nullptr;
}

} // namespace

void MainMenu::saveDevice()
{
    const platform::PhotoLibraryHost* library = app_->services().photoLibrary;
    if (!library || !library->supportsAddBitmapData())
        return;
    // Nothing imported yet: there is no picture to save.
    if (!currentImage(*app_))
        return;
    app_->openProgressPanel(qtTrId("saving_image"));
    QPointer<MainMenu> self(this);
    if (app_->appName != QLatin1String("iPad")) {
        app_->services().scheduler->after(kAndroidSaveDelayMs, [self] {
            if (self)
                self->saveDeviceAndroid();
        });
    } else {
        saveDeviceIOS();
    }
}

void MainMenu::saveDeviceAndroid()
{
    const gfx::SharedBitmap image = currentImage(*app_);
    if (!image) {
        onDeviceError();
        return;
    }
    try {
        // Shared with the bridge: it keeps the pixels for as long as it needs them.
        auto swapped = std::make_shared<const gfx::Bitmap>(ZdImage::redBlueSwappedOpaque(*image));
        if (!app_->androidnative)
            app_->androidnative = Save::create(app_->services());
        disconnect(bridgeStatus_);
        bridgeStatus_ = connect(app_->androidnative.get(), &Save::status, this,
                                [this](const QString& code, const QString&) { saveDeviceStatusHandler(code); });
        app_->androidnative->bmpSave(std::move(swapped));
    } catch (const std::exception& e) {
        qWarning("device save: the camera-save bridge failed: %s", e.what());
        releaseSaveBridges();
        deferred(&MainMenu::sendCameraRolltoImage);
    }
}

void MainMenu::saveDeviceIOS()
{
    const gfx::SharedBitmap image = currentImage(*app_);
    try {
        if (!app_->iossettingsnative)
            app_->iossettingsnative = IOSApplicationSettings::getInstance(app_->services());
        if (!app_->iossettingsnative || !image)
            throw std::runtime_error("no iOS settings extension");
        disconnect(bridgeStatus_);
        bridgeStatus_ = connect(app_->iossettingsnative.get(), &IOSApplicationSettings::status, this,
                                [this](const QString& code, const QString&) { saveDeviceStatusHandler(code); });
        app_->iossettingsnative->SaveImage(image);
    } catch (const std::exception& e) {
        qWarning("device save: the iOS settings extension failed: %s", e.what());
        saveDeviceStatusHandler(IOSApplicationSettings::STATUS_ERROR);
    }
}

void MainMenu::releaseSaveBridges()
{
    disconnect(bridgeStatus_);
    bridgeStatus_ = {};
    if (app_->androidnative) {
        app_->androidnative->dispose();
        app_->androidnative.reset();
    }
    if (app_->iossettingsnative) {
        app_->iossettingsnative->dispose();
        app_->iossettingsnative.reset();
    }
}

void MainMenu::saveDeviceStatusHandler(const QString& code)
{
    releaseSaveBridges();
    QPointer<MainMenu> self(this);
    app_->services().scheduler->nextFrame([self, code] {
        if (!self)
            return;
        if (code == Save::STATUS_ERROR)
            self->sendCameraRolltoImage();
        else if (Save::isSaved(code) || IOSApplicationSettings::isSaved(code))
            self->onDeviceComplate();
        else
            // A status the bridges do not name for success is no proof of a saved picture.
            self->onDeviceError();
    });
}

void MainMenu::sendCameraRolltoImage()
{
    QPointer<MainMenu> self(this);
    app_->services().scheduler->after(kFallbackDelayMs, [self] {
        if (!self)
            return;
        platform::PhotoLibraryHost* host = self->app_->services().photoLibrary;
        const gfx::SharedBitmap image = currentImage(*self->app_);
        self->dropCameraRoll();
        self->cameraRoll = host ? host->create() : nullptr;
        if (!self->cameraRoll || !image) {
            self->onDeviceError();
            return;
        }
        connect(self->cameraRoll.get(), &platform::PhotoLibrary::complete, self, &MainMenu::onDeviceComplate);
        connect(self->cameraRoll.get(), &platform::PhotoLibrary::error, self, &MainMenu::onDeviceError);
        self->cameraRoll->addBitmapData(image);
    });
}

void MainMenu::dropCameraRoll()
{
    if (!cameraRoll)
        return;
    cameraRoll->disconnect(this);
    // It may be the sender of the signal being handled: let it go once that has returned.
    cameraRoll.release()->deleteLater();
}

void MainMenu::onDeviceComplate()
{
    app_->closeProcessPanel();
    dropCameraRoll();
    const bool iPad = app_->appName == QLatin1String("iPad");
    app_->openMessageAlert(QStringLiteral("Your photo is saved to ") +
                               (iPad ? QStringLiteral("Camera Roll") : QStringLiteral("Gallery")),
                           true);
    app_->iRateManager();
    app_->GaTrackerEvent(QStringLiteral("SAVE"), QStringLiteral("SAVE_TYPE"), QStringLiteral("CameraRoll"));
    emit deviceSaveEnded(true);
}

void MainMenu::onDeviceError()
{
    dropCameraRoll();
    app_->closeProcessPanel();
    app_->openMessageAlert(qtTrId("error_try_again"), false);
    emit deviceSaveEnded(false);
}
