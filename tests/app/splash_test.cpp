/*
 * Checks which splash picture a resolution selects, and that the picture of each source listed
 * here exists.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "app/PadSplashScreen.h"

TEST(Splash, SourceByResolution)
{
    struct Case {
        int resolution;
        const char* source;
    };
    // The range boundary lies between 1800, which still gets iPad, and 1801, which gets newiPad;
    // 800 shows that small screens fall back to iPad too.
    const Case cases[] = {
        {1280, "android"}, {1024, "iPad"},         {2048, "newiPad"},     {2224, "newiPad2224"},
        {2388, "newiPad2388"}, {2732, "newiPad2732"}, {1536, "iPad"},     {1800, "iPad"},
        {1801, "newiPad"},  {800, "iPad"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(splash::nameOf(splash::chooseSource(c.resolution)), c.source) << c.resolution;
}

TEST(Splash, EverySourceHasItsPicture)
{
    using splash::Source;
    for (Source s : {Source::android, Source::iPad, Source::newiPad, Source::newiPad2224, Source::newiPad2388,
                     Source::newiPad2732})
        EXPECT_TRUE(QFile::exists(splash::picturePath(s))) << splash::nameOf(s).toStdString();
}
