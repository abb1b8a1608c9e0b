#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/KeychainSecretStore.h"

namespace {
// Turns the event loop until `done` holds (the credential store answers on its own time).
template <typename Done>
bool waitFor(Done done)
{
    QDeadlineTimer deadline(20000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

bool anyFileContains(const QString& folder, const QByteArray& needle)
{
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly) && f.readAll().contains(needle))
            return true;
    }
    return false;
}
} // namespace

// Whatever credential store this machine has (none on CI), a secret written in this
// run reads back in this run, and no plain file anywhere under the home folder holds it.
TEST(KeychainSecretStore, ASecretReadsBackInTheRunAndNeverLandsInAPlainFile)
{
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + "/.local/share").toUtf8());

    const QByteArray secret = R"({"accessToken":"EAAB-kc-test-token-77"})";
    {
        platform::KeychainSecretStore store("ZandrelPadTest");
        std::optional<bool> written;
        store.write("facebookService", secret, [&](bool stored) { written = stored; });
        std::optional<std::optional<QByteArray>> read;
        store.read("facebookService", [&](std::optional<QByteArray> s) { read = s; });
        ASSERT_TRUE(waitFor([&] { return written.has_value() && read.has_value(); }));
        ASSERT_TRUE(read->has_value());
        EXPECT_EQ(**read, secret);

        std::optional<bool> removed;
        store.remove("facebookService", [&](bool r) { removed = r; });
        std::optional<std::optional<QByteArray>> after;
        store.read("facebookService", [&](std::optional<QByteArray> s) { after = s; });
        ASSERT_TRUE(waitFor([&] { return removed.has_value() && after.has_value(); }));
        EXPECT_FALSE(after->has_value());
    }
    EXPECT_FALSE(anyFileContains(home.path(), "EAAB-kc-test-token-77"));
    qputenv("HOME", oldHome);
}
