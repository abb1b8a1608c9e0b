#pragma once
// The iOS settings extension: status bar, photo-library picker, camera, saving to
// the photo library and two questions about the system share services. One
// instance per process, made on first use and again after it was disposed of.

#include <functional>
#include <memory>
#include <variant>

#include <QRectF>

#include "gfx/Bitmap.h"
#include "platform/NativeBridge.h"

class IOSApplicationSettings : public platform::NativeBridge {
    Q_OBJECT
public:
    static inline const QString EXTENSION_ID = QStringLiteral("com.vesk.IOSApplicationSettings.Settings");
    // Status codes: the outcome of SaveImage ("saved" is the only success), and the
    // answer of a picker or the camera ("picked" with the photo's path as the level,
    // "cancelled").
    static inline const QString STATUS_SAVED = QStringLiteral("saved");
    static inline const QString STATUS_ERROR = QStringLiteral("err");
    static inline const QString STATUS_PICKED = QStringLiteral("picked");
    static inline const QString STATUS_CANCELLED = QStringLiteral("cancelled");
    static bool isSaved(const QString& code) { return code == STATUS_SAVED; }

    // What a picker or the camera hands back: nothing (cancelled), the path of the
    // chosen file, or the photo itself (upright, within the maximum size).
    using PickResult = std::variant<std::monostate, QString, gfx::SharedBitmap>;
    using PickCallback = std::function<void(const QString& text, const PickResult& result)>;

    static std::shared_ptr<IOSApplicationSettings> getInstance(const platform::Platform& services);

    void StatusbarHidden(const QString& hidden);
    // Each calls `callback` exactly once, on a later turn; with no result when the
    // extension is missing or cannot show the picker.
    void displayImagePicker(PickCallback callback, const QRectF& anchor, int maxWidth, int maxHeight);
    void displayCamera(PickCallback callback, int maxWidth, int maxHeight);
    // The outcome comes as one status event: "saved", or "err" (also when the extension is missing).
    void SaveImage(gfx::SharedBitmap image);
    bool isSupportedSocialShare();
    bool isAvailableForSocialService(const QString& service);
    void dispose() override;

protected:
    void onStatus(const QString& code, const QString& level) override;

private:
    IOSApplicationSettings(const platform::Platform& services, std::shared_ptr<platform::ExtensionContext> context);
    void display(const QString& function, const QVariantList& arguments, PickCallback callback);
    void answerPick(const PickResult& result);

    PickCallback pending_;
};
