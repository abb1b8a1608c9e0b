/*
 * Reaches the native picker and gallery through one context, kept in a function-local static and
 * handed to the base class of each new bridge. The context is tied to the serial of the extension
 * host it was made under.
 */
#include "import/Save.h"

#include "platform/Scheduler.h"

namespace {
struct SharedContext {
    std::shared_ptr<platform::ExtensionContext> context;
    std::uint64_t hostSerial = 0;
};

SharedContext& shared()
{
    static SharedContext s;
    return s;
}

std::shared_ptr<platform::ExtensionContext> sharedContextFor(const platform::Platform& services, const QString& id)
{
    SharedContext& s = shared();
    const std::uint64_t serial = services.extensions ? services.extensions->serial() : 0;
    // A changed serial means the stored context belongs to an earlier host, so it is dropped and
    // made anew below.
    if (s.context && s.hostSerial != serial)
        s.context.reset();
    if (!s.context) {
        s.context = platform::NativeBridge::makeContext(services, id);
        s.hostSerial = serial;
    }
    return s.context;
}
} // namespace

Save::Save(const platform::Platform& services)
    : NativeBridge(services, sharedContextFor(services, EXTENSION_ID))
{
}

bool Save::browseForImage(bool allowVideoCapture)
{
    if (!call(QStringLiteral("isImagePickerAvailable")).toBool())
        return false;
    // Listening starts before the call, so a status raised during it is not missed.
    listen();
    bool threw = false;
    call(QStringLiteral("browseForImage"), {allowVideoCapture}, &threw);
    return !threw;
}

void Save::bmpSave(gfx::SharedBitmap b, bool isWriteZandrelFolder)
{
    // The caller waits for one status event: it must hear that nothing was saved, also when
    // the native call itself failed.
    bool threw = false;
    if (hasContext() && b) {
        listen();
        call(QStringLiteral("saveBitmapData"), {QVariant::fromValue(b), isWriteZandrelFolder}, &threw);
        if (!threw)
            return;
    }
    statusLater(STATUS_ERROR);
}

void Save::dispose()
{
    // A bridge still holding an older context must not clear the one newer bridges share.
    if (shared().context == context())
        shared().context.reset();
    NativeBridge::dispose();
}
