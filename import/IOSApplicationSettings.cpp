/*
 * Bridges the iOS settings extension: image picker, camera, saving and sharing. One shared
 * instance serves the application and is replaced when other services are passed in. At most one
 * pick is pending; it is answered by a status from the extension, by a newer pick, by a failed
 * opening or by dispose, and each path ends in answerPick. Statuses that do not settle a pick are
 * emitted as a signal.
 */
#include "import/IOSApplicationSettings.h"

#include "platform/Scheduler.h"

namespace {
std::shared_ptr<IOSApplicationSettings>& theInstance()
{
    static std::shared_ptr<IOSApplicationSettings> instance;
    return instance;
}
} // namespace

IOSApplicationSettings::IOSApplicationSettings(const platform::Platform& services,
                                               std::shared_ptr<platform::ExtensionContext> context)
    : NativeBridge(services, std::move(context))
{
    listen();
}

std::shared_ptr<IOSApplicationSettings> IOSApplicationSettings::getInstance(const platform::Platform& services)
{
    std::shared_ptr<IOSApplicationSettings>& slot = theInstance();
    // dispose empties the slot this reference names, so the next test then makes a new instance.
    if (slot && !slot->madeFor(services))
        slot->dispose();
    if (!slot)
        slot = platform::deferredDelete(new IOSApplicationSettings(services, makeContext(services, EXTENSION_ID)));
    return slot;
}

void IOSApplicationSettings::StatusbarHidden(const QString& hidden)
{
    call(QStringLiteral("StatusbarHidden"), {hidden});
}

void IOSApplicationSettings::displayImagePicker(PickCallback callback, const QRectF& anchor, int maxWidth,
                                                int maxHeight)
{
    display(QStringLiteral("displayImagePicker"), {anchor, maxWidth, maxHeight}, std::move(callback));
}

void IOSApplicationSettings::displayCamera(PickCallback callback, int maxWidth, int maxHeight)
{
    display(QStringLiteral("displayCamera"), {maxWidth, maxHeight}, std::move(callback));
}

void IOSApplicationSettings::display(const QString& function, const QVariantList& arguments, PickCallback callback)
{
    // A picker still open is given up: its callback hears "cancelled" first.
    if (pending_)
        answerPick(std::monostate());
    // Set before the call, so that a status arriving while it runs already finds its callback.
    pending_ = std::move(callback);
    const bool shown = hasContext() && call(function, arguments).toBool();
    if (shown)
        return;
    // The picker did not open: the caller hears "cancelled" from the scheduler, not from inside
    // its own request. The guarded pointer covers a bridge deleted before then.
    QPointer<IOSApplicationSettings> self(this);
    scheduler().after(0, [self] {
        if (self)
            self->answerPick(std::monostate());
    });
}

// The member is emptied before the callback runs, so the callback may open another picker without
// its new pending pick being wiped. Without a pending pick this does nothing.
void IOSApplicationSettings::answerPick(const PickResult& result)
{
    PickCallback callback = std::move(pending_);
    pending_ = nullptr;
    if (callback)
        callback(QString(), result);
}

// Only failure is reported from here: no context, a null image or a call that threw each lead to
// STATUS_ERROR.
void IOSApplicationSettings::SaveImage(gfx::SharedBitmap image)
{
    bool threw = false;
    if (hasContext() && image) {
        call(QStringLiteral("SaveImage"), {QVariant::fromValue(image)}, &threw);
        if (!threw)
            return;
    }
    statusLater(STATUS_ERROR);
}

bool IOSApplicationSettings::isSupportedSocialShare()
{
    return call(QStringLiteral("isSupportedSocialShare")).toBool();
}

bool IOSApplicationSettings::isAvailableForSocialService(const QString& service)
{
    return call(QStringLiteral("isAvailableForSocialService"), {service}).toBool();
}

void IOSApplicationSettings::dispose()
{
    NativeBridge::dispose();
    if (pending_)
        answerPick(std::monostate());
    // A disposed instance that has already been replaced must not clear its successor's slot. This
    // stays last because it may give up the last shared owner.
    if (theInstance().get() == this)
        theInstance().reset();
}

void IOSApplicationSettings::onStatus(const QString& code, const QString& level)
{
    // A pick with an empty level carries no image and counts as cancelled. With no pick pending,
    // both codes fall through to the signal.
    if (code == STATUS_PICKED && pending_) {
        if (level.isEmpty())
            answerPick(std::monostate());
        else
            answerPick(level);
        return;
    }
    if (code == STATUS_CANCELLED && pending_) {
        answerPick(std::monostate());
        return;
    }
    emit status(code, level);
}
