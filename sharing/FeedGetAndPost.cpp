/*
 * Copies the stored account's id and nickname into the application, or forgets them in both
 * places.
 */
#include "sharing/FeedGetAndPost.h"

#include "app/ZandrelPad.h"
#include "platform/LocalStore.h"

namespace {
const QString kAccountStore = QStringLiteral("androidData");
const QString kUserId = QStringLiteral("usrId");
const QString kNick = QStringLiteral("nick");
} // namespace

FeedGetAndPost::FeedGetAndPost(ZandrelPad* app)
    : app_(app)
{
}

void FeedGetAndPost::getSharedObject()
{
    const platform::LocalStore store(kAccountStore, app_->services().dataFolder);
    const double id = store.value(kUserId).toDouble(0);
    // An id above 0 means signed in; otherwise the application's fields keep the values they had.
    if (id <= 0)
        return;
    app_->zdUserID = id;
    app_->zdUserNick = store.value(kNick).toString();
}

void FeedGetAndPost::clearSharedObject()
{
    platform::LocalStore store(kAccountStore, app_->services().dataFolder);
    // Without a stored id nothing is touched, not even the application's own fields.
    if (!store.contains(kUserId))
        return;
    store.clear();
    app_->zdUserID = 0;
    app_->zdUserNick = QString();
}
