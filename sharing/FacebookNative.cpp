#include "sharing/FacebookNative.h"

#include <QPointer>

#include "app/ZandrelPad.h"
#include "platform/Scheduler.h"

FacebookNative::FacebookNative(ZandrelPad* app)
    : app_(app)
{
}

void FacebookNative::init(const QString&, bool isCreate)
{
    if (isCreate)
        app_->facebookService = QJsonObject();
    // No social network on this machine yet: the sign-in fails, after the caller has
    // attached its listeners.
    app_->services().scheduler->after(0, [self = QPointer<FacebookNative>(this)] {
        if (self)
            emit self->facebook_not_loggedin();
    });
}

void FacebookNative::sharePhoto(gfx::SharedBitmap, std::function<void()> done)
{
    app_->services().scheduler->after(0, std::move(done));
}

void FacebookNative::logout() {}
