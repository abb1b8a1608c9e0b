#pragma once
// The native extensions as a desktop provides them:
//   gallery ("com.vesk.VeskCustomGallery"): every permission granted, the camera is a
//     picture file chosen by the user;
//   picker and save ("com.zandrel.ZandrelPad.CameraSave"): the picker is a file chosen
//     by the user, a save writes a new picture file;
//   iOS settings ("com.vesk.IOSApplicationSettings.Settings"): the status bar call does
//     nothing, picker and camera are a chosen file, a save writes a new picture file,
//     no system share service;
//   analytics (both trackers): Measurement Protocol hits (MeasurementProtocolTracker).
// Every other extension is missing. Answers come as status events on a later turn,
// as a native side would send them.

#include <functional>

#include "gfx/Bitmap.h"
#include "platform/ExtensionContext.h"

namespace platform {

class AnalyticsTransport;
class Scheduler;

class DesktopExtensionHost final : public ExtensionHost {
public:
    struct Services {
        Scheduler* scheduler = nullptr;
        // Asks the user for a picture file; an empty text when they gave up.
        std::function<QString()> pickPicture;
        // Writes `picture` as a new file of the photo library (never over another file);
        // `redBlueExchanged`: the picture comes from the Android save, which receives red
        // and blue exchanged. Returns whether it was written.
        std::function<bool(const gfx::Bitmap& picture, bool redBlueExchanged)> savePicture;
        // Null: analytics sends nothing.
        AnalyticsTransport* analytics = nullptr;
        QString analyticsEndpoint;
        QString appName;
    };

    explicit DesktopExtensionHost(Services services);

    std::unique_ptr<ExtensionContext> createExtensionContext(const QString& id, const QString& type) override;

private:
    Services services_;
};

} // namespace platform
