#pragma once
// The Android gallery bridge: the camera and the run-time permissions, over the
// gallery extension. One instance per process, made on first use.

#include <memory>

#include <QStringList>

#include "platform/NativeBridge.h"

class VeskGallery : public platform::NativeBridge {
    Q_OBJECT
public:
    static inline const QString EXTENSION_ID = QStringLiteral("com.vesk.VeskCustomGallery");
    static inline const QString ON_REQUEST_PERMISSIONS_RESULT = QStringLiteral("onRequestPermissionsResult");
    // The native side reports that it was created; answered with "serializeItems" 50 ms later.
    static inline const QString ONCREATE = QStringLiteral("ONCREATE");
    static constexpr int kSerializeDelayMs = 50;

    // The instance of the process. When the extension context cannot be made, an
    // instance that does nothing is answered and none is kept, so the next call tries again.
    static std::shared_ptr<VeskGallery> getInstance(const platform::Platform& services);

    // False without a context.
    bool checkPermission(const QString& permision);
    void requestPermissions(const QStringList& permisions);
    // Whether the native side took the call; the photo comes later as a status event.
    bool openCamera();
    void closeGallery();
    // Also forgets the instance of the process, so that the next getInstance() makes a
    // new one with a new context.
    void dispose() override;

protected:
    void onStatus(const QString& code, const QString& level) override;

private:
    VeskGallery(const platform::Platform& services, std::shared_ptr<platform::ExtensionContext> context);
};
