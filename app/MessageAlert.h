#pragma once
// A toast: a short message with a tick or a warning icon that moves and fades in,
// and out again when asked. A new toast is made for every message; the
// application closes each one a fixed time after it opened. Only the content is
// drawn: the toast's own background is fully transparent.

#include <QString>
#include <QWidget>

#include "platform/Scheduler.h"

class MessageAlert : public QWidget {
    Q_OBJECT
public:
    // Length of the opening and of the closing effect.
    static constexpr int kEffectMs = 350;

    // `scale` is the metric multiplier of the screen (2 on wide screens).
    MessageAlert(platform::Scheduler& scheduler, double scale, QWidget* parent = nullptr);
    ~MessageAlert() override;

    const QString& text() const { return text_; }
    void setText(const QString& text);
    // true: the tick icon ("ChangesApplied"); false: the warning icon ("WarningIcon").
    bool trueIcon() const { return trueIcon_; }
    void setTrueIcon(bool trueIcon);
    // The resource of the icon shown.
    QString iconSource() const;

    // Each ends a running effect of its kind and plays it from the start.
    void playOpenEffect();
    void playCloseEffect();

    // Where the toast rests once opened, in its parent's coordinates.
    void setRestingPosition(const QPoint& topLeft);
    const QPoint& restingPosition() const { return resting_; }
    double opacity() const { return opacity_; }

signals:
    // The closing effect has ended.
    void endEffect();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    enum class Effect { None, Open, Close };
    void play(Effect effect);
    void step();
    void stopEffect();
    void fitToContent();

    platform::Scheduler& scheduler_;
    double scale_;
    QString text_;
    bool trueIcon_ = true;
    QPoint resting_;
    double opacity_ = 0;
    Effect effect_ = Effect::None;
    std::int64_t effectStarted_ = 0;
    platform::Scheduler::FrameId frames_ = 0;
};
