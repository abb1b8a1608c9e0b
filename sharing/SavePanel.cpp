/*
 * Shows the save pop-up over its owner and takes it down again. open() has to come before
 * thisCloser(), which finds the top bar through the owner set there.
 */
#include "sharing/SavePanel.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/MainMenu.h"
#include "app/ZandrelPad.h"

SavePanel::SavePanel()
{
    setObjectName(QStringLiteral("SavePanel"));
    setStyleSheet(QStringLiteral("background: #222; color: white;"));
    auto* layout = new QVBoxLayout(this);
    message_ = new QLabel(qtTrId("save_panel_title"), this);
    layout->addWidget(message_);
    auto* close = new QPushButton(qtTrId("close"), this);
    close->setObjectName(QStringLiteral("close"));
    connect(close, &QPushButton::clicked, this, [this] { thisCloser(); });
    layout->addWidget(close);
    resize(420, 180);
}

SavePanel::~SavePanel()
{
    // The shade is a child of the owner, not of the panel, so it has to be deleted here; if the
    // owner deleted it first, the QPointer is null.
    delete shade_;
}

void SavePanel::open(ZandrelPad* owner, bool modal)
{
    owner_ = owner;
    if (modal) {
        shade_ = new QWidget(owner);
        shade_->setObjectName(QStringLiteral("modalShade"));
        // The alpha runs from 0 to 255: an opacity of 0.5 gives int(127.5) = 127. It is read once,
        // so it must be set before open().
        shade_->setStyleSheet(QStringLiteral("background: rgba(0,0,0,%1);").arg(int(modalShadeOpacity * 255)));
        shade_->setGeometry(owner->rect());
        shade_->show();
        shade_->raise();
    }
    // setParent() hides the widget, so show() has to follow it; raise() then puts the panel above
    // the shade.
    setParent(owner);
    move((owner->width() - width()) / 2, (owner->height() - height()) / 2);
    show();
    raise();
}

void SavePanel::saveControlDoneHandler()
{
    if (savedType != QLatin1String("zandrel"))
        return;
    message_->setText(qtTrId("save_panel_title"));
}

void SavePanel::thisCloser()
{
    if (owner_ && owner_->mainMenu && owner_->mainMenu->_savePanel == this)
        owner_->mainMenu->_savePanel = nullptr;
    modalShadeOpacity = 0;
    hide();
    deleteLater();
}
