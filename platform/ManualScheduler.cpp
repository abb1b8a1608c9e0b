/*
 * Keeps timers and frame tasks in memory and runs them inside the call that moves the clock.
 * advance() takes turns between the timers due up to the next frame boundary and the frame itself,
 * moving now_ along, while runDue() and runFrame() work at the current time.
 */
#include "platform/ManualScheduler.h"

#include <algorithm>

namespace platform {

void ManualScheduler::after(int ms, Task task)
{
    timers_.push_back({now_ + std::max(ms, 0), seq_++, std::move(task)});
}

void ManualScheduler::nextFrame(Task task)
{
    nextFrameTasks_.push_back(std::move(task));
}

Scheduler::FrameId ManualScheduler::everyFrame(Task task)
{
    const FrameId id = nextId_++;
    frameTasks_.emplace(id, std::move(task));
    return id;
}

void ManualScheduler::stopEveryFrame(FrameId id)
{
    frameTasks_.erase(id);
}

bool ManualScheduler::runOneDueTimer(std::int64_t until)
{
    auto it = std::min_element(timers_.begin(), timers_.end(), [](const Timer& a, const Timer& b) {
        return a.due != b.due ? a.due < b.due : a.seq < b.seq;
    });
    if (it == timers_.end() || it->due > until)
        return false;
    // Taken out of the list before it runs, since the task may call after() and so move the
    // vector's elements.
    Timer t = std::move(*it);
    timers_.erase(it);
    now_ = std::max(now_, t.due);
    t.task();
    return true;
}

void ManualScheduler::runFrame()
{
    std::vector<Task> once;
    once.swap(nextFrameTasks_);
    for (auto& t : once)
        t();
    // Callbacks may add or stop others: an added one waits for the next frame, a stopped one is
    // skipped.
    std::vector<FrameId> ids;
    for (auto& [id, t] : frameTasks_)
        ids.push_back(id);
    for (FrameId id : ids) {
        auto it = frameTasks_.find(id);
        if (it != frameTasks_.end()) {
            Task copy = it->second;
            copy();
        }
    }
}

void ManualScheduler::runDue()
{
    while (runOneDueTimer(now_)) {
    }
}

void ManualScheduler::advance(std::int64_t ms)
{
    const std::int64_t end = now_ + std::max<std::int64_t>(ms, 0);
    runDue();
    while (true) {
        if (nextFrameAt_ <= now_)
            nextFrameAt_ = now_ + frameMs_;
        // With 17 ms frames from time 0, advance(40) runs frames at 17 and 34 and ends at 40; a
        // timer due at 17 runs before that frame.
        const std::int64_t step = std::min(end, nextFrameAt_);
        while (runOneDueTimer(step)) {
        }
        if (nextFrameAt_ <= end) {
            now_ = nextFrameAt_;
            runFrame();
            nextFrameAt_ = now_ + frameMs_;
            continue;
        }
        now_ = end;
        break;
    }
}

void ManualScheduler::runAll(std::int64_t limitMs)
{
    const std::int64_t stopAt = now_ + limitMs;
    while ((!timers_.empty() || !nextFrameTasks_.empty()) && now_ < stopAt)
        advance(frameMs_);
}

} // namespace platform
