/*
 * Builds the help and rate panels as simple boxes with a title and an OK button, which runs the
 * panel's own closeIt().
 */
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/ZandrelPad.h"
#include "app/helpPanel.h"
#include "app/ratePanel.h"

namespace {
void buildPlaceholder(QWidget* panel, const QString& title, std::function<void()> close)
{
    // Closing also deletes the panel, so closeIt() clears the application's pointer to it first.
    panel->setAttribute(Qt::WA_DeleteOnClose);
    panel->setStyleSheet("background: #222; color: white;");
    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(new QLabel(title, panel));
    auto* button = new QPushButton(QStringLiteral("OK"), panel);
    // With the panel as context, the connection ends when the panel is destroyed.
    QObject::connect(button, &QPushButton::clicked, panel, std::move(close));
    layout->addWidget(button);
    panel->resize(360, 160);
}
} // namespace

helpPanel::helpPanel(ZandrelPad* app, QWidget* parent)
    : QWidget(parent)
    , app_(app)
{
    buildPlaceholder(this, QStringLiteral("Help"), [this] { closeIt(); });
}

void helpPanel::closeIt()
{
    app_->_helpPanel.clear();
    close();
}

ratePanel::ratePanel(ZandrelPad* app, QWidget* parent)
    : QWidget(parent)
    , app_(app)
{
    buildPlaceholder(this, QStringLiteral("Rate"), [this] { closeIt(); });
}

void ratePanel::closeIt()
{
    app_->_ratePanel.clear();
    close();
}
