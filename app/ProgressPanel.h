#pragma once
// The busy overlay: a backdrop over the whole application with one line of text
// under a spinning indicator, shown while long work runs. It also takes every
// press, so nothing is started twice while the work runs. One instance lives for
// the whole run; the application shows and hides it.

#include <QString>
#include <QWidget>

#include "platform/Scheduler.h"

class ProgressPanel : public QWidget {
    Q_OBJECT
public:
    // `scale` is the metric multiplier of the screen (2 on wide screens).
    ProgressPanel(platform::Scheduler& scheduler, double scale, QWidget* parent = nullptr);
    ~ProgressPanel() override;

    const QString& text() const { return text_; }
    void setText(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void stopSpinning();

    platform::Scheduler& scheduler_;
    double scale_;
    QString text_;
    platform::Scheduler::FrameId spin_ = 0;
    int spokeLit_ = 0;
};
