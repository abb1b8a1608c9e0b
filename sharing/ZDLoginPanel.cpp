#include "sharing/ZDLoginPanel.h"

#include "app/ZandrelPad.h"

ZDLoginPanel::ZDLoginPanel(ZandrelPad* app, QWidget* parent)
    : QWidget(parent)
    , app_(app)
{
}
