#include "sharing/FeedGetAndPost.h"

#include "app/ZandrelPad.h"

FeedGetAndPost::FeedGetAndPost(ZandrelPad* app)
    : app_(app)
{
}

void FeedGetAndPost::getSharedObject() {}

void FeedGetAndPost::clearSharedObject()
{
    app_->zdUserID = 0;
    app_->zdUserNick.clear();
}
