/*
 * Holds one shared extension context, calls it with exceptions caught, and forwards its status
 * events. listen() connects them to the virtual onStatus(), which emits them again unless a
 * subclass overrides it. After dispose() the context is gone, so calls return an invalid QVariant
 * and listen() does nothing.
 */
#include "platform/NativeBridge.h"

#include <QPointer>

#include "platform/Scheduler.h"

namespace platform {

namespace {
// Serials start at 1, so 0 can stand for "no host".
std::uint64_t serialOf(const Platform& services)
{
    return services.extensions ? services.extensions->serial() : 0;
}
} // namespace

NativeBridge::NativeBridge(const Platform& services, std::shared_ptr<ExtensionContext> context)
    : services_(services)
    , hostSerial_(serialOf(services))
    , context_(std::move(context))
{
}

NativeBridge::~NativeBridge()
{
    disconnect(listening_);
}

std::shared_ptr<ExtensionContext> NativeBridge::makeContext(const Platform& services, const QString& id)
{
    if (!services.extensions)
        return nullptr;
    try {
        return services.extensions->createExtensionContext(id);
    } catch (const std::exception& e) {
        qWarning("native extension %s cannot be made: %s", qPrintable(id), e.what());
    } catch (...) {
        qWarning("native extension %s cannot be made", qPrintable(id));
    }
    return nullptr;
}

bool NativeBridge::madeFor(const Platform& services) const
{
    // The host is compared by serial because a new one may get the address of a deleted one.
    return hostSerial_ == serialOf(services) && services_.scheduler == services.scheduler;
}

QVariant NativeBridge::call(const QString& function, const QVariantList& arguments, bool* threw)
{
    return callGuarded(context_.get(), function, arguments, threw);
}

void NativeBridge::statusLater(const QString& code)
{
    // Turns null if the bridge is deleted before the task runs.
    QPointer<NativeBridge> self(this);
    scheduler().after(0, [self, code] {
        if (self)
            emit self->status(code, QString());
    });
}

void NativeBridge::listen()
{
    // A second connection would deliver each event twice.
    if (!context_ || listening_)
        return;
    listening_ = connect(context_.get(), &ExtensionContext::status, this,
                         [this](const QString& code, const QString& level) { onStatus(code, level); });
}

void NativeBridge::onStatus(const QString& code, const QString& level)
{
    emit status(code, level);
}

void NativeBridge::dispose()
{
    // Disconnected first, so a status sent during the context's own dispose() is not passed on.
    disconnect(listening_);
    listening_ = {};
    if (!context_)
        return;
    try {
        context_->dispose();
    } catch (...) {
        // The native side is gone either way.
    }
    context_.reset();
}

} // namespace platform
