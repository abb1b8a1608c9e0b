#pragma once
// The top bar: photo sources, mode buttons, settings and the export roads.
// (Placeholder with the members the application object calls; the full bar replaces it.)

#include <QPointer>
#include <QString>
#include <QWidget>

class ZandrelPad;

class MainMenu : public QWidget {
    Q_OBJECT
public:
    explicit MainMenu(ZandrelPad* app, QWidget* parent = nullptr);

    // Starts the slide-in; when it ends the application's topMenuEffectEndHandler runs.
    void startSlideIn();
    void openPhotoPickerOnStart();
    // Runs the application's pending start action, if one is stored.
    void afterCommitProperties();
    void closeAllPanels();
    void controlSavedToApplyed(const QString& savedType);

    // The Facebook photos pop-up while it is open.
    QPointer<QWidget> facebookPhotosPanel;
    void closeFacebookPhotosPanel();

private:
    ZandrelPad* app_;
};
