#include "app/ZandrelPad.h"

void ZandrelPad::refreshStage() {}
void ZandrelPad::onAdnroidPermission() {}
