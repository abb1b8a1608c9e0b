#pragma once
// The common ground of the thin classes that stand between the app and one native
// extension: they call its functions by name, guarded, and pass its status events
// on. A bridge without a context (the extension is missing) does nothing.

#include <memory>

#include <QObject>
#include <QPointer>

#include "platform/ExtensionContext.h"
#include "platform/Platform.h"

namespace platform {

class NativeBridge : public QObject {
    Q_OBJECT
public:
    ~NativeBridge() override;

    bool hasContext() const { return context_ != nullptr; }
    // Releases the native side (errors ignored) and stops listening to it.
    virtual void dispose();

    // Makes the context of `id`, or null when the extension is missing or cannot be made.
    static std::shared_ptr<ExtensionContext> makeContext(const Platform& services, const QString& id);

signals:
    void status(const QString& code, const QString& level);

protected:
    NativeBridge(const Platform& services, std::shared_ptr<ExtensionContext> context);

    QVariant call(const QString& function, const QVariantList& arguments = {}, bool* threw = nullptr);
    // Sends `code` as this bridge's status on a later turn, for a caller that waits for one answer.
    void statusLater(const QString& code);
    // Starts passing the context's status events to onStatus(); a second call changes nothing.
    void listen();
    // Passes the event on unchanged; bridges that react to some codes themselves override it.
    virtual void onStatus(const QString& code, const QString& level);

    Scheduler& scheduler() const { return *services_.scheduler; }
    const Platform& services() const { return services_; }
    const std::shared_ptr<ExtensionContext>& context() const { return context_; }
    // Whether this bridge was made for `services` (the same extension host).
    bool madeFor(const Platform& services) const;

private:
    Platform services_;
    std::uint64_t hostSerial_;
    std::shared_ptr<ExtensionContext> context_;
    QMetaObject::Connection listening_;
};

// Shares a bridge so that it is deleted on a later turn of the event loop: a caller
// may drop its last reference from inside the bridge's own status event.
template <typename Bridge>
std::shared_ptr<Bridge> deferredDelete(Bridge* bridge)
{
    return std::shared_ptr<Bridge>(bridge, [](Bridge* b) { b->deleteLater(); });
}

} // namespace platform
