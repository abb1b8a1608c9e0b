/*
 * Checks that LocalStore keeps a JSON object in a file named after the record and writes each
 * change through at once. Tests open further stores on the same temporary folder to see what is
 * really on disk and not just in memory. A file that cannot be read as an object is moved aside on
 * opening, and the record then starts empty. When the folder cannot be written, the value is still
 * held in memory.
 */
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/LocalStore.h"

using platform::LocalStore;

namespace {
// The assertion returns from this helper only, not from the test that called it, and it requires
// the helper to return void.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Matches the names given to files that were set aside, whatever follows the fixed prefix.
QStringList brokenFiles(const QTemporaryDir& dir)
{
    return QDir(dir.path()).entryList({"zdData.json.broken-*"}, QDir::Files);
}
} // namespace

TEST(LocalStore, EveryChangeIsOnDiskAndReadBackByTheNextOpen)
{
    QTemporaryDir dir;
    {
        LocalStore store("zdData", dir.path());
        EXPECT_FALSE(store.contains("dpi"));
        EXPECT_TRUE(store.setValue("dpi", "3MP"));
        EXPECT_TRUE(store.setValue("saveCount", 4));
        // A stored null is not the same as a missing key: after reopening, contains() is true and
        // the value is null.
        EXPECT_TRUE(store.setValue("facebookService", QJsonValue::Null));
    }
    LocalStore again("zdData", dir.path());
    EXPECT_EQ(again.value("dpi").toString(), "3MP");
    EXPECT_EQ(again.value("saveCount").toInt(), 4);
    EXPECT_TRUE(again.contains("facebookService"));
    EXPECT_TRUE(again.value("facebookService").isNull());
    EXPECT_TRUE(again.remove("dpi"));
    // A new store is opened here because asking `again` would only show that the key had left its
    // memory.
    EXPECT_FALSE(LocalStore("zdData", dir.path()).contains("dpi"));
    // Nothing but the record itself is left in the folder (no temporary files).
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"zdData.json"});
}

TEST(LocalStore, AnUnreadableFileIsSetAsideKeptWholeAndTheRecordStartsEmpty)
{
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"cut off mid-way", R"({"dpi": "3MP", "langu)"},
        {"not JSON at all", "\x00\x01garbage"},
        {"JSON but not an object", R"(["dpi", "3MP"])"},
        {"empty file", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath("zdData.json");
        writeFile(path, c.bytes);

        LocalStore store("zdData", dir.path());
        EXPECT_TRUE(store.data().isEmpty());
        // An empty record alone could also mean a first run; problem() is what tells the two
        // apart.
        EXPECT_FALSE(store.problem().isEmpty());
        ASSERT_EQ(brokenFiles(dir).size(), 1);
        EXPECT_EQ(readFile(store.setAsidePath()), c.bytes);

        // The next write makes a fresh record and leaves the set-aside copy alone.
        EXPECT_TRUE(store.setValue("language", "de_DE"));
        EXPECT_EQ(LocalStore("zdData", dir.path()).value("language").toString(), "de_DE");
        EXPECT_EQ(readFile(store.setAsidePath()), c.bytes);
    }
}

TEST(LocalStore, ASecondBrokenFileNeverOverwritesTheFirstSetAside)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("zdData.json");
    writeFile(path, "{broken one");
    // Opening is enough to move the bad file away, which frees the path for the second one. The
    // path is copied out of a store that lives only for this statement.
    const QString first = LocalStore("zdData", dir.path()).setAsidePath();
    writeFile(path, "{broken two");
    const QString second = LocalStore("zdData", dir.path()).setAsidePath();
    EXPECT_NE(first, second);
    EXPECT_EQ(readFile(first), "{broken one");
    EXPECT_EQ(readFile(second), "{broken two");
}

TEST(LocalStore, AFolderThatCannotBeWrittenKeepsTheValueInMemory)
{
    QTemporaryDir dir;
    // A plain file in the folder's place makes every write beneath it fail, without relying on
    // permission bits, which a privileged user would bypass.
    const QString blocker = dir.filePath("file-not-folder");
    writeFile(blocker, "x");
    LocalStore store("zdData", blocker);
    EXPECT_FALSE(store.setValue("dpi", "2MP"));
    EXPECT_EQ(store.value("dpi").toString(), "2MP");
}
