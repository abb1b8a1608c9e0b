/*
 * A bare widget that keeps the application pointer and passes its close request to the
 * application.
 */
#include "app/SettingsPanel.h"

#include "app/ZandrelPad.h"

SettingsPanel::SettingsPanel(ZandrelPad* app, QWidget* parent)
    : QWidget(parent)
    , app_(app)
{
}

void SettingsPanel::saveToSettings()
{
    app_->closeSettingsPanel();
}

void SettingsPanel::languageSelecting() {}
