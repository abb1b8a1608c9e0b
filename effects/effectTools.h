#pragma once
// The Effect-mode panel. (Placeholder: the panel with its thumbnails is built later.)

#include <QWidget>

class ZandrelPad;

class effectTools : public QWidget {
    Q_OBJECT
public:
    explicit effectTools(ZandrelPad* app, QWidget* parent = nullptr);
    void applyEffect();
    void effectListClearIndex();

protected:
    ZandrelPad* app_;
};
