#include "app/ProgressPanel.h"

ProgressPanel::ProgressPanel(QWidget* parent)
    : QWidget(parent)
{
    hide();
}
