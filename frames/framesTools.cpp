#include "frames/framesTools.h"

#include "app/ZandrelPad.h"

framesTools::framesTools(ZandrelPad* app, QWidget* parent)
    : QWidget(parent)
    , app_(app)
{
}

void framesTools::applyFrame()
{
    // No frame catalogue yet, so no frame preview can be pending: nothing to render.
    disconnect(followSlider_);
}

void framesTools::listClearIndex()
{
    disconnect(followSlider_);
}
