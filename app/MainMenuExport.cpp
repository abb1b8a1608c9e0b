// The export roads: routing by savedType after an automatic apply of a pending preview,
// the maker's gallery (after a sign-in where needed) and the Facebook share.

#include <QJsonObject>

#include "app/History.h"
#include "app/MainMenu.h"
#include "app/PublicVarsList.h"
#include "app/ZandrelPad.h"
#include "imaging/RedBlueSwap.h"
#include "sharing/FacebookNative.h"
#include "sharing/SavePanel.h"
#include "sharing/ZDLoginPanel.h"

void MainMenu::controlSavedToApplyed(const QString& type)
{
    savedType = type;
    if (app_->previewPending()) {
        // The export saves what the user sees: the pending preview becomes a new entry first.
        stopListeningToApply();
        applyed_ = connect(app_, &ZandrelPad::applyed, this, &MainMenu::saveControlDoneHandler);
        // An apply that fails leaves nothing new to save: the export ends with it, so that a
        // later apply does not start a forgotten export.
        applyFailed_ = connect(app_, &ZandrelPad::applyFailed, this, [this] {
            stopListeningToApply();
            savedType.clear();
        });
        app_->applyImage(true);
        return;
    }
    deferred(&MainMenu::saveControlDoneHandler);
}

void MainMenu::stopListeningToApply()
{
    disconnect(applyed_);
    disconnect(applyFailed_);
    applyed_ = {};
    applyFailed_ = {};
}

void MainMenu::saveControlDoneHandler()
{
    app_->GaTackerPageView(QStringLiteral("SAVE"));
    stopListeningToApply();
    if (savedType == QLatin1String("device")) {
        deferred(&MainMenu::saveDevice);
        savedType.clear();
    } else if (savedType == QLatin1String("zandrel")) {
        deferred(app_->zdUserID > 0 ? &MainMenu::openSavePanel : &MainMenu::openLoginPanel);
    } else if (savedType == QLatin1String("facebook")) {
        deferred(hasFacebookToken() ? &MainMenu::shareFacebook : &MainMenu::openFacebookLoginPanel);
    }
}

// ---- the maker's gallery

void MainMenu::openLoginPanel()
{
    disconnect(loginClose_);
    disconnect(loginOk_);
    loginClose_ = connect(app_->_loginPanel, &ZDLoginPanel::closeLoginPanel, this, &MainMenu::closeLoginPanel);
    loginOk_ = connect(app_->_loginPanel, &ZDLoginPanel::loginok, this, &MainMenu::loggedInOkHandler);
    app_->openLoginPanel();
}

void MainMenu::closeLoginPanel()
{
    disconnect(loginClose_);
    disconnect(loginOk_);
    app_->closeLoginPanel();
}

void MainMenu::loggedInOkHandler()
{
    disconnect(loginClose_);
    disconnect(loginOk_);
    app_->closeLoginPanel();
    if (app_->zdUserID > 0)
        deferred(&MainMenu::openSavePanel);
}

void MainMenu::openSavePanel()
{
    SavePanel::modalShadeOpacity = PublicVarsList::POPUP_MODAL_TRASNPARENCY;
    stopListeningToApply();
    if (_savePanel)
        _savePanel->thisCloser();
    auto* panel = new SavePanel();
    _savePanel = panel;
    panel->open(app_, true);
    panel->savedType = savedType;
    panel->saveControlDoneHandler();
    savedType.clear();
}

// ---- Facebook

void MainMenu::shareFacebook()
{
    const HistoryEntry* entry = app_->history->current();
    if (!entry || !entry->actionImage)
        return;
    gfx::SharedBitmap picture = entry->actionImage;
    gfx::SharedBitmap copy;
    if (app_->appName == QLatin1String("iPad")) {
        copy = std::make_shared<const gfx::Bitmap>(ZdImage::redBlueSwappedOpaque(*picture));
        shareCopy = copy;
        picture = copy;
    }
    // The share holds its own reference, so an entry evicted meanwhile frees nothing in use;
    // the answer of an earlier share forgets only its own copy, never a later one.
    QPointer<MainMenu> self(this);
    app_->_facebookNative->sharePhoto(picture, [self, copy = std::weak_ptr<const gfx::Bitmap>(copy)] {
        if (self && self->shareCopy && self->shareCopy == copy.lock())
            self->shareCopy.reset();
    });
}

void MainMenu::openFacebookLoginPanel()
{
    stopListeningToFacebook();
    FacebookNative* facebook = app_->_facebookNative.get();
    facebookOut_ = connect(facebook, &FacebookNative::facebook_not_loggedin, this, &MainMenu::facebookLoginError);
    facebookIn_ = connect(facebook, &FacebookNative::facebook_loggedin, this, &MainMenu::facebookLoggedinOk);
    app_->openFacebookLoginPanel();
}

void MainMenu::stopListeningToFacebook()
{
    disconnect(facebookIn_);
    disconnect(facebookOut_);
}

void MainMenu::facebookLoginError()
{
    stopListeningToFacebook();
    savedType.clear();
    // A failed sign-in ends the import it was started for too, so that a later sign-in for an
    // export shares instead of opening the photos pop-up.
    uploadType.clear();
}

void MainMenu::facebookLoggedinOk()
{
    stopListeningToFacebook();
    if (!hasFacebookToken()) {
        savedType.clear();
        return;
    }
    if (uploadType == QLatin1String("facebook"))
        deferred(&MainMenu::openFacebookPhotosPanel);
    else if (savedType == QLatin1String("facebook"))
        deferred(&MainMenu::shareFacebook);
}
