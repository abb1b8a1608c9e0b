/*
 * Checks how the stored account is read when the app starts and how clearSharedObject() forgets
 * it. Tests prepare the record on disk before startApp(), since start-up is when it is read.
 */
#include "platform/LocalStore.h"
#include "sharing/FeedGetAndPost.h"
#include "tests/support/AppFixture.h"

namespace {
class AccountStore : public AppFixture {
protected:
    // Each call opens the record afresh, so it shows what is on disk now.
    platform::LocalStore stored() { return platform::LocalStore("androidData", storeDir.path()); }
};
} // namespace

TEST_F(AccountStore, ASignedInUserIsReadAtStartUp)
{
    struct Case {
        const char* what;
        QJsonValue id;
        double expectedId;
    };
    const Case cases[] = {
        {"signed in", 4711, 4711},
        {"id 0", 0, 0},
        {"negative id", -3, 0},
        {"id that is not a number", "abc", 0},
        {"no id", QJsonValue::Undefined, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous app goes before its folder is swapped out and deleted at the end of this
        // pass.
        app.reset();
        QTemporaryDir dir;
        storeDir.swap(dir);
        if (!c.id.isUndefined())
            stored().setValue("usrId", c.id);
        stored().setValue("nick", "ann");
        ZandrelPad& pad = startApp();
        EXPECT_EQ(pad.zdUserID, c.expectedId);
        // The nick counts only with a positive id, so "ann" is ignored for 0 and -3.
        EXPECT_EQ(pad.zdUserNick, c.expectedId > 0 ? "ann" : QString());
    }
}

TEST_F(AccountStore, ClearingForgetsTheStoredAccountOnlyWhenOneIsStored)
{
    stored().setValue("usrId", 12);
    stored().setValue("nick", "bob");
    ZandrelPad& pad = startApp();
    pad.zdFeeds->clearSharedObject();
    EXPECT_EQ(pad.zdUserID, 0);
    EXPECT_TRUE(pad.zdUserNick.isNull());
    EXPECT_TRUE(stored().data().isEmpty());

    // Nothing stored: the application's account state is left alone.
    pad.zdUserID = 5;
    pad.zdFeeds->clearSharedObject();
    EXPECT_EQ(pad.zdUserID, 5);
}
