#pragma once
// The gallery sign-in and registration panel; it exists for the whole run and is
// shown and hidden in place. (Placeholder: the sign-in form is built with the sharing
// services; until then it shows its title and a close button.)

#include <QWidget>

class ZandrelPad;
class QLabel;
class QPushButton;

class ZDLoginPanel : public QWidget {
    Q_OBJECT
public:
    explicit ZDLoginPanel(ZandrelPad* app, QWidget* parent = nullptr);

signals:
    void closeLoginPanel();
    void loginok();

protected:
    void changeEvent(QEvent* event) override;
    ZandrelPad* app_;

private:
    void retranslate();
    QLabel* title_ = nullptr;
    QPushButton* close_ = nullptr;
};
