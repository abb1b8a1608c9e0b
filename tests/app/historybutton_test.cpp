/*
 * Opens the history list with real clicks on its button and rows, and checks that a pick closes
 * the pop-up and sets the current state.
 */
#include <gtest/gtest.h>

#include <QListWidget>
#include <QTest>

#include "app/History.h"
#include "app/HistoryButton.h"
#include "tests/support/AppFixture.h"

class HistoryButtonTest : public AppFixture {
protected:
    void addStates(int count)
    {
        for (int i = 0; i < count; ++i)
            app->history->addHistory(gfx::Bitmap(8, 6, false, 0xFF000000u | std::uint32_t(i)),
                                     gfx::Bitmap(8, 6, false, 0xFF000000u | std::uint32_t(i)),
                                     gfx::Bitmap(4, 4, false, 0xFF000000u | std::uint32_t(i)),
                                     i == 0 ? QStringLiteral("upload") : QStringLiteral("effect"), nullptr);
    }
    QWidget* popup() const { return app->historyButton->historyIlist()->window(); }
    void tapRow(int row)
    {
        QListWidget* list = app->historyButton->historyIlist();
        // visualItemRect() is in viewport coordinates, so the click has to go to the viewport and
        // not to the list.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }
};

TEST_F(HistoryButtonTest, PickingAStateClosesTheListAndTheListOpensAgain)
{
    startAppInEdit();
    addStates(3);
    app->show();
    // Goes back to the oldest state, forward to the newest and back again. A pick alone cuts
    // nothing, or row 2 would be gone after the pick of row 0.
    for (int pick : {0, 2, 1}) {
        QTest::mouseClick(app->historyButton, Qt::LeftButton);
        ASSERT_TRUE(popup()->isVisible()) << "before picking " << pick;
        tapRow(pick);
        EXPECT_FALSE(popup()->isVisible());
        EXPECT_EQ(app->history->currentAction, pick);
    }
}
