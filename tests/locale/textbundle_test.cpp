/*
 * Checks the translation bundle from two sides: the .ts source files, parsed here as XML, and the
 * running bundle that answers for a key. The parsed files are the reference, first compared with
 * the English one for missing keys and copied texts, then with what the bundle returns. Further
 * tests switch the language under live labels and cover unknown locales, unknown keys and slider
 * captions. The chosen language is shared by the whole process, so the fixture sets English before
 * and after each test.
 */
#include "app/TextBundle.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QMap>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {
using Texts = QMap<QString, QString>; // key -> translation, in file order of keys

// One parsed .ts file. The key list keeps file order and repeated keys, both of which the map of
// texts would lose, and the tests compare on both.
struct TsFile {
    QString language;
    QStringList keys;
    Texts texts;
    QStringList unfinished;
};

// Reads one language file in a single pass. A file that cannot be opened is recorded as a test
// failure and gives an empty result, so callers go on to compare against nothing.
TsFile readTs(const QString& code)
{
    TsFile ts;
    QFile file(QStringLiteral(ZD_LOCALE_SOURCE_DIR "/mobile_%1.ts").arg(code));
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot open " << file.fileName().toStdString();
        return ts;
    }
    QXmlStreamReader xml(&file);
    QString key;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("TS")) {
            ts.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (xml.name() == QLatin1String("message")) {
            // The key is remembered because the translation is a later element inside the same
            // message and does not carry the id itself.
            key = xml.attributes().value(QLatin1String("id")).toString();
            ts.keys << key;
        } else if (xml.name() == QLatin1String("translation")) {
            // The attributes have to be looked at before readElementText(), which moves the reader
            // on to the closing tag.
            if (xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished"))
                ts.unfinished << key;
            ts.texts[key] = xml.readElementText();
        }
    }
    // The loop also ends on malformed XML, since atEnd() is true after an error. Without this
    // check a broken file would pass for a short one.
    EXPECT_FALSE(xml.hasError()) << code.toStdString() << ": " << xml.errorString().toStdString();
    return ts;
}

// The file is parsed on the first call and then shared, so the reference stays valid for the whole
// run.
const TsFile& english()
{
    static const TsFile ts = readTs(QStringLiteral("en_US"));
    return ts;
}

// A label that sets its text from the bundle, as every view does.
class KeyedLabel : public QLabel {
public:
    explicit KeyedLabel(const char* key) : key_(key) { setText(TextBundle::text(key_)); }
    int changes = 0;

protected:
    // Sets the text again from the key when Qt announces a new language, and counts the
    // announcements so that a test can see one that is missing or doubled. Other events go to
    // QLabel unchanged.
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange) {
            ++changes;
            setText(TextBundle::text(key_));
        }
        QLabel::changeEvent(event);
    }

private:
    // The pointer is kept, not the characters, so the key must outlive the label. The string
    // literals used here do.
    const char* key_;
};

class TextBundleTest : public ::testing::Test {
protected:
    void SetUp() override { TextBundle::setLocale(QStringLiteral("en_US")); }
    void TearDown() override { TextBundle::setLocale(QStringLiteral("en_US")); }
};
} // namespace

TEST_F(TextBundleTest, EveryLocaleFileHoldsExactlyTheEnglishKeysFilledIn)
{
    // Guards the comparisons below: if the English file could not be read, two empty key lists
    // would be equal and prove nothing.
    ASSERT_GT(english().keys.size(), 50);
    for (const QString& code : TextBundle::locales()) {
        SCOPED_TRACE(code.toStdString());
        const TsFile ts = readTs(code);
        EXPECT_EQ(ts.language, code);
        // List equality includes the order, so a key that has been moved fails as well as one that
        // is missing.
        EXPECT_EQ(ts.keys, english().keys);
        // removeDuplicates() returns how many entries it dropped, and it works on a temporary
        // copy, so ts.keys stays whole.
        EXPECT_EQ(QStringList(ts.keys).removeDuplicates(), 0);
        EXPECT_TRUE(ts.unfinished.isEmpty()) << ts.unfinished.join(' ').toStdString();
        for (const QString& key : ts.keys)
            EXPECT_FALSE(ts.texts.value(key).trimmed().isEmpty()) << key.toStdString();
    }
}

TEST_F(TextBundleTest, CompiledBundleAnswersEveryKeyInEveryLocale)
{
    for (const QString& code : TextBundle::locales()) {
        SCOPED_TRACE(code.toStdString());
        // Asserted, because under a fallback to English every text compared below would be wrong
        // for one and the same reason.
        ASSERT_EQ(TextBundle::setLocale(code), code);
        const TsFile ts = readTs(code);
        for (const QString& key : ts.keys)
            EXPECT_EQ(TextBundle::text(key), ts.texts.value(key)) << key.toStdString();
    }
}

TEST_F(TextBundleTest, KeysThatCodeAsksForAreInTheBundle)
{
    const QStringList asked = {
        "applying_changes", "applying_effect", "changes_are_applied", "email_and_password_is_incorrect",
        "email_is_being_used", "enter_a_title", "enter_tags", "error_try_again", "invalid_email",
        "name_tag_should", "password_min_chars", "please_check_your_internet_connection", "please_wait",
        "preparing_image", "preparing_thumbs", "saving_image", "succesfully_logged_out",
        "username_is_being_used", "username_min_chars",
        // labels of the main window and the history list
        "apply", "history", "save_to_device", "save_to_zandrel", "share_on_facebook", "history_original",
        "history_upload", "history_edit", "history_effect", "history_frame",
        // slider captions and the edit tools
        "slider_amount", "slider_position", "tool_rotate", "tool_straighten", "tool_crop", "tool_beautify",
        "tool_brightness", "tool_contrast", "tool_fill_light", "tool_exposure", "tool_hue", "tool_saturation",
        "tool_temperature", "tool_sharpen", "tool_smart_sharpen", "tool_blur", "tool_color", "tool_matte",
        "tool_vignette"};
    // The list is checked against the English file alone, which is enough because another test
    // holds the other languages to the same keys.
    for (const QString& key : asked)
        EXPECT_TRUE(english().keys.contains(key)) << key.toStdString();
}

TEST_F(TextBundleTest, OtherLocalesAreTranslatedNotCopied)
{
    const TsFile& en = english();
    for (const QString& code : TextBundle::locales()) {
        if (code == QLatin1String("en_US"))
            continue;
        SCOPED_TRACE(code.toStdString());
        // A key absent here gives a null string, which differs from the English text and so does
        // not count as copied.
        const TsFile ts = readTs(code);
        QStringList same;
        for (const QString& key : en.keys)
            if (ts.texts.value(key) == en.texts.value(key))
                same << key;
        // A few words ("OK", "Position") are the same in some languages.
        EXPECT_LE(same.size(), 4) << same.join(' ').toStdString();
    }
}

TEST_F(TextBundleTest, SwitchingRetextsLabelsAtOnce)
{
    QWidget window;
    // Created on the heap because the window becomes its parent and deletes it.
    auto* label = new KeyedLabel("apply");
    label->setParent(&window);
    window.show();
    KeyedLabel neverShown("history"); // a view that is built but not yet on screen

    const struct {
        const char* code;
        const char* apply;
        const char* history;
    } cases[] = {{"de_DE", "Anwenden", "Verlauf"},
                 {"ja_JP", "適用", "履歴"},
                 {"ru_RU", "Применить", "История"},
                 {"en_US", "Apply", "History"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // The counter runs on through the loop, so each row looks at the increase and not at the
        // total.
        const int before = label->changes;
        EXPECT_EQ(TextBundle::setLocale(c.code), QString::fromLatin1(c.code));
        EXPECT_EQ(TextBundle::locale(), QString::fromLatin1(c.code));
        // No turn of the event loop: the views have their new texts when setLocale returns,
        // and each hears of the change once.
        EXPECT_EQ(label->changes, before + 1);
        EXPECT_EQ(label->text(), QString::fromUtf8(c.apply));
        EXPECT_EQ(neverShown.text(), QString::fromUtf8(c.history));
        // Qt's own lookup by id has to agree, which shows that the language is installed for the
        // application and not just inside TextBundle.
        EXPECT_EQ(qtTrId("apply"), QString::fromUtf8(c.apply));
    }

    const int before = label->changes;
    TextBundle::setLocale(QStringLiteral("en_US"));
    // Runs the event loop once, so a change event that had been queued would be counted too.
    QCoreApplication::processEvents();
    EXPECT_EQ(label->changes, before) << "choosing the language in force again changes nothing";
}

TEST_F(TextBundleTest, UnknownLocaleFallsBackToEnglish)
{
    TextBundle::setLocale(QStringLiteral("fr_FR"));
    for (const char* code : {"nl_NL", "", "de", "de-DE", "en_GB", "EN_US"}) {
        SCOPED_TRACE(code);
        // Starting from French makes the fallback visible: keeping the previous language would
        // fail, which could not be told apart if the test began in English.
        TextBundle::setLocale(QStringLiteral("fr_FR"));
        // Codes are matched whole and with their case, so "de", "de-DE" and "EN_US" are all
        // unknown. The return value is the language actually set, not the one asked for.
        EXPECT_EQ(TextBundle::setLocale(QString::fromLatin1(code)), QStringLiteral("en_US"));
        EXPECT_EQ(TextBundle::text("please_wait"), english().texts.value("please_wait"));
    }
    EXPECT_FALSE(TextBundle::isLocale(QStringLiteral("nl_NL")));
    EXPECT_TRUE(TextBundle::isLocale(QStringLiteral("ko_KR")));
}

TEST_F(TextBundleTest, UnknownKeyAnswersWithTheKey)
{
    TextBundle::setLocale(QStringLiteral("es_ES"));
    // The key itself comes back, so a missing text shows on screen as a readable name and not as a
    // blank.
    EXPECT_EQ(TextBundle::text("no_such_key"), QStringLiteral("no_such_key"));
}

TEST_F(TextBundleTest, SliderCaptionsAreShownInTheLanguage)
{
    TextBundle::setLocale(QStringLiteral("de_DE"));
    // Captions are looked up by their English wording, not by a key. One without a translation,
    // such as "Vintage 3", is shown as it is.
    const struct {
        const char* caption;
        const char* shown;
    } cases[] = {{"Amount", "Stärke"},         {"Position", "Position"},       {"Fill Light", "Aufhelllicht"},
                 {"Smart Sharpen", "Smart-Schärfen"}, {"Vintage 3", "Vintage 3"}, {"", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(TextBundle::captionText(QString::fromUtf8(c.caption)), QString::fromUtf8(c.shown)) << c.caption;
}

TEST_F(TextBundleTest, LanguageListNamesEachLocaleInItsOwnLanguage)
{
    EXPECT_EQ(TextBundle::locales().size(), 11);
    QStringList names;
    for (const QString& code : TextBundle::locales())
        names << TextBundle::nativeName(code);
    // Two languages sharing one name could not be told apart in a list.
    EXPECT_EQ(names.removeDuplicates(), 0);
    EXPECT_FALSE(names.contains(QString()));
    EXPECT_EQ(TextBundle::nativeName(QStringLiteral("de_DE")), QStringLiteral("Deutsch"));
    // An unknown code gives no name here, while setLocale() would turn the same code into English.
    EXPECT_EQ(TextBundle::nativeName(QStringLiteral("nl_NL")), QString());
}
