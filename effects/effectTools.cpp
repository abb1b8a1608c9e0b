#include "effects/effectTools.h"

#include "app/ZandrelPad.h"

effectTools::effectTools(ZandrelPad* app, QWidget* parent)
    : QWidget(parent)
    , app_(app)
{
}

void effectTools::applyEffect() {}
void effectTools::effectListClearIndex() {}
