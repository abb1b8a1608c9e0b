#pragma once
// The top bar, and the orchestrator of everything that brings a photo in or takes the
// result out: the photo-source drop-down, the mode buttons, the settings button, the
// shared-path start and the three export roads (device, the maker's gallery, Facebook),
// including the save to the device's photo library. It owns no image data: every road
// reads the full-size image of the current history entry when it runs.
//
//   MainMenu.cpp            the bar, its buttons, drop-down and slide-in
//   MainMenuImport.cpp      photo sources, shared path, address and reload imports
//   MainMenuExport.cpp      export routing, the gallery and Facebook roads
//   MainMenuDeviceSave.cpp  the save to the device's photo library

#include <memory>

#include <QPointer>
#include <QString>
#include <QWidget>

#include "gfx/Bitmap.h"

class ZandrelPad;
class SavePanel;
class FacebookPhotosPanel;
class QLabel;
class QPushButton;
namespace platform {
class PhotoLibrary;
}

class MainMenu : public QWidget {
    Q_OBJECT
public:
    // How long the bar takes to slide in.
    static constexpr int kSlideInMs = 300;

    explicit MainMenu(ZandrelPad* app, QWidget* parent = nullptr);
    ~MainMenu() override;

    // Enters "EndAnimate": the bar moves down into place; when it stands, the application's
    // topMenuEffectEndHandler runs.
    void startSlideIn();
    // "StartBlank" or "EndAnimate".
    QString viewState() const { return viewState_; }

    void openPhotoPickerOnStart();
    // Runs the application's pending start action once, whichever caller comes last.
    void afterCommitProperties();
    void closeAllPanels();
    // Starts the export road "device", "zandrel" or "facebook".
    void controlSavedToApplyed(const QString& type);
    // Starts an import from a social source; only "facebook" does anything.
    void uploadSwitch(const QString& source);
    void startSharedPathToEdit(const QString& path);
    void onUrlUpload(const QString& url);
    void onReloadUpload();
    void closeFacebookPhotosPanel();

    // ---- fields
    QString savedType;
    QString uploadType;
    // The channel-swapped copy shared with Facebook on iOS, until the share answers.
    gfx::SharedBitmap shareCopy;
    QPointer<SavePanel> _savePanel;
    // A FacebookPhotosPanel while the pop-up is open.
    QPointer<QWidget> facebookPhotosPanel;
    // The platform photo library of a fallback device save, only while that save runs.
    std::unique_ptr<platform::PhotoLibrary> cameraRoll;

    // ---- controls
    QWidget* topMenuBack = nullptr;
    QWidget* shadowBottom = nullptr;
    QLabel* logo = nullptr;
    QPushButton* photosButton = nullptr;
    QWidget* photosDropDown = nullptr;
    QPushButton* cameraRollGetBtn = nullptr;
    QPushButton* cameraGetBtn = nullptr;
    QPushButton* facebookGetBtn = nullptr;
    QPushButton* editButton = nullptr;
    QPushButton* effectsButton = nullptr;
    QPushButton* framesButton = nullptr;
    QPushButton* exportOpenButton = nullptr;
    QPushButton* rateButton = nullptr;
    QWidget* rightMenuHolder = nullptr;

signals:
    // A device save has ended; `saved` tells whether the picture reached a photo library.
    void deviceSaveEnded(bool saved);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // MainMenu.cpp
    void buildBar();
    void layoutBar();
    void retranslate();
    void showModeSelection(const QString& state);
    void togglePhotosDropDown();
    void toggleExportDropDown();
    void sourceButton(void (MainMenu::*road)());
    void deferred(void (MainMenu::*step)());

    // MainMenuImport.cpp
    void openCameraRoll();
    void openCamera();
    void openFacebookImport();
    void listenToUpload(bool alsoCancel);
    void stopListeningToUpload();
    void uploadComplateHandler();
    void uploadCancelHandler();
    void openFacebookPhotosPanel();
    bool hasFacebookToken() const;

    // MainMenuExport.cpp
    void saveControlDoneHandler();
    void stopListeningToApply();
    void openLoginPanel();
    void closeLoginPanel();
    void loggedInOkHandler();
    void openSavePanel();
    void shareFacebook();
    void openFacebookLoginPanel();
    void stopListeningToFacebook();
    void facebookLoginError();
    void facebookLoggedinOk();

    // MainMenuDeviceSave.cpp
    void saveDevice();
    void saveDeviceAndroid();
    void saveDeviceIOS();
    void saveDeviceStatusHandler(const QString& code);
    void releaseSaveBridges();
    void sendCameraRolltoImage();
    void onDeviceComplate();
    void onDeviceError();
    void dropCameraRoll();

    ZandrelPad* app_;
    QString viewState_ = QStringLiteral("StartBlank");
    double slideOffset_ = 0;
    QMetaObject::Connection uploadComplate_;
    QMetaObject::Connection uploadCancel_;
    QMetaObject::Connection applyed_;
    QMetaObject::Connection applyFailed_;
    QMetaObject::Connection loginClose_;
    QMetaObject::Connection loginOk_;
    QMetaObject::Connection facebookIn_;
    QMetaObject::Connection facebookOut_;
    QMetaObject::Connection bridgeStatus_;
};
