#pragma once
// The history drop-down beside the apply button: a list of the kept states, oldest
// first, each row with the state's thumbnail and a caption. A pick shows that state.

#include <QToolButton>

class QFrame;
class QListWidget;
class ZandrelPad;

class HistoryButton : public QToolButton {
    Q_OBJECT
public:
    HistoryButton(ZandrelPad* app, QWidget* parent);

    // The list of the drop-down (historyIlist); rows follow app->history.
    QListWidget* historyIlist() const { return list_; }
    void openList();
    void closeList();
    void clearSelection();

private:
    void refresh();

    ZandrelPad* app_;
    QFrame* popup_;
    QListWidget* list_;
    bool refreshing_ = false;
};
