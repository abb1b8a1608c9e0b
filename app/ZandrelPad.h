#pragma once
// The application object: the one instance that lives for the whole run and that
// every other part reaches for shared state and services (history, canvas, layout
// metrics, preview flags, busy overlay and toast, analytics, account state).
//
// Its operations are grouped by concern into several source files:
//   ZandrelPad.cpp            start-up, platform, states, back key, invocation, panels
//   ZandrelPadPreview.cpp     preview, apply and discard
//   ZandrelPadHistory.cpp     history list picks
//   ZandrelPadPreferences.cpp the "zdData" preferences, output sizes, languages, rating counter
//   ZandrelPadMessages.cpp    busy overlay and toast
//   ZandrelPadAnalytics.cpp   page views and events
//   ZandrelPadBridges.cpp     iPad status bar and Android permissions

#include <memory>
#include <optional>

#include <QJsonObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

#include "app/CatalogueRow.h"
#include "app/HistoryEntry.h"
#include "app/PublicVarsList.h"
#include "platform/Platform.h"

class Upload;
class History;
class FeedGetAndPost;
class FacebookNative;
class MainMenu;
class imageCanvas;
class editTools;
class effectTools;
class framesTools;
class SettingsPanel;
class ZDLoginPanel;
class ProgressPanel;
class MessageAlert;
class helpPanel;
class ratePanel;
class HistoryButton;
class QPushButton;
class QKeyEvent;
class VeskGallery;
class Save;
class IOSApplicationSettings;
class GATracker;
namespace platform {
class LocalStore;
class SecretStore;
}

class ZandrelPad : public QWidget {
    Q_OBJECT
public:
    // The pending start action of a URL-scheme invocation.
    struct StartAction {
        QString fnc;
        QString params;
    };

    explicit ZandrelPad(const platform::Platform& platform, QWidget* parent = nullptr);
    ~ZandrelPad() override;

    // The one application object of the run (null before it is built).
    static ZandrelPad* instance();

    // Runs start-up steps 2 to 4: pre-initialisation, children, "all children exist".
    // Separate from the constructor so tests can observe the order.
    void start();

    const platform::Platform& services() const { return platform_; }
    // The folder of the app's own stores: the configured one, else the default.
    QString dataFolder() const;

    // ---- owned objects, created with the application object in this order
    std::unique_ptr<Upload> upload;
    std::unique_ptr<History> history;
    std::unique_ptr<FeedGetAndPost> zdFeeds;
    std::unique_ptr<FacebookNative> _facebookNative;

    // ---- children placed by the layout
    MainMenu* mainMenu = nullptr;
    imageCanvas* ImageCanvas = nullptr;
    QWidget* applyHistory = nullptr;
    QPushButton* applyButton = nullptr;
    HistoryButton* historyButton = nullptr;
    QWidget* exportButton = nullptr;
    QPushButton* cameraRollSaveBtn = nullptr;
    QPushButton* zandrelSaveBtn = nullptr;
    QPushButton* facebookSaveBtn = nullptr;
    QWidget* calloutUpload = nullptr;
    SettingsPanel* _settingsPanel = nullptr;
    ZDLoginPanel* _loginPanel = nullptr;
    ProgressPanel* _progressPanel = nullptr;
    editTools* editMenu = nullptr;
    effectTools* effectMenu = nullptr;
    framesTools* frameMenu = nullptr;
    QPointer<helpPanel> _helpPanel;
    QPointer<ratePanel> _ratePanel;
    QPointer<MessageAlert> _messageAlert;

    // ---- native extensions, created on first use by whichever part needs them
    std::shared_ptr<IOSApplicationSettings> iossettingsnative;
    std::shared_ptr<Save> androidnative;
    std::shared_ptr<VeskGallery> androidVskCustomGallery;

    // ---- fields of the application object
    QString appName = "AndroidPad";
    std::unique_ptr<PublicVarsList> gLength;
    QString currentState = PublicVarsList::MAIN_STATE_UPLOAD;
    QString _oldState = PublicVarsList::MAIN_STATE_UPLOAD;
    bool firstCame = false;
    std::optional<StartAction> beforeCreatedStartedObject;
    double uploadDisplayWidth = 0;
    double displaySizeMaxW = 0;
    double displaySizeMaxH = 0;
    bool applyHistoryVisibility = false;
    bool isProcessingOpened = false;
    bool isUseAnimationNow = false;
    double zdUserID = 0;
    QString zdUserNick;
    QVariant sn_albumsData;
    QVariant sn_galleryData;
    int sn_albumsSelectedIndex = 0;
    // The application's size in pixels (the screen resolution when the window has none yet).
    double appWidth() const { return width_; }
    double appHeight() const { return height_; }

    // ---- preview flags
    QString actionType = "upload";
    bool isChangedData = false;
    CatalogueRowPtr itemSelectedItemIndex;
    bool _isAutoApply = false;
    bool previewPending() const { return !actionType.isEmpty() && isChangedData; }
    // An apply has started and has neither announced "applyed" nor failed.
    bool applyRunning() const { return applyRunning_; }

    // ---- preferences
    bool firstRun() const { return !firstCame; }
    std::optional<QJsonObject> facebookService;
    QString language = "en_US";
    QString _dpi = "5MP";
    int defaultResizeWidth = 2560;
    int defaultResizeHeight = 1920;
    int dpiSelectedIndex = 0;
    // The "zdData" record, open from start-up on.
    std::unique_ptr<platform::LocalStore> zdSharedObj;

    // ---- history list
    // The entry last picked in the history list; empty after the selection is cleared.
    std::optional<HistoryEntry> selectedHistory;

    // ---- start-up, states and panels
    void changeState(QString state);
    void openSettingsPanel();
    void closeSettingsPanel(const QVariant& arg = QVariant());
    void loginPanelListener();
    void loginPanelRemoveListener(const QVariant& arg = QVariant());
    void openLoginPanel();
    void closeLoginPanel(const QVariant& arg = QVariant());
    void openFacebookLoginPanel();
    void openHelpPanel();
    void openRatePanel();
    void refreshStage();
    void topMenuEffectEndHandler();
    // The back-key handler; returns whether the key was the back key (and so consumed).
    bool keyDown(int key);
    void applicationExit_();
    void onAdnroidPermission();
    // One URL-scheme invocation (Android only).
    void onInvoke(const QStringList& arguments);

    // ---- preview, apply and discard
    void openCanvasSlide(double minimum = 0, double maximum = 0, double value = 0, bool liveDragging = false,
                         const QString& caption = QString(), double snapInterval = 0, bool colourPicker = false,
                         bool reserved = false, const QString& sliderKind = "DEFAULT");
    void closeCanvasSlide();
    void applyImage(bool isAutoApply = false);
    void applyEndHandler();
    void discartImage();
    void setterDefaultImage();
    void clearRenderer();
    void addHistoryAction(gfx::Bitmap actionImage, gfx::Bitmap displayImage, gfx::Bitmap thumb);
    // The end of a panel's apply, in the protocol's order: the state goes into the history
    // with the pending kind and row, the flags are cleared, the overlay closes, and
    // "applyed" is announced. The panel clears its own list first.
    void completeApply(gfx::Bitmap actionImage, gfx::Bitmap displayImage, gfx::Bitmap thumb);
    // A panel's apply that cannot finish: the overlay closes, nothing is added to the
    // history, and the user is told to try again.
    void failApply();

    // ---- history list
    void changeHistoryAction(int index);
    void setToDefHistoryList();

    // ---- preferences
    void getZdSharedObj();
    void setFirstOpened();
    void setFacebookStageAndSaredObj(const std::optional<QJsonObject>& record, bool persist = true);
    void setLanguageSaredObj(const QString& language, bool persist = true);
    void setDpiSharedObj(const QString& size);
    void setOnlyDpi(const QString& size);
    void iRateManager();
    void setRateCount(int count = 0);
    void setRateNothanks();

    // ---- busy overlay and toast
    void openProgressPanel(const QString& text);
    void closeProcessPanel();
    void openMessageAlert(const QString& text, bool trueIcon = true);

    // ---- analytics
    // Starts the analytics extension; its last step defers the Android permission check.
    void startAnalytics();
    void GaTackerPageView(const QString& page = "UPLOAD");
    void GaTrackerEvent(const QString& category = "UPLOAD", const QString& label = "UPLOAD_TYPE",
                        const QString& action = "CAMERAROLL");
    // The tracker; null until analytics has started, and for the run when none was created.
    std::unique_ptr<GATracker> gaTrack;

    // The tool panel of a state, or null (not a tool state, or not entered yet).
    QWidget* statePanel(const QString& state) const;
    // Whether the app has asked the platform to quit.
    bool exiting() const { return exiting_; }

signals:
    // Dispatched by the panel that finished an apply.
    void applyed();
    // An apply ended without a new state (no panel for its kind, or the panel failed).
    void applyFailed();
    void stateChanged(const QString& state);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

    // The panel side of an apply and a discard; virtual so that tests can stand small
    // fake panels in. callPanelApply answers false when no panel serves `kind`.
    virtual bool callPanelApply(const QString& kind);
    virtual void clearPanelLists();

private:
    void retranslate();
    void preinitialize();
    void createChildren();
    void creationComplete();
    void layoutChildren();
    void showStatePanel();
    QWidget* createStatePanel(const QString& state);

    platform::Platform platform_;
    QMetaObject::Connection applyedConnection_;
    bool applyRunning_ = false;
    // A discard came while the apply ran; it is carried out if the apply fails.
    bool discardAfterApply_ = false;
    QMetaObject::Connection permissionConnection_;
    // The secret store of the run when the platform offers none.
    std::unique_ptr<platform::SecretStore> ownSecrets_;
    platform::SecretStore& secrets();
    // How often the stored sign-in record has been written or removed in this run.
    int facebookRecordChanges_ = 0;
    // The "zdData" record, opened when first needed.
    platform::LocalStore& preferences();
    QMetaObject::Connection loginCloseConnection_;
    QMetaObject::Connection loginOkConnection_;
    double width_ = 0;
    double height_ = 0;
    double applyHistoryRight_ = 0;
    bool exiting_ = false;
};
