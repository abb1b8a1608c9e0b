/*
 * Maps a resolution to a splash source and the source to a resource path, then renders that
 * picture once in the constructor. Painting only copies the stored pixmap, so later resizes move
 * the picture but never render it again.
 */
#include "app/PadSplashScreen.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace splash {

Source chooseSource(int resolution)
{
    Source s = Source::iPad;
    // The exact sizes come before the general test, which would otherwise take them as newiPad. So
    // 2224 gives newiPad2224, 2048 gives newiPad, and 1800 itself stays iPad.
    if (resolution == 2224)
        s = Source::newiPad2224;
    else if (resolution == 2388)
        s = Source::newiPad2388;
    else if (resolution == 2732)
        s = Source::newiPad2732;
    else if (resolution > 1800)
        s = Source::newiPad;
    // These two exact sizes win over the rule above.
    if (resolution == 1024)
        s = Source::iPad;
    else if (resolution == 1280)
        s = Source::android;
    return s;
}

QString nameOf(Source source)
{
    switch (source) {
    case Source::android: return QStringLiteral("android");
    case Source::iPad: return QStringLiteral("iPad");
    case Source::newiPad: return QStringLiteral("newiPad");
    case Source::newiPad2224: return QStringLiteral("newiPad2224");
    case Source::newiPad2388: return QStringLiteral("newiPad2388");
    case Source::newiPad2732: return QStringLiteral("newiPad2732");
    }
    // Reached only by a value outside the enumeration; the result is a null string.
    return {};
}

QString picturePath(Source source)
{
    switch (source) {
    case Source::android: return QStringLiteral(":/splash/splash_1280.svg");
    case Source::iPad: return QStringLiteral(":/splash/splash_1024.svg");
    case Source::newiPad: return QStringLiteral(":/splash/splash_2048.svg");
    case Source::newiPad2224: return QStringLiteral(":/splash/splash_2224.svg");
    case Source::newiPad2388: return QStringLiteral(":/splash/splash_2388.svg");
    case Source::newiPad2732: return QStringLiteral(":/splash/splash_2732.svg");
    }
    return {};
}

} // namespace splash

PadSplashScreen::PadSplashScreen(int resolution, QWidget* parent)
    : QWidget(parent)
{
    QSvgRenderer svg(splash::picturePath(splash::chooseSource(resolution)));
    // A missing picture shows none: only the black backdrop.
    if (svg.isValid()) {
        picture_ = QPixmap(svg.defaultSize());
        // A new pixmap has undefined content, so it is filled first; transparent parts of the
        // picture then show black like the backdrop.
        picture_.fill(Qt::black);
        QPainter p(&picture_);
        svg.render(&p);
    }
}

void PadSplashScreen::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    // A picture larger than the widget gets a negative offset and is cropped on both sides: 1280
    // in a width of 1000 starts at -140.
    if (!picture_.isNull())
        p.drawPixmap((width() - picture_.width()) / 2, (height() - picture_.height()) / 2, picture_);
}
