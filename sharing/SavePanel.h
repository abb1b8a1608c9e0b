#pragma once
// The save panel of the maker's web gallery, opened by the top bar as a modal pop-up.
// (Placeholder until the sharing services are built: it opens over a shade, names its
// road and closes; nothing is posted.)

#include <QPointer>
#include <QString>
#include <QWidget>

class ZandrelPad;
class QLabel;

class SavePanel : public QWidget {
    Q_OBJECT
public:
    // The shade laid under a modal pop-up, black at this opacity; 0 is fully transparent.
    inline static double modalShadeOpacity = 0;

    SavePanel();
    ~SavePanel() override;

    // Shows the panel over `owner`, on a shade when `modal`.
    void open(ZandrelPad* owner, bool modal);
    // The road: "zandrel" is the maker's gallery; any other value starts nothing.
    QString savedType;
    void saveControlDoneHandler();
    // Removes the pop-up, clears the top bar's field and takes the shade away.
    void thisCloser();

private:
    ZandrelPad* owner_ = nullptr;
    QPointer<QWidget> shade_;
    QLabel* message_ = nullptr;
};
