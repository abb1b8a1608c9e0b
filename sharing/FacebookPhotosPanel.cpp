/*
 * Builds a small dark pop-up with a label and a close button; closing it unhooks it from the top
 * bar, hides it and leaves the deletion to the event loop.
 */
#include "sharing/FacebookPhotosPanel.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/MainMenu.h"
#include "app/ZandrelPad.h"

FacebookPhotosPanel::FacebookPhotosPanel(ZandrelPad* app)
    : QWidget(app)
    , app_(app)
{
    setObjectName(QStringLiteral("FacebookPhotosPanel"));
    setStyleSheet(QStringLiteral("background: #222; color: white;"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(qtTrId("facebook_albums"), this));
    auto* close = new QPushButton(qtTrId("close"), this);
    connect(close, &QPushButton::clicked, this, [this] { thisCloser(); });
    layout->addWidget(close);
    resize(420, 180);
}

void FacebookPhotosPanel::thisCloser()
{
    // Cleared only when it points at this panel, so that another panel stored there is kept.
    if (app_->mainMenu && app_->mainMenu->facebookPhotosPanel == this)
        app_->mainMenu->facebookPhotosPanel = nullptr;
    hide();
    deleteLater();
}
