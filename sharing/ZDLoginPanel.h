#pragma once
// The gallery sign-in and registration panel; it exists for the whole run and is
// shown and hidden in place. (Placeholder: the panel is built with the sharing services.)

#include <QWidget>

class ZandrelPad;

class ZDLoginPanel : public QWidget {
    Q_OBJECT
public:
    explicit ZDLoginPanel(ZandrelPad* app, QWidget* parent = nullptr);

signals:
    void closeLoginPanel();
    void loginok();

protected:
    ZandrelPad* app_;
};
