/*
 * Mirrors the history in a pop-up list whose row numbers equal the history's indexes. The
 * history's changed() signal rebuilds the rows, and so does opening the list, just before it is
 * sized. A click goes the other way: its row number is passed to the application as the index of
 * the state to show. The refreshing_ flag makes the click handler ignore the list while the code
 * itself alters it.
 */
#include "app/HistoryButton.h"

#include <QFrame>
#include <QListWidget>
#include <QVBoxLayout>

#include "app/History.h"
#include "app/ZandrelPad.h"

namespace {
// The caption of a row: the name of what was applied, else how the state was made.
QString captionOf(const HistoryEntry& e, int index)
{
    // Entry 0 is captioned as the original even if it carries a row.
    if (index == 0)
        return qtTrId("history_original");
    if (e.effectItemIndex && !e.effectItemIndex->name.isEmpty())
        return e.effectItemIndex->name;
    // The text key is built from the action type: "edit" looks up "history_edit".
    return qtTrId(("history_" + e.actionType).toUtf8().constData());
}
} // namespace

HistoryButton::HistoryButton(ZandrelPad* app, QWidget* parent)
    : QToolButton(parent)
    , app_(app)
{
    setObjectName(QStringLiteral("historyButton"));
    // The pop-up belongs to the parent's window, so parent must not be null.
    popup_ = new QFrame(parent->window(), Qt::Popup);
    popup_->setObjectName(QStringLiteral("historyPopup"));
    auto* layout = new QVBoxLayout(popup_);
    layout->setContentsMargins(4, 4, 4, 4);
    list_ = new QListWidget(popup_);
    list_->setObjectName(QStringLiteral("historyIlist"));
    list_->setViewMode(QListView::ListMode);
    list_->setCursor(Qt::PointingHandCursor);
    layout->addWidget(list_);
    popup_->setAttribute(Qt::WA_StyledBackground);
    popup_->setStyleSheet(QStringLiteral(
        "#historyPopup { background: #1e1e1e; border: 1px solid #555; }"
        "QListWidget { background: #1e1e1e; color: white; border: none; outline: none; }"
        "QListWidget::item { padding: 2px; }"
        "QListWidget::item:hover { background: #333; }"
        "QListWidget::item:selected { background: #00B1D1; color: white; }"));

    connect(this, &QToolButton::clicked, this, [this] { openList(); });
    // A pick is taken on the release: closing the pop-up while the press is still being
    // handled leaves the pop-up unable to show again.
    connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // The row is read as a number first, because a refresh set off by the change of state
        // deletes the item.
        const int row = list_->row(item);
        if (refreshing_ || row < 0)
            return;
        closeList();
        app_->changeHistoryAction(row);
    });
    connect(app_->history.get(), &History::changed, this, [this] { refresh(); });
}

void HistoryButton::refresh()
{
    refreshing_ = true;
    const auto& g = *app_->gLength;
    const QSize thumb(int(g.undoBoxImgWidth), int(g.undoBoxImgHeight));
    list_->setIconSize(thumb);
    list_->clear();
    const auto& entries = app_->history->historyList;
    for (int i = 0; i < int(entries.size()); ++i) {
        const HistoryEntry& e = entries[std::size_t(i)];
        QPixmap pix;
        if (e.thumb)
            pix = QPixmap::fromImage(e.thumb->toImage()).scaled(thumb, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // Passing list_ appends the item and gives the list its ownership; a state without a
        // thumbnail gets an empty icon.
        auto* item = new QListWidgetItem(QIcon(pix), captionOf(e, i), list_);
        item->setSizeHint(QSize(int(g.undoBoxWidth) * 2, int(g.undoBoxImgHeight + g.undoBoxVerGap)));
    }
    list_->clearSelection();
    // No row stays current, so the highlight does not mark the current state.
    list_->setCurrentRow(-1);
    refreshing_ = false;
}

void HistoryButton::openList()
{
    refresh();
    const auto& g = *app_->gLength;
    // An empty history still opens a pop-up one row high.
    const int rows = std::max<int>(1, int(app_->history->historyList.size()));
    const int w = int(g.undoBoxWidth * 2.5);
    const int h = std::min(int(rows * (g.undoBoxImgHeight + g.undoBoxVerGap) + 16), app_->QWidget::height() - 40);
    popup_->resize(w, h);
    // Lines up the right edges: for a button 40 wide and a pop-up 250 wide, x is -210 in the
    // button's coordinates.
    popup_->move(mapToGlobal(QPoint(width() - w, height())));
    popup_->show();
}

void HistoryButton::closeList()
{
    popup_->hide();
}

void HistoryButton::clearSelection()
{
    refreshing_ = true;
    list_->clearSelection();
    list_->setCurrentRow(-1);
    refreshing_ = false;
}
