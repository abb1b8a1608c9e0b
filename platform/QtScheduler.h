/*
 * Offers delayed tasks and frame tasks on Qt's event loop, with one timer shared by all frame
 * work.
 */
#pragma once
// Production clock: Qt single-shot timers and a 60 Hz frame clock.

#include <map>
#include <vector>

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include "platform/Scheduler.h"

namespace platform {

class QtScheduler final : public QObject, public Scheduler {
public:
    explicit QtScheduler(QObject* parent = nullptr);

    void after(int ms, Task task) override;
    void nextFrame(Task task) override;
    FrameId everyFrame(Task task) override;
    void stopEveryFrame(FrameId id) override;
    int frameMs() const override { return kFrameMs; }
    // Milliseconds since construction, not the time of day.
    std::int64_t nowMs() const override { return clock_.elapsed(); }

private:
    // 1000 / 60 is 16.7, rounded up to 17, which gives about 58.8 frames a second.
    static constexpr int kFrameMs = 17;
    void onFrame();
    void updateFrameTimer();

    QElapsedTimer clock_;
    QTimer frameTimer_;
    std::vector<Task> nextFrameTasks_;
    // Ordered by id, so callbacks run in the order they were registered.
    std::map<FrameId, Task> frameTasks_;
    FrameId nextId_ = 1;
};

} // namespace platform
