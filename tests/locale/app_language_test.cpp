// The application object's own labels follow the language chosen.
#include <QPushButton>

#include "app/HistoryButton.h"
#include "app/TextBundle.h"
#include "tests/support/AppFixture.h"

namespace {
// The language belongs to the whole process, so it is set before each test and put back
// afterwards. Otherwise the next test would start in Chinese.
class AppLanguageTest : public AppFixture {
protected:
    void SetUp() override { TextBundle::setLocale(QStringLiteral("en_US")); }
    void TearDown() override
    {
        // The application goes first, so its widgets are not retexted while it is being taken
        // down.
        AppFixture::TearDown();
        TextBundle::setLocale(QStringLiteral("en_US"));
    }
};
} // namespace

TEST_F(AppLanguageTest, VisibleButtonsTakeTheNewLanguageAtOnce)
{
    ZandrelPad& pad = startAppInEdit();
    pad.show();
    EXPECT_EQ(pad.applyButton->text(), QStringLiteral("Apply"));

    TextBundle::setLocale(QStringLiteral("es_ES"));
    EXPECT_EQ(pad.applyButton->text(), QStringLiteral("Aplicar"));
    EXPECT_EQ(pad.historyButton->text(), QStringLiteral("Historial"));
    EXPECT_EQ(pad.cameraRollSaveBtn->text(), TextBundle::text("save_to_device"));
    // Equality with the bundle alone would also hold if the language had not changed, so the
    // English text is ruled out too.
    EXPECT_NE(pad.cameraRollSaveBtn->text(), QStringLiteral("Save to Device"));

    TextBundle::setLocale(QStringLiteral("zh_TW"));
    EXPECT_EQ(pad.applyButton->text(), TextBundle::text("apply"));
    EXPECT_NE(pad.applyButton->text(), QStringLiteral("Aplicar"));
}
