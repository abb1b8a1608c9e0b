/*
 * Lays out a centred box with a title and a close button, and sets their texts again when the
 * language changes. The close button emits closeLoginPanel() and does not hide the panel; that is
 * left to whoever listens.
 */
#include "sharing/ZDLoginPanel.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/ZandrelPad.h"

ZDLoginPanel::ZDLoginPanel(ZandrelPad* app, QWidget* parent)
    : QWidget(parent)
    , app_(app)
{
    setObjectName(QStringLiteral("ZDLoginPanel"));
    // Until the sign-in form is built, the panel says what it is and can be closed, so that
    // it never lies unseen over the photo.
    auto* box = new QWidget(this);
    box->setObjectName(QStringLiteral("loginBox"));
    box->setAttribute(Qt::WA_StyledBackground);
    // The id selector keeps the box's background and border off the widgets inside it.
    box->setStyleSheet(QStringLiteral("#loginBox { background: #222; border: 1px solid #555; border-radius: 6px; }"
                                      "QLabel { color: white; font-size: 16px; }"
                                      "QPushButton { color: white; background: #3a3a3a; border: none;"
                                      " border-radius: 2px; padding: 8px 24px; font-size: 14px; }"
                                      "QPushButton:pressed { background: #00B1D1; }"));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(24, 20, 24, 20);
    column->setSpacing(16);
    title_ = new QLabel(box);
    title_->setAlignment(Qt::AlignCenter);
    column->addWidget(title_);
    close_ = new QPushButton(box);
    close_->setObjectName(QStringLiteral("close"));
    connect(close_, &QPushButton::clicked, this, &ZDLoginPanel::closeLoginPanel);
    column->addWidget(close_, 0, Qt::AlignCenter);
    // Runs after both widgets exist, since it writes to each of them without a test.
    retranslate();

    auto* centre = new QVBoxLayout(this);
    // The alignment keeps the box at its preferred size in the middle instead of stretching it
    // over the panel.
    centre->addWidget(box, 0, Qt::AlignCenter);
}

void ZDLoginPanel::retranslate()
{
    title_->setText(qtTrId("zandrel_sign_in"));
    close_->setText(qtTrId("close"));
}

void ZDLoginPanel::changeEvent(QEvent* event)
{
    // title_ is null until the constructor has made the label, so an earlier event is just passed
    // on.
    if (event->type() == QEvent::LanguageChange && title_)
        retranslate();
    QWidget::changeEvent(event);
}
