/*
 * Runs delayed tasks on Qt single-shot timers and frame tasks on one repeating timer. That timer
 * ticks only while frame work exists: whatever changes the task lists calls updateFrameTimer()
 * afterwards, and onFrame() does so once its queued tasks are used up.
 */
#include "platform/QtScheduler.h"

namespace platform {

QtScheduler::QtScheduler(QObject* parent)
    : QObject(parent)
{
    clock_.start();
    frameTimer_.setTimerType(Qt::PreciseTimer);
    frameTimer_.setInterval(kFrameMs);
    connect(&frameTimer_, &QTimer::timeout, this, [this] { onFrame(); });
}

void QtScheduler::after(int ms, Task task)
{
    // With this object as context, a task still waiting when the scheduler is destroyed does not
    // run.
    QTimer::singleShot(ms < 0 ? 0 : ms, Qt::PreciseTimer, this, std::move(task));
}

void QtScheduler::nextFrame(Task task)
{
    nextFrameTasks_.push_back(std::move(task));
    updateFrameTimer();
}

Scheduler::FrameId QtScheduler::everyFrame(Task task)
{
    const FrameId id = nextId_++;
    frameTasks_.emplace(id, std::move(task));
    updateFrameTimer();
    return id;
}

void QtScheduler::stopEveryFrame(FrameId id)
{
    frameTasks_.erase(id);
    updateFrameTimer();
}

void QtScheduler::onFrame()
{
    // Tasks queued while this frame runs wait for the next one.
    std::vector<Task> once;
    once.swap(nextFrameTasks_);
    for (auto& t : once)
        t();
    // The ids are copied because callbacks may add or stop others while the loop runs.
    std::vector<FrameId> ids;
    for (auto& [id, t] : frameTasks_)
        ids.push_back(id);
    for (FrameId id : ids) {
        auto it = frameTasks_.find(id);
        if (it != frameTasks_.end()) {
            Task copy = it->second; // the task may stop itself while it runs
            copy();
        }
    }
    updateFrameTimer();
}

void QtScheduler::updateFrameTimer()
{
    const bool needed = !nextFrameTasks_.empty() || !frameTasks_.empty();
    // Calling start() on an active timer would restart its interval and delay the frame.
    if (needed && !frameTimer_.isActive())
        frameTimer_.start();
    else if (!needed && frameTimer_.isActive())
        frameTimer_.stop();
}

} // namespace platform
