/*
 * Tests what the application remembers between launches: language, output size, first-run flag,
 * save counter and sign-in record. A test fills the store in a temporary folder, launches the
 * application on it, and then checks both the live fields and the file. Resetting the app and
 * starting again acts as a restart, because the fixture keeps the store folder and the secret
 * store. Whatever start-up should read, from the store or the device, must therefore be set before
 * the launch.
 */
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <QPushButton>

#include "app/OutputSizes.h"
#include "app/ratePanel.h"
#include "platform/LocalStore.h"
#include "tests/support/AppFixture.h"

namespace {

class Preferences : public AppFixture {
protected:
    // Opens the store anew on each call, under the same name and folder as the application, so a
    // check sees what the next launch would find and not the application's own object.
    platform::LocalStore stored() { return platform::LocalStore("zdData", storeDir.path()); }

    // A new folder for the stores, holding `values` before the next launch.
    void freshStore(const QJsonObject& values = {})
    {
        // The application goes first, since its store lies in the folder about to be removed.
        app.reset();
        QTemporaryDir dir;
        // After the swap the old folder belongs to the local variable, which deletes it with its
        // contents at the end of the function.
        storeDir.swap(dir);
        storeBeforeLaunch(values);
    }

    void storeBeforeLaunch(const QJsonObject& values)
    {
        // This store object is closed when the function returns, before the application opens the
        // same file.
        platform::LocalStore store("zdData", storeDir.path());
        for (auto it = values.begin(); it != values.end(); ++it)
            store.setValue(it.key(), it.value());
    }

    // Reads the file as raw bytes, so a search finds text wherever it stands, under any key. A
    // file that cannot be opened gives an empty array, in which nothing is found.
    QByteArray fileBytes()
    {
        QFile f(stored().filePath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// A sign-in record with the shape the application stores: a token and an array holding one user.
// The tests search the plain file for its token and e-mail, so those texts must match the ones
// used there.
QJsonObject facebookRecord()
{
    QJsonObject user{{"id", "1001"}, {"email", "ann@example.com"}, {"name", "Ann"}, {"gender", "female"},
                     {"username", "ann"}};
    return QJsonObject{{"accessToken", "EAAB-secret-token-42"}, {"userInfo", QJsonArray{user}}};
}

} // namespace

TEST(OutputSizes, FirstLaunchDefaultByCameraAndWidth)
{
    struct Case {
        bool camera;
        int width;
        const char* size;
    };
    // Without a camera the width does not matter. With one, 1024, 1280 and 1536 count as exact
    // widths: 1025 already falls back to 2MP, while 1023 and 800, below 1024, give 1MP.
    const Case cases[] = {
        {false, 1024, "2MP"}, {false, 1536, "2MP"}, {false, 800, "2MP"},
        {true, 1024, "3MP"},  {true, 1536, "4MP"},  {true, 1280, "3MP"},
        {true, 800, "1MP"},   {true, 1023, "1MP"},  {true, 2048, "2MP"},
        {true, 1800, "2MP"},  {true, 1025, "2MP"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(defaultOutputSize(c.camera, c.width), c.size) << "camera " << c.camera << " width " << c.width;
}

TEST_F(Preferences, EachSizeSetsItsBoxAndRowAndAnyOtherTextOnlyTheName)
{
    ZandrelPad& pad = startApp();
    struct Case {
        const char* size;
        int w, h, row;
    };
    const Case cases[] = {
        {"5MP", 2560, 1920, 0}, {"4MP", 2240, 1680, 1}, {"3MP", 2048, 1536, 2},
        {"2MP", 1600, 1200, 3}, {"1MP", 1280, 960, 4},
    };
    for (const Case& c : cases) {
        pad.setOnlyDpi(c.size);
        EXPECT_EQ(pad._dpi, c.size);
        EXPECT_EQ(pad.defaultResizeWidth, c.w);
        EXPECT_EQ(pad.defaultResizeHeight, c.h);
        EXPECT_EQ(pad.dpiSelectedIndex, c.row);
    }
    // An unknown size changes the name alone. The box and the row are still those of 1MP, the last
    // case of the loop: 1280 wide, row 4.
    pad.setOnlyDpi("8MP");
    EXPECT_EQ(pad._dpi, "8MP");
    EXPECT_EQ(pad.defaultResizeWidth, 1280);
    EXPECT_EQ(pad.dpiSelectedIndex, 4);
}

TEST_F(Preferences, FirstLaunchStoresLanguageAndSizeAndTheSizeTakesEffectOneFrameLater)
{
    device.screen = QSize(1536, 1152);
    device.localeChain = {"de_DE", "en_US"};
    ZandrelPad& pad = startApp();
    EXPECT_EQ(stored().value("language").toString(), "de_DE");
    EXPECT_EQ(stored().value("dpi").toString(), "4MP");
    EXPECT_EQ(pad.language, "de_DE");
    // An import started in this frame still uses the previous size.
    EXPECT_EQ(pad.defaultResizeWidth, 2560);
    // The stored 4MP, chosen for a camera device 1536 wide, is applied in this frame and turns
    // 2560 into 2240.
    scheduler.runFrame();
    EXPECT_EQ(pad.defaultResizeWidth, 2240);
    EXPECT_EQ(pad.defaultResizeHeight, 1680);
    // firstCame mirrors the stored firstOpened value, so it is false on the very first launch and
    // true on later ones.
    EXPECT_FALSE(pad.firstCame);
    // Start-up does not write these two keys as defaults. The first appears when the help overlay
    // is scheduled, the second with the first counted save.
    EXPECT_FALSE(stored().contains("firstOpened"));
    EXPECT_FALSE(stored().contains("saveCount"));
}

TEST_F(Preferences, FirstLaunchWithoutCameraIs2MPOnAnyScreen)
{
    device.camera = false;
    device.screen = QSize(2048, 1536);
    ZandrelPad& pad = startApp();
    scheduler.runFrame();
    EXPECT_EQ(stored().value("dpi").toString(), "2MP");
    EXPECT_EQ(pad.defaultResizeWidth, 1600);
    EXPECT_EQ(pad.defaultResizeHeight, 1200);
}

TEST_F(Preferences, StoredValuesWinOverTheDevice)
{
    storeBeforeLaunch({{"firstOpened", true}, {"language", "ja_JP"}, {"dpi", "5MP"}});
    // Taken alone, this width would choose 1MP; the stored 5MP has to win.
    device.screen = QSize(800, 600);
    device.localeChain = {"fr_FR"};
    ZandrelPad& pad = startApp();
    scheduler.runFrame();
    EXPECT_TRUE(pad.firstCame);
    EXPECT_EQ(pad.language, "ja_JP");
    EXPECT_EQ(pad._dpi, "5MP");
    EXPECT_EQ(pad.defaultResizeWidth, 2560);
}

TEST_F(Preferences, LanguagesOutsideTheElevenGiveEnUS)
{
    struct Case {
        QStringList deviceLocales;
        QJsonValue storedLanguage; // Undefined: none stored
        const char* expected;
    };
    // A stored language that is unknown or not a string gives en_US and does not fall back to the
    // device: de_DE is supported, yet "xx_XX" and 42 both end in en_US. A hyphen in a device
    // locale is accepted and becomes an underscore.
    const Case cases[] = {
        {{"nl_NL", "de_DE"}, QJsonValue::Undefined, "en_US"}, // only the first locale counts
        {{"pt-BR"}, QJsonValue::Undefined, "pt_BR"},
        {{}, QJsonValue::Undefined, "en_US"},
        {{"de_DE"}, "xx_XX", "en_US"},
        {{"de_DE"}, 42, "en_US"},
        {{"de_DE"}, "ko_KR", "ko_KR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        freshStore(c.storedLanguage.isUndefined() ? QJsonObject() : QJsonObject{{"language", c.storedLanguage}});
        device.localeChain = c.deviceLocales;
        ZandrelPad& pad = startApp();
        EXPECT_EQ(pad.language, c.expected);
        // The language in use is also written back, so an unusable stored value is replaced: 42
        // becomes "en_US".
        EXPECT_EQ(stored().value("language").toString(), c.expected);
    }
}

TEST_F(Preferences, TheFirstRunFlagIsStoredWhenTheHelpOverlayIsScheduled)
{
    ZandrelPad& pad = startAppInEdit();
    // The store was empty at launch, so the flag turned true during this run, in memory as well as
    // in the file.
    EXPECT_TRUE(pad.firstCame);
    EXPECT_TRUE(stored().value("firstOpened").toBool());
    app.reset();
    EXPECT_TRUE(startApp().firstCame);
}

TEST_F(Preferences, RatingPromptFromTheSeventhSaveUntilAnswered)
{
    ZandrelPad& pad = startApp();
    for (int save = 1; save <= 6; ++save) {
        pad.iRateManager();
        EXPECT_EQ(stored().value("saveCount").toInt(), save);
        EXPECT_FALSE(pad._ratePanel) << "save " << save;
    }
    pad.iRateManager();
    EXPECT_EQ(stored().value("saveCount").toInt(), 7);
    ASSERT_TRUE(pad._ratePanel);

    // Later: the count starts again and the next prompt comes seven saves on.
    pad.setRateCount(0);
    pad._ratePanel->closeIt();
    // Counting resumes from the 0 set above, so this save stores 1 and is six short of the next
    // prompt.
    pad.iRateManager();
    EXPECT_EQ(stored().value("saveCount").toInt(), 1);
    EXPECT_FALSE(pad._ratePanel);
    for (int save = 2; save <= 7; ++save)
        pad.iRateManager();
    ASSERT_TRUE(pad._ratePanel);
    // Unanswered (closed by the back key): it comes again at the next save.
    pad._ratePanel->closeIt();
    pad.iRateManager();
    // Seven is a lower limit, not an exact match: the count goes on to 8 and the prompt opens
    // again.
    EXPECT_EQ(stored().value("saveCount").toInt(), 8);
    ASSERT_TRUE(pad._ratePanel);

    // Rate or no thanks: later saves change nothing.
    pad.setRateNothanks();
    pad._ratePanel->closeIt();
    for (int save = 0; save < 10; ++save)
        pad.iRateManager();
    // Once answered, counting stops too; ten more saves leave the 8 in place.
    EXPECT_EQ(stored().value("saveCount").toInt(), 8);
    EXPECT_FALSE(stored().value("nothanks").toBool());
    EXPECT_FALSE(pad._ratePanel);
}

TEST_F(Preferences, RatingCounterEdgeValues)
{
    struct Case {
        const char* what;
        QJsonObject before;
        int countAfter;
    };
    // The nothanks flag works the other way round from its name: true leaves the counting on, so a
    // count of 2 becomes 3. An unusable count is treated as 0, and the save being made brings it
    // to 1.
    const Case cases[] = {
        {"nothanks stored as true counts as unanswered", {{"nothanks", true}, {"saveCount", 2}}, 3},
        {"a negative count starts from 0", {{"saveCount", -5}}, 1},
        {"a count that is not a number starts from 0", {{"saveCount", "many"}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshStore(c.before);
        startApp().iRateManager();
        EXPECT_EQ(stored().value("saveCount").toInt(), c.countAfter);
    }
}

TEST_F(Preferences, ASaveCountedWhileThePromptIsOpenDoesNotStackASecondPrompt)
{
    storeBeforeLaunch({{"saveCount", 6}});
    ZandrelPad& pad = startApp();
    // This save raises the stored 6 to 7 and opens the prompt; the next one arrives while it is
    // still open.
    pad.iRateManager();
    pad.iRateManager();
    EXPECT_EQ(pad.findChildren<ratePanel*>().size(), 1);
}

TEST_F(Preferences, TheFacebookRecordNeverReachesThePlainFileAndComesBackAtStartUp)
{
    ZandrelPad& pad = startApp();
    pad.setFacebookStageAndSaredObj(facebookRecord(), true);
    // Persisting does not touch the record in memory; the bridge sets it itself.
    EXPECT_FALSE(pad.facebookService);
    EXPECT_FALSE(fileBytes().contains("EAAB-secret-token-42"));
    EXPECT_FALSE(fileBytes().contains("ann@example.com"));
    // The entry itself must exist, which shows that the file searched above was written and that
    // the record was left out of it on purpose.
    EXPECT_TRUE(stored().contains("facebookService"));
    app.reset();

    ZandrelPad& again = startApp();
    ASSERT_TRUE(again.facebookService);
    // The plain file holds no token, so an equal record means the contents came back from the
    // secret store.
    EXPECT_EQ(*again.facebookService, facebookRecord());

    // Log-out: null in the record, nothing left in the secret store, null at the next start.
    again.setFacebookStageAndSaredObj(std::nullopt, true);
    // The call above changes what is stored and not the field, so the field is cleared separately.
    again.facebookService.reset();
    EXPECT_TRUE(stored().value("facebookService").isNull());
    EXPECT_TRUE(secrets.secrets().empty());
    app.reset();
    EXPECT_FALSE(startApp().facebookService);
}

TEST_F(Preferences, ARecordFoundInTheClearMovesIntoTheSecretStore)
{
    // Here the whole record lies in the plain file. Start-up has to use it for this run and also
    // take it out of the file.
    storeBeforeLaunch({{"facebookService", facebookRecord()}});
    ZandrelPad& pad = startApp();
    ASSERT_TRUE(pad.facebookService);
    EXPECT_EQ(*pad.facebookService, facebookRecord());
    EXPECT_FALSE(fileBytes().contains("EAAB-secret-token-42"));
    EXPECT_EQ(secrets.secrets().size(), 1u);
}

TEST_F(Preferences, AMarkerWithoutASecretGivesNoSignIn)
{
    // The last run had no credential store: its record lived for that run only.
    ZandrelPad& pad = startApp();
    pad.setFacebookStageAndSaredObj(facebookRecord(), true);
    app.reset();
    // The entry in the plain file stays while the secret behind it is gone. Start-up must treat
    // that as signed out.
    secrets.remove("facebookService");
    EXPECT_FALSE(startApp().facebookService);
}

TEST_F(Preferences, ASignInRecordReadBackAfterTheUserChangedItIsDropped)
{
    // A credential store that answers a read only when told (it may ask the user first),
    // with what it held when the read was asked, as a queue of jobs does.
    class SlowSecrets final : public platform::SecretStore {
    public:
        platform::MemorySecretStore kept;
        std::vector<std::function<void()>> reads;
        void read(const QString& key, ReadDone done) override
        {
            // The value is fetched now and its delivery is queued, so an answer given later still
            // carries the old record even if a write or a removal has happened since.
            kept.read(key, [this, done](std::optional<QByteArray> secret) {
                reads.push_back([done, secret] { done(secret); });
            });
        }
        // Writes and removals go through at once; reads alone are held back, which lets a change
        // overtake a pending read.
        void write(const QString& key, const QByteArray& secret, Done done) override { kept.write(key, secret, done); }
        void remove(const QString& key, Done done) override { kept.remove(key, done); }
        void answer()
        {
            // The queue is emptied before any answer runs, so a read requested from within an
            // answer goes into the new list and does not disturb the loop.
            for (auto& answerRead : std::exchange(reads, {}))
                answerRead();
        }
    };
    const QJsonObject newer{{"accessToken", "newer-token"}};
    struct Case {
        const char* what;
        std::function<void(ZandrelPad&)> meanwhile;
        std::optional<QJsonObject> expected;
    };
    const Case cases[] = {
        {"nothing changed: the stored record comes back", [](ZandrelPad&) {}, facebookRecord()},
        {"a log-out meanwhile stays logged out",
         [](ZandrelPad& pad) {
             pad.setFacebookStageAndSaredObj(std::nullopt, true);
             pad.facebookService.reset();
         },
         std::nullopt},
        {"a sign-in meanwhile keeps the new record",
         [&newer](ZandrelPad& pad) {
             // Two calls make up a sign-in: true stores the record and leaves the field alone,
             // false sets the field in memory.
             pad.setFacebookStageAndSaredObj(newer, true);
             pad.setFacebookStageAndSaredObj(newer, false);
         },
         newer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The plain file holds just this marker text, which makes start-up ask the secret store
        // for the record.
        freshStore({{"facebookService", "in-secret-store"}});
        SlowSecrets slow;
        slow.kept.write("facebookService", QJsonDocument(facebookRecord()).toJson());
        platform::Platform p = services();
        p.secrets = &slow;
        // The window is built by hand, because it needs the changed set of services with the slow
        // store in it.
        app = std::make_unique<ZandrelPad>(p);
        app->resize(device.screen);
        app->start();
        // Exactly one read must be waiting; otherwise the cases below would not test a late
        // answer.
        ASSERT_EQ(slow.reads.size(), 1u);
        EXPECT_FALSE(app->facebookService) << "not until the store answers";
        c.meanwhile(*app);
        slow.answer();
        EXPECT_EQ(app->facebookService, c.expected);
        // The services point at the slow store, a local of this loop pass, so the window has to be
        // destroyed before it.
        app.reset();
    }
}

TEST_F(Preferences, ABrokenStoreFileIsSetAsideAndTheAppStartsWithDefaults)
{
    {
        // The inner block closes the file, so the bytes are on disk before the application reads
        // them.
        QFile f(stored().filePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The text breaks off inside a key, so it is not valid JSON. The values before the break
        // must not be used either: the expected size is the 3MP default, not 1MP, and the
        // first-run flag is false.
        f.write(R"({"firstOpened": true, "dpi": "1MP", "lang)");
    }
    device.localeChain = {"it_IT"};
    ZandrelPad& pad = startApp();
    scheduler.runFrame();
    EXPECT_FALSE(pad.firstCame);
    EXPECT_EQ(pad.language, "it_IT");
    EXPECT_EQ(pad._dpi, "3MP");
    ASSERT_TRUE(pad.zdSharedObj);
    QFile aside(pad.zdSharedObj->setAsidePath());
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    // The broken content is kept under another path, while the normal path holds a readable store
    // with the defaults again.
    EXPECT_TRUE(aside.readAll().startsWith(R"({"firstOpened": true)"));
    EXPECT_EQ(stored().value("dpi").toString(), "3MP");
}

TEST_F(Preferences, ALanguageChangeReTextsTheVisibleViewsAtOnceAndIsStored)
{
    ZandrelPad& pad = startApp();
    ASSERT_EQ(pad.applyButton->text(), "Apply");
    pad.setLanguageSaredObj("de_DE");
    // No frame is run between the change and this check, so the new text has to be set within the
    // call.
    EXPECT_EQ(pad.applyButton->text(), "Anwenden");
    EXPECT_EQ(stored().value("language").toString(), "de_DE");
    // The flag does not stop the write.
    pad.setLanguageSaredObj("en_US", false);
    EXPECT_EQ(pad.applyButton->text(), "Apply");
    EXPECT_EQ(stored().value("language").toString(), "en_US");
}
