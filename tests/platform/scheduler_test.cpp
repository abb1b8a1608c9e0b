/*
 * Checks the manual clock that other tests rely on: timers run when advance() reaches their time,
 * and frame callbacks run when a frame is crossed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ManualScheduler.h"

using platform::ManualScheduler;

TEST(ManualScheduler, RunsTimersInTimeOrderAndOnlyWhenDue)
{
    ManualScheduler s;
    std::vector<std::string> log;
    s.after(300, [&] { log.push_back("300"); });
    s.after(5, [&] { log.push_back("5a"); });
    // Timers due at the same moment run in the order they were added.
    s.after(5, [&] { log.push_back("5b"); });
    s.advance(4);
    EXPECT_TRUE(log.empty());
    s.advance(1);
    EXPECT_EQ(log, (std::vector<std::string>{"5a", "5b"}));
    // The clock now stands at 4 + 1 + 294 = 299, one short of the last timer.
    s.advance(294);
    EXPECT_EQ(log.size(), 2u);
    s.advance(1);
    EXPECT_EQ(log.back(), "300");
    EXPECT_EQ(s.nowMs(), 300);
}

TEST(ManualScheduler, TimerScheduledByTimerRunsAtItsOwnTime)
{
    ManualScheduler s;
    std::vector<std::int64_t> at;
    s.after(10, [&] {
        at.push_back(s.nowMs());
        s.after(10, [&] { at.push_back(s.nowMs()); });
    });
    // A single advance stops at each timer: the first sees 10, not 100, and so its follow-up falls
    // at 20.
    s.advance(100);
    EXPECT_EQ(at, (std::vector<std::int64_t>{10, 20}));
}

TEST(ManualScheduler, NextFrameWaitsForAFrameAndChainsOneFrameApart)
{
    ManualScheduler s;
    int frames = 0;
    s.nextFrame([&] {
        ++frames;
        s.nextFrame([&] { ++frames; });
    });
    s.runFrame();
    EXPECT_EQ(frames, 1);
    s.runFrame();
    EXPECT_EQ(frames, 2);
}

TEST(ManualScheduler, AdvanceCrossesFrames)
{
    ManualScheduler s(17);
    int ticks = 0;
    auto id = s.everyFrame([&] { ++ticks; });
    // Frames fall at 17, 34 and 51, the last exactly at the end of the advance.
    s.advance(17 * 3);
    EXPECT_EQ(ticks, 3);
    s.stopEveryFrame(id);
    s.advance(100);
    EXPECT_EQ(ticks, 3);
}
