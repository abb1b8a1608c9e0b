/*
 * A widget that stores its application pointer; both methods are empty.
 */
#include "canvas/editTools.h"

#include "app/ZandrelPad.h"

editTools::editTools(ZandrelPad* app, QWidget* parent)
    : QWidget(parent)
    , app_(app)
{
}

void editTools::applyFrame() {}
void editTools::listClearIndex() {}
