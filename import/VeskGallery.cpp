/*
 * Calls reach the native side by function name, and its answers arrive in onStatus. That method
 * passes them on as the status signal, except for the creation report, which it answers itself.
 * The shared slot is filled only by getInstance and emptied by dispose.
 */
#include "import/VeskGallery.h"

#include "platform/Scheduler.h"

namespace {
std::shared_ptr<VeskGallery>& theInstance()
{
    static std::shared_ptr<VeskGallery> instance;
    return instance;
}
} // namespace

VeskGallery::VeskGallery(const platform::Platform& services, std::shared_ptr<platform::ExtensionContext> context)
    : NativeBridge(services, std::move(context))
{
    listen();
}

std::shared_ptr<VeskGallery> VeskGallery::getInstance(const platform::Platform& services)
{
    std::shared_ptr<VeskGallery>& slot = theInstance();
    // The slot is a reference to the static, so disposing of a bridge made for other services
    // empties it and the code below makes a new one.
    if (slot && !slot->madeFor(services))
        slot->dispose();
    if (slot)
        return slot;
    auto made = platform::deferredDelete(new VeskGallery(services, makeContext(services, EXTENSION_ID)));
    if (made->hasContext())
        slot = made;
    return made;
}

bool VeskGallery::checkPermission(const QString& permision)
{
    return call(QStringLiteral("checkPermission"), {permision}).toBool();
}

void VeskGallery::requestPermissions(const QStringList& permisions)
{
    call(QStringLiteral("requestPermissions"), {permisions});
}

bool VeskGallery::openCamera()
{
    bool threw = false;
    call(QStringLiteral("openCamera"), {}, &threw);
    return hasContext() && !threw;
}

void VeskGallery::closeGallery()
{
    call(QStringLiteral("closeGallery"));
}

void VeskGallery::dispose()
{
    NativeBridge::dispose();
    // A bridge that was never kept must not clear the slot of the one in use.
    if (theInstance().get() == this)
        theInstance().reset();
}

void VeskGallery::onStatus(const QString& code, const QString& level)
{
    if (code != ONCREATE) {
        emit status(code, level);
        return;
    }
    // The bridge may be destroyed during the delay; the guarded pointer then turns the task into
    // nothing.
    QPointer<VeskGallery> self(this);
    scheduler().after(kSerializeDelayMs, [self] {
        if (self)
            self->call(QStringLiteral("serializeItems"));
    });
}
