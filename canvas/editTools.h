#pragma once
// The Edit-mode panel of the seventeen tools. (Placeholder: the tool panel is built later.)

#include <QWidget>

class ZandrelPad;

class editTools : public QWidget {
    Q_OBJECT
public:
    explicit editTools(ZandrelPad* app, QWidget* parent = nullptr);
    void applyFrame();
    void listClearIndex();

protected:
    ZandrelPad* app_;
};
