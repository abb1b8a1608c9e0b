#pragma once
// A modal pop-up over the application. (Placeholder until its content is built:
// it opens, centres itself and closes, clearing the application's field.)

#include <QWidget>

class ZandrelPad;

class helpPanel : public QWidget {
    Q_OBJECT
public:
    explicit helpPanel(ZandrelPad* app, QWidget* parent);
    // Closes the pop-up; the application's field is cleared when it has gone.
    void closeIt();

protected:
    ZandrelPad* app_;
};
