#pragma once
// A clock that only moves when a test moves it: advance(ms) runs every timer that
// falls due, in time order (same time: the order of scheduling), and a frame
// boundary is crossed every frameMs() milliseconds; runFrame() runs one frame now.

#include <map>
#include <vector>

#include "platform/Scheduler.h"

namespace platform {

class ManualScheduler final : public Scheduler {
public:
    explicit ManualScheduler(int frameMs = 17) : frameMs_(frameMs) {}

    void after(int ms, Task task) override;
    void nextFrame(Task task) override;
    FrameId everyFrame(Task task) override;
    void stopEveryFrame(FrameId id) override;
    int frameMs() const override { return frameMs_; }
    std::int64_t nowMs() const override { return now_; }

    // Moves the clock by `ms`, running timers and frames as they fall due.
    void advance(std::int64_t ms);
    // Runs one frame at the current time: the next-frame tasks queued before it,
    // then the per-frame callbacks.
    void runFrame();
    // Runs whatever is due at the current time (timers of 0 ms included).
    void runDue();
    // Runs until no timer and no next-frame task is left (per-frame callbacks do not count);
    // stops after `limitMs` to catch endless chains.
    void runAll(std::int64_t limitMs = 600000);

    std::size_t pendingTimers() const { return timers_.size(); }
    std::size_t pendingFrameTasks() const { return nextFrameTasks_.size(); }

private:
    struct Timer {
        std::int64_t due;
        std::uint64_t seq;
        Task task;
    };
    bool runOneDueTimer(std::int64_t until);

    int frameMs_;
    std::int64_t now_ = 0;
    std::int64_t nextFrameAt_ = 0;
    std::uint64_t seq_ = 0;
    std::vector<Timer> timers_;
    std::vector<Task> nextFrameTasks_;
    std::map<FrameId, Task> frameTasks_;
    FrameId nextId_ = 1;
};

} // namespace platform
