#include <algorithm>

#include <QPointer>

#include "app/MessageAlert.h"
#include "app/ProgressPanel.h"
#include "app/ZandrelPad.h"
#include "platform/Scheduler.h"

namespace {
// How long a toast stays before its closing effect starts.
constexpr int kToastMs = 3000;
} // namespace

void ZandrelPad::openProgressPanel(const QString& text)
{
    // One overlay, nothing counted: a second opening only replaces the text.
    _progressPanel->setText(text);
    isProcessingOpened = true;
    _progressPanel->show();
    _progressPanel->raise();
}

void ZandrelPad::closeProcessPanel()
{
    isProcessingOpened = false;
    _progressPanel->setText(QString());
    _progressPanel->hide();
}

void ZandrelPad::openMessageAlert(const QString& text, bool trueIcon)
{
    auto* toast = new MessageAlert(*platform_.scheduler, gLength ? gLength->NEWIPAD_MULTIPLY : 1.0, this);
    toast->setText(text);
    toast->setTrueIcon(trueIcon);
    // Toasts on screen together stand one above the other instead of covering each other.
    int top = QWidget::height() - int(QWidget::height() * 0.12);
    for (MessageAlert* other : findChildren<MessageAlert*>(Qt::FindDirectChildrenOnly))
        if (other != toast && !other->isHidden())
            top = std::min(top, other->restingPosition().y());
    const int gap = toast->height() / 4;
    toast->setRestingPosition(QPoint((QWidget::width() - toast->width()) / 2, top - toast->height() - gap));
    toast->show();
    toast->raise();
    _messageAlert = toast;

    QPointer<MessageAlert> alive(toast);
    connect(toast, &MessageAlert::endEffect, this, [this, alive] {
        _messageAlert = nullptr;
        if (alive) {
            alive->hide();
            alive->deleteLater();
        }
    });
    toast->playOpenEffect();
    platform_.scheduler->after(kToastMs, [alive] {
        if (alive)
            alive->playCloseEffect();
    });
}
