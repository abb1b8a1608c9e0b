#pragma once
// The Android picker and save bridge: the photo-library picker and saving a bitmap
// into the device gallery, over the camera-save extension. All instances share one
// extension context, made by the first constructor that finds none.

#include <memory>

#include "gfx/Bitmap.h"
#include "platform/NativeBridge.h"

class Save : public platform::NativeBridge {
    Q_OBJECT
public:
    static inline const QString EXTENSION_ID = QStringLiteral("com.zandrel.ZandrelPad.CameraSave");
    // The status codes of a save. Only "saved" is a success; "err" and every other code
    // (and a missing extension) are failures.
    static inline const QString STATUS_SAVED = QStringLiteral("saved");
    static inline const QString STATUS_ERROR = QStringLiteral("err");
    static inline const QString STATUS_CANCEL = QStringLiteral("CANCEL");
    static bool isSaved(const QString& code) { return code == STATUS_SAVED; }

    explicit Save(const platform::Platform& services);
    // A bridge that may be dropped from inside its own status event.
    static std::shared_ptr<Save> create(const platform::Platform& services)
    {
        return platform::deferredDelete(new Save(services));
    }

    // Shows the photo-library picker when one is available (the photo comes as a status
    // event); returns whether it is shown: false without a context, when no picker is
    // available, or when the native side fails to show it.
    bool browseForImage(bool allowVideoCapture = false);
    // Saves `b` (the caller's opaque, red/blue-exchanged copy); the outcome comes as one
    // status event, "err" at once (on the next turn) when the extension is missing.
    void bmpSave(gfx::SharedBitmap b, bool isWriteZandrelFolder = true);
    // Disposes of the shared context, so that the next constructor makes a new one.
    void dispose() override;
};
