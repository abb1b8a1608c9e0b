/*
 * Checks how pictures are written as JPEG files, first through writeNewJpeg and then through the
 * desktop photo library. Each write must produce a new file under its own name and leave no
 * working file behind. Failure is told by an empty path, with a reason for callers that pass a
 * string to hold it.
 */
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/DesktopPhotoLibrary.h"
#include "platform/PictureFiles.h"

namespace {

TEST(PictureFiles, WritesANewJpegEachTimeAndNeverOverwrites)
{
    QTemporaryDir dir;
    // Neither of the two folder levels exists yet, so the writer has to create both.
    const QString folder = dir.filePath("Pictures/sub");
    const gfx::Bitmap red(40, 30, false, 0xFFFF0000);
    QStringList written;
    for (int i = 0; i < 3; ++i) {
        QString why;
        const QString path = platform::writeNewJpeg(red, folder, "ZandrelPad", 90, &why);
        ASSERT_FALSE(path.isEmpty()) << why.toStdString();
        written << path;
    }
    // The set drops duplicates, so equal sizes mean that all the paths differ.
    EXPECT_EQ(written.size(), QSet<QString>(written.begin(), written.end()).size());
    // Nothing else is left in the folder, not even the hidden file each was written under.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 3);
    for (const QString& path : written) {
        const QImage back(path);
        ASSERT_EQ(back.size(), QSize(40, 30)) << path.toStdString();
        // JPEG is lossy, so the colour is compared with some tolerance, at the centre of the
        // picture.
        EXPECT_GT(qRed(back.pixel(20, 15)), 240);
        EXPECT_LT(qBlue(back.pixel(20, 15)), 20);
        EXPECT_TRUE(QFile::permissions(path) & QFileDevice::ReadOther) << "a photo others may see";
    }
}

TEST(PictureFiles, AFolderThatCannotBeMadeFailsWithAReasonAndNoFile)
{
    QTemporaryDir dir;
    QFile blocker(dir.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QString why;
    // "file" is a regular file, so no folder can be made inside it.
    const QString path = platform::writeNewJpeg(gfx::Bitmap(4, 4), dir.filePath("file/inside"), "x", 90, &why);
    EXPECT_TRUE(path.isEmpty());
    EXPECT_FALSE(why.isEmpty());
    EXPECT_TRUE(platform::writeNewJpeg(gfx::Bitmap(), dir.path(), "x", 90).isEmpty());
}

TEST(DesktopPhotoLibrary, AddsToTheConfiguredFolderAndSaysWhere)
{
    QTemporaryDir dir;
    // The variable is set before the library is created and removed again before the checks, so
    // later tests do not inherit this folder.
    qputenv("ZANDREL_PICTURES", dir.path().toUtf8());
    platform::DesktopPhotoLibraryHost host;
    auto library = host.create();
    QString location, error;
    QObject::connect(library.get(), &platform::PhotoLibrary::complete, [&](const QString& l) { location = l; });
    QObject::connect(library.get(), &platform::PhotoLibrary::error, [&](const QString& e) { error = e; });
    library->addBitmapData(std::make_shared<const gfx::Bitmap>(8, 8, false, 0xFF00FF00));
    qunsetenv("ZANDREL_PICTURES");
    // No event loop is turned in between, so the outcome has to be signalled during addBitmapData
    // itself.
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_TRUE(location.startsWith(dir.path())) << location.toStdString();
    EXPECT_TRUE(QFile::exists(location));
}

} // namespace
