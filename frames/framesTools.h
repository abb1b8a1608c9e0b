#pragma once
// The Frame-mode panel: the least the application object relies on until the frames are built.

#include <QWidget>

class ZandrelPad;

class framesTools : public QWidget {
    Q_OBJECT
public:
    explicit framesTools(ZandrelPad* app, QWidget* parent = nullptr);
    void applyFrame();
    void listClearIndex();

protected:
    ZandrelPad* app_;
    QMetaObject::Connection followSlider_;
};
