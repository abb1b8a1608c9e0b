#include "canvas/imageCanvas.h"

imageCanvas::imageCanvas(ZandrelPad* app, QWidget* parent)
    : QWidget(parent)
    , app_(app)
{
}

void imageCanvas::setterToBitmap(const gfx::Bitmap& bitmap, bool)
{
    shown_ = bitmap.clone();
    update();
}

const gfx::Bitmap* imageCanvas::getterToBitmapData() const
{
    return shown_.isNull() ? nullptr : &shown_;
}

void imageCanvas::initializeEvents() {}
void imageCanvas::removeAllEvents() { isEffect = true; }
void imageCanvas::closeCropTool() {}
void imageCanvas::straighten_dispose() {}
