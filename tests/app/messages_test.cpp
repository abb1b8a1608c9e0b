/*
 * Tests the busy overlay, which is one object reused for the whole run, and the toasts, which are
 * created per message and remove themselves. The fixture's scheduler supplies the time, so a test
 * steps through fades and closings by advancing it. The window's toast pointer follows the newest
 * toast, so a test keeps its own pointer to an older one before opening the next.
 */
#include <QCoreApplication>
#include <QEvent>

#include "app/MessageAlert.h"
#include "app/ProgressPanel.h"
#include "tests/support/AppFixture.h"

namespace {

class Messages : public AppFixture {
protected:
    QList<MessageAlert*> toastsOnScreen()
    {
        // A toast that ended through deleteLater() stays a child until its DeferredDelete event is
        // delivered, and no event loop runs here to do that.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QList<MessageAlert*> shown;
        for (MessageAlert* t : app->findChildren<MessageAlert*>())
            if (!t->isHidden())
                shown << t;
        return shown;
    }
};

} // namespace

TEST_F(Messages, TheOverlayCountsNothingAndOneCloseHidesItWithItsText)
{
    ZandrelPad& pad = startApp();
    ProgressPanel* overlay = pad._progressPanel;
    EXPECT_TRUE(overlay->isHidden());
    pad.openProgressPanel("first");
    pad.openProgressPanel("second");
    EXPECT_FALSE(overlay->isHidden());
    EXPECT_TRUE(pad.isProcessingOpened);
    EXPECT_EQ(overlay->text(), "second");
    pad.closeProcessPanel();
    EXPECT_TRUE(overlay->isHidden());
    EXPECT_FALSE(pad.isProcessingOpened);
    // A null QString is demanded here; an empty but non-null text would fail.
    EXPECT_TRUE(overlay->text().isNull());
    // Still the same overlay for the run.
    pad.openProgressPanel("third");
    EXPECT_EQ(pad._progressPanel, overlay);
    EXPECT_EQ(pad.findChildren<ProgressPanel*>().size(), 1);
}

TEST_F(Messages, ToastsDoNotQueueAndEachLeavesAfterItsOwnThreeSeconds)
{
    ZandrelPad& pad = startApp();
    pad.openMessageAlert("one");
    MessageAlert* first = pad._messageAlert;
    ASSERT_TRUE(first);
    scheduler.advance(1000);
    pad.openMessageAlert("two", false);
    MessageAlert* second = pad._messageAlert;
    ASSERT_TRUE(second);
    EXPECT_NE(first, second);
    EXPECT_EQ(toastsOnScreen().size(), 2);
    // The newer toast rests above the older: its bottom edge may touch the first one's top edge
    // but not cross it.
    EXPECT_LE(second->restingPosition().y() + second->height(), first->restingPosition().y())
        << "the two stand apart";

    // The first closes 3000 ms after it opened, plus its closing effect.
    scheduler.advance(2000);
    EXPECT_EQ(toastsOnScreen().size(), 2);
    // The clock goes from 3000 to just past the first toast's closing effect. The second opened at
    // 1000, so it begins to close at 4000 and is still up.
    scheduler.advance(MessageAlert::kEffectMs + 17);
    ASSERT_EQ(toastsOnScreen().size(), 1);
    EXPECT_EQ(toastsOnScreen().first()->text(), "two");
    // The newest is forgotten when any toast ends, even while a newer one shows.
    EXPECT_FALSE(pad._messageAlert);

    scheduler.advance(1000);
    EXPECT_TRUE(toastsOnScreen().isEmpty());
}

TEST_F(Messages, TheIconFollowsTrueIconAndTheToastFadesInAndOut)
{
    ZandrelPad& pad = startApp();
    pad.openMessageAlert("saved");
    MessageAlert* tick = pad._messageAlert;
    EXPECT_EQ(tick->iconSource(), ":/icons/ChangesApplied.svg");
    pad.openMessageAlert("refused", false);
    MessageAlert* warning = pad._messageAlert;
    EXPECT_EQ(warning->iconSource(), ":/icons/WarningIcon.svg");
    EXPECT_TRUE(QFile::exists(tick->iconSource()));
    EXPECT_TRUE(QFile::exists(warning->iconSource()));

    EXPECT_LT(tick->opacity(), 0.1);
    scheduler.advance(MessageAlert::kEffectMs + 17);
    EXPECT_DOUBLE_EQ(tick->opacity(), 1.0);
    const QPoint rest = tick->pos();
    // Together with the advance above this makes 3000 + kEffectMs / 2, the middle of the closing
    // effect, where the toast is half faded and off its resting place.
    scheduler.advance(3000 - MessageAlert::kEffectMs - 17 + MessageAlert::kEffectMs / 2);
    EXPECT_GT(tick->opacity(), 0.0);
    EXPECT_LT(tick->opacity(), 1.0);
    EXPECT_NE(tick->pos(), rest);
}

TEST_F(Messages, ReplayingAnEffectStartsItAgain)
{
    ZandrelPad& pad = startApp();
    pad.openMessageAlert("again");
    MessageAlert* toast = pad._messageAlert;
    scheduler.advance(200);
    const double partway = toast->opacity();
    toast->playOpenEffect();
    // A replay that carried on from the current opacity would not drop below the value read before
    // it.
    EXPECT_LT(toast->opacity(), partway);
}
