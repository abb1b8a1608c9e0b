#pragma once
// The one clock of the app. Every delay, next-frame call and per-frame callback
// goes through a Scheduler so that tests can run the app's timing exactly with
// ManualScheduler. Timers are never cancelled by later events: handlers test
// their conditions again when they run.

#include <cstdint>
#include <functional>

namespace platform {

class Scheduler {
public:
    using Task = std::function<void()>;
    using FrameId = std::uint64_t;

    virtual ~Scheduler() = default;

    // Run `task` once, `ms` milliseconds from now (0: as soon as the event loop turns).
    virtual void after(int ms, Task task) = 0;
    // Run `task` once at the next display frame.
    virtual void nextFrame(Task task) = 0;
    // Run `task` at every frame until stopEveryFrame(id); used while something is dragged.
    virtual FrameId everyFrame(Task task) = 0;
    virtual void stopEveryFrame(FrameId id) = 0;
    // The length of one display frame in whole milliseconds (17 at 60 Hz).
    virtual int frameMs() const = 0;
    // Milliseconds since this scheduler started.
    virtual std::int64_t nowMs() const = 0;
};

} // namespace platform
