#pragma once
// The settings panel: language, output size, accounts. (Placeholder: the panel is built later.)

#include <QWidget>

class ZandrelPad;

class SettingsPanel : public QWidget {
    Q_OBJECT
public:
    explicit SettingsPanel(ZandrelPad* app, QWidget* parent = nullptr);
    // Stores a changed language or output size and closes the panel.
    void saveToSettings();
    // Selects the row of the application's current language.
    void languageSelecting();

protected:
    ZandrelPad* app_;
};
