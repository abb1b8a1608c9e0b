#pragma once
// The native photo pickers as the import sees them: the Android photo library and camera
// bridges and the iPad settings extension. The application's bridges serve it; tests
// stand fakes in. Every start answers false when its extension is missing, so that the
// import can end at once instead of waiting for an answer that never comes.

#include <functional>
#include <optional>
#include <variant>

#include <QRectF>
#include <QSize>
#include <QString>

#include "gfx/Bitmap.h"

class UploadBridges {
public:
    // A status event of an Android bridge: its code and its level.
    using StatusHandler = std::function<void(const QString& code, const QString& level)>;
    // What the iPad extension hands back: nothing, a file path, or the picture itself.
    using IosResult = std::variant<std::monostate, QString, gfx::Bitmap>;
    using IosCallback = std::function<void(const QString& text, IosResult result)>;

    virtual ~UploadBridges() = default;

    // The Android photo library; false when no picker can be shown. The first status
    // event of the pick goes to `onStatus`.
    virtual bool browseForImage(StatusHandler onStatus) = 0;
    // The Android camera; false when the gallery extension is missing.
    virtual bool openCamera(StatusHandler onStatus) = 0;
    // Stops listening to both Android bridges and disposes of each that exists (the
    // gallery after closing it); errors are ignored.
    virtual void releaseAndroid() = 0;

    // The iPad camera, or the photo-library popover at `anchor`, limited to `maxSize`;
    // false when the extension is missing. May throw where the native side fails.
    virtual bool displayIos(bool camera, std::optional<QRectF> anchor, QSize maxSize, IosCallback callback) = 0;
    // Disposes of the iPad extension; errors are ignored.
    virtual void releaseIos() = 0;
};

// Releasing a native extension may fail; the pick ends either way.
template <class Release>
void releaseIgnoringErrors(Release release)
{
    try {
        release();
    } catch (...) {
    }
}

// Every extension missing: what a desktop without native pickers has.
class MissingUploadBridges final : public UploadBridges {
public:
    bool browseForImage(StatusHandler) override { return false; }
    bool openCamera(StatusHandler) override { return false; }
    void releaseAndroid() override { }
    bool displayIos(bool, std::optional<QRectF>, QSize, IosCallback) override { return false; }
    void releaseIos() override { }
};
