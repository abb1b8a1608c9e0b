#pragma once
// The photo view: shows one display-size picture at a time and carries the swipe slider.
// (Placeholder with the members the application object calls; the full view replaces it.)

#include <QString>
#include <QWidget>

#include "gfx/Bitmap.h"

class ZandrelPad;

class imageCanvas : public QWidget {
    Q_OBJECT
public:
    explicit imageCanvas(ZandrelPad* app, QWidget* parent = nullptr);

    // Shows a copy of the bitmap; the flag is ignored.
    void setterToBitmap(const gfx::Bitmap& bitmap, bool flag = false);
    // The picture shown now, or null; it stays the canvas's.
    const gfx::Bitmap* getterToBitmapData() const;
    void initializeEvents();
    void removeAllEvents();
    void closeCropTool();
    void straighten_dispose();

    bool isEffect = true;
    double minimumSlide = -100;
    double maximumSlide = 100;
    double valueSlide = 100;
    bool isLiveDragging = true;
    QString labelValue;
    double snapInterval = 0;
    bool isOpenedColorPicker = false;
    QWidget* rotationPanel = nullptr;

signals:
    void changeslide();

private:
    ZandrelPad* app_;
    gfx::Bitmap shown_;
};
