/*
 * Checks two rules for photo paths handed over by another app: how the path is taken out of the
 * invocation text, and which paths may be opened. The first test compares strings and touches no
 * file. The second builds a real folder tree, because the answer depends on what exists on disk
 * and on where a path leads once resolved.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/SharedPath.h"

TEST(SharedPath, ParsesTheInvocationArgument)
{
    struct Case {
        const char* name;
        QString argument;
        QString path; // empty: starts nothing
    };
    const Case cases[] = {
        {"plain", "zandrel://imagepath=/sdcard/DCIM/a.jpg", "/sdcard/DCIM/a.jpg"},
        {"text between the markers stays", "zandrel://x?imagepath=/a.jpg", "x?/a.jpg"},
        {"scheme anywhere, first occurrence removed", "open zandrel://imagepath=/b.png", "open /b.png"},
        {"percent escapes stay", "zandrel://imagepath=/my%20photo.jpg", "/my%20photo.jpg"},
        {"no imagepath marker", "zandrel://a.jpg", ""},
        {"nothing after the marker", "zandrel://imagepath=", ""},
        {"undefined after the marker", "zandrel://imagepath=undefined", ""},
        {"undefined argument", "undefined", ""},
        {"no scheme", "imagepath=/a.jpg", ""},
        {"empty", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sharedpath::parseInvocation(c.argument), c.path) << c.name;
}

TEST(SharedPath, OpensOnlyReadableFilesOutsideTheAppsData)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString data = root.filePath("data");
    // QFile creates no folders, so the data folder has to exist before a file can be written into
    // it.
    QDir().mkpath(data);
    auto touch = [](const QString& p) {
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        f.write("x");
    };
    const QString photo = root.filePath("photo.jpg");
    const QString own = data + "/zdData.json";
    touch(photo);
    touch(own);

    EXPECT_TRUE(sharedpath::isOpenable(photo, data));
    EXPECT_FALSE(sharedpath::isOpenable(own, data)) << "the app's own files are not another app's photo";
    // Leaves the data folder and enters it again, so it names the same file as own although the
    // text differs.
    EXPECT_FALSE(sharedpath::isOpenable(data + "/../data/zdData.json", data)) << "dot-dot does not get around it";
    EXPECT_FALSE(sharedpath::isOpenable("photo.jpg", data)) << "relative";
    EXPECT_FALSE(sharedpath::isOpenable(root.filePath("missing.jpg"), data));
    EXPECT_FALSE(sharedpath::isOpenable(root.path(), data)) << "a folder";
    EXPECT_FALSE(sharedpath::isOpenable("", data));
}
