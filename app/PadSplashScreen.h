#pragma once
// The start-up splash: one of six pictures chosen by the screen's resolution.

#include <QString>
#include <QWidget>

namespace splash {

enum class Source { android, iPad, newiPad, newiPad2224, newiPad2388, newiPad2732 };

// The source for a screen resolution given as one number of pixels.
Source chooseSource(int resolution);
QString nameOf(Source source);
// The resource path of the source's picture.
QString picturePath(Source source);

} // namespace splash

// Shows the chosen picture unscaled, centred, over a black backdrop.
class PadSplashScreen : public QWidget {
    Q_OBJECT
public:
    PadSplashScreen(int resolution, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};
