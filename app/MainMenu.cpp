#include "app/MainMenu.h"

#include "app/ZandrelPad.h"
#include "platform/Scheduler.h"

MainMenu::MainMenu(ZandrelPad* app, QWidget* parent)
    : QWidget(parent)
    , app_(app)
{
}

void MainMenu::startSlideIn()
{
    app_->services().scheduler->after(300, [app = app_] { app->topMenuEffectEndHandler(); });
}

void MainMenu::openPhotoPickerOnStart() {}

void MainMenu::afterCommitProperties()
{
    if (!app_->beforeCreatedStartedObject)
        return;
    app_->beforeCreatedStartedObject.reset();
}

void MainMenu::closeAllPanels() {}
void MainMenu::controlSavedToApplyed(const QString&) {}

void MainMenu::closeFacebookPhotosPanel()
{
    if (facebookPhotosPanel)
        facebookPhotosPanel->close();
    facebookPhotosPanel.clear();
}
