#include "app/MessageAlert.h"

MessageAlert::MessageAlert(QWidget* parent)
    : QWidget(parent)
{
}
