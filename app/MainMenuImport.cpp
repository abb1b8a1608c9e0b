// The photo sources of the top bar: photo library, camera and Facebook albums, the path
// another app hands over, an address, and the reload at a new output size.

#include <QJsonObject>

#include "app/History.h"
#include "app/MainMenu.h"
#include "app/PublicVarsList.h"
#include "app/ZandrelPad.h"
#include "canvas/imageCanvas.h"
#include "import/Upload.h"
#include "platform/PhotoLibrary.h"
#include "platform/Scheduler.h"
#include "sharing/FacebookNative.h"
#include "sharing/FacebookPhotosPanel.h"

namespace {

constexpr int kSharedPathDelayMs = 300;


} // namespace

// Copies the waiting action and clears it before its name is checked, so an action with another
// name is dropped here, not kept for a later call.
void MainMenu::afterCommitProperties()
{
    if (!app_->beforeCreatedStartedObject)
        return;
    // Taken before anything else, so the start runs once whichever caller comes last.
    const ZandrelPad::StartAction start = *app_->beforeCreatedStartedObject;
    app_->beforeCreatedStartedObject.reset();
    if (start.fnc != QLatin1String("startSharedPathToEdit"))
        return;
    // The menu may be destroyed during the delay; the guarded pointer then reads null and the path
    // is ignored.
    QPointer<MainMenu> self(this);
    app_->services().scheduler->after(kSharedPathDelayMs, [self, path = start.params] {
        if (self)
            self->startSharedPathToEdit(path);
    });
}

void MainMenu::startSharedPathToEdit(const QString& path)
{
    app_->GaTrackerEvent(QStringLiteral("UPLOAD"), QStringLiteral("UPLOAD_TYPE"), QStringLiteral("EXTERNAL"));
    // Connected before the import starts, so a result signalled during the call itself is not
    // missed.
    listenToUpload(true);
    app_->upload->onImagePickedNativeAndroid(path);
}

void MainMenu::openCameraRoll()
{
    const platform::PhotoLibraryHost* library = app_->services().photoLibrary;
    if (!library || !library->supportsBrowseForImage())
        return;
    listenToUpload(true);
    if (app_->appName != QLatin1String("iPad")) {
        app_->upload->browseNativeAndroid(true, false);
        return;
    }
    const PublicVarsList& g = *app_->gLength;
    // A one-pixel anchor at the bar's lower edge, half a button right of the holder's left side:
    // with a button width of 80 and the holder at 900, x is 940.
    const QRectF anchor(g.rightMenuButtonWidth / 2 + rightMenuHolder->x(), g.MAIN_MENU_HEIGHT, 1, 1);
    app_->upload->browseNativeIOS(true, false, anchor);
}

void MainMenu::openCamera()
{
    listenToUpload(true);
    if (app_->appName != QLatin1String("iPad"))
        app_->upload->browseNativeAndroid(true, true);
    else
        app_->upload->browseNativeIOS(true, true);
}

void MainMenu::openFacebookImport()
{
    uploadSwitch(QStringLiteral("facebook"));
}

void MainMenu::onUrlUpload(const QString& url)
{
    // Adds no cancel connection, but one left by an earlier import stays until
    // stopListeningToUpload().
    listenToUpload(false);
    app_->upload->urlUploadStart(url);
}

void MainMenu::onReloadUpload()
{
    app_->openProgressPanel(QStringLiteral("Downloading..."));
    listenToUpload(false);
    app_->upload->mediaReloadHandler();
}

void MainMenu::listenToUpload(bool alsoCancel)
{
    // Listening twice to the same import must not show its photo twice.
    if (!uploadComplate_)
        uploadComplate_ = connect(app_->upload.get(), &Upload::upload_complate, this, &MainMenu::uploadComplateHandler);
    if (alsoCancel && !uploadCancel_)
        uploadCancel_ = connect(app_->upload.get(), &Upload::upload_cancel, this, &MainMenu::uploadCancelHandler);
}

void MainMenu::stopListeningToUpload()
{
    // Both handles are emptied as well, because listenToUpload() tests them to decide whether to
    // connect again.
    disconnect(uploadComplate_);
    disconnect(uploadCancel_);
    uploadComplate_ = {};
    uploadCancel_ = {};
}

void MainMenu::uploadComplateHandler()
{
    // One result ends the listening, so each new import has to call listenToUpload() again.
    stopListeningToUpload();
    if (app_->history->historyList.empty())
        return;
    // The local reference keeps the bitmap alive while the canvas reads it, even if the history
    // changes meanwhile.
    const gfx::SharedBitmap display = app_->history->historyList.front().displayBitmapData;
    if (display)
        app_->ImageCanvas->setterToBitmap(*display, false);
}

void MainMenu::uploadCancelHandler()
{
    stopListeningToUpload();
}

bool MainMenu::hasFacebookToken() const
{
    // A missing service, a missing token and an empty token all count as signed out.
    return app_->facebookService
           && !app_->facebookService->value(QStringLiteral("accessToken")).toString().isEmpty();
}

void MainMenu::uploadSwitch(const QString& source)
{
    if (source != QLatin1String("facebook"))
        return;
    if (hasFacebookToken()) {
        deferred(&MainMenu::openFacebookPhotosPanel);
        return;
    }
    // Set before the sign-in opens: facebookLoggedinOk() reads it to choose the photos panel over
    // a share.
    uploadType = QStringLiteral("facebook");
    deferred(&MainMenu::openFacebookLoginPanel);
}

void MainMenu::openFacebookPhotosPanel()
{
    // Cleared even when a panel is already open, otherwise the next sign-in for an export would
    // lead here again.
    uploadType.clear();
    if (facebookPhotosPanel)
        return;
    auto* panel = new FacebookPhotosPanel(app_);
    panel->move((app_->width() - panel->width()) / 2, (app_->height() - panel->height()) / 2);
    panel->show();
    panel->raise();
    facebookPhotosPanel = panel;
}
