/*
 * Shows the working picture with a swipe slider or a colour palette drawn over it. Pictures enter
 * through setterToBitmap, which cross-fades on a scheduler frame callback or swaps at once,
 * depending on isEffect. Mouse and touch input both end in pressAt, moveTo and releaseAt; these
 * change the value or colour, clear isEffect so that the next picture arrives without a fade, and
 * schedule the changeslide signal. initializeEvents turns press handling on, and removeAllEvents
 * turns it off and sets isEffect again.
 */
#include "canvas/imageCanvas.h"

#include <algorithm>

#include <QCursor>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadialGradient>
#include <QTouchEvent>

#include "app/History.h"
#include "app/PublicVarsList.h"
#include "app/TextBundle.h"
#include "app/ZandrelPad.h"
#include "canvas/CanvasPictures.h"
#include "canvas/SlideMath.h"
#include "gfx/DrawBitmap.h"
#include "imaging/ImageUtils.h"

namespace {

// Fits a picture larger than the display box into it and flattens it onto opaque white.
gfx::Bitmap flattenIntoBox(const gfx::Bitmap& source, double boxW, double boxH)
{
    const gfx::Bitmap fitted = ZdImage::ImageUtils::matrixResizeImage(source, boxW, boxH);
    gfx::Bitmap flat(fitted.width(), fitted.height(), false, 0xFFFFFFFF);
    gfx::DrawOptions smooth;
    smooth.smoothing = true;
    gfx::drawBitmap(flat, fitted, smooth);
    return flat;
}

// The text of the shown value: as many decimals as the snap interval has.
QString valueText(double value, double snapInterval)
{
    int decimals = 0;
    // Counts the tenfold steps to a whole number: 0.25, 2.5, 25 gives 2 decimals, and an interval
    // of 0 gives none. The limit of 4 ends the loop for an interval that never lands exactly on a
    // whole number.
    for (double i = snapInterval; decimals < 4 && i != std::floor(i); i *= 10)
        ++decimals;
    return QString::number(value, 'f', decimals);
}

} // namespace

imageCanvas::imageCanvas(ZandrelPad* app, QWidget* parent)
    : QWidget(parent)
    , app_(app)
{
    setObjectName(QStringLiteral("imageCanvas"));
    setAttribute(Qt::WA_AcceptTouchEvents);

    const bool paletteRet = app_->appWidth() > 1500;
    // Kept in two forms: pickColor reads pixels from the bitmap, and paintPalette draws the
    // premultiplied image.
    palette_ = canvaspictures::palette(paletteRet);
    paletteImage_ = palette_.constView().convertToFormat(QImage::Format_ARGB32_Premultiplied);

    rotationPanel = new QWidget(this);
    rotationPanel->setObjectName(QStringLiteral("rotationPanel"));
    auto* row = new QHBoxLayout(rotationPanel);
    row->setContentsMargins(0, 0, 0, 0);
    const double m = metricScale();
    const int side = int(56 * m);
    const QString suffix = paletteRet ? QStringLiteral("Ret") : QString();
    auto makeButton = [&](const QString& icon, void (imageCanvas::*signal)()) {
        auto* b = new QPushButton(rotationPanel);
        b->setObjectName(icon);
        b->setFixedSize(side, side);
        b->setIcon(QIcon(QPixmap::fromImage(canvaspictures::render(icon + suffix, QSize(side, side) * 0.75))));
        b->setIconSize(QSize(side, side) * 0.75);
        b->setFlat(true);
        b->setStyleSheet(QStringLiteral("QPushButton { background: rgba(0,0,0,140); border-radius: %1px; }"
                                        "QPushButton:pressed { background: rgba(0,177,209,200); }")
                             .arg(int(8 * m)));
        row->addWidget(b);
        // Wired to `pressed`, so the canvas's signal goes out when the button goes down, not on
        // release.
        connect(b, &QPushButton::pressed, this, signal);
        return b;
    };
    rotateButton_ = makeButton(QStringLiteral("rotateIcon"), &imageCanvas::rotate);
    flipVerticalButton_ = makeButton(QStringLiteral("flipVerticalIcon"), &imageCanvas::flipvertical);
    flipHorizontalButton_ = makeButton(QStringLiteral("flipHorizontalIcon"), &imageCanvas::fliphorizontal);
    rotationPanel->adjustSize();
    rotationPanel->hide();

    trackBase_ = canvaspictures::render(QStringLiteral("slideBase"), QSize(600, 12) * m);
    // Has to follow the creation of the rotation panel, because it places that panel at once.
    initializeEvents();
    // Made after the window may already be on screen: shown with it either way.
    show();
}

imageCanvas::~imageCanvas()
{
    // The frame callback captures a bare `this`, so it must be stopped before the object goes. The
    // one-shot callbacks hold a QPointer instead and find it null.
    if (fadeFrame_)
        scheduler().stopEveryFrame(fadeFrame_);
}

platform::Scheduler& imageCanvas::scheduler() const
{
    return *app_->services().scheduler;
}

double imageCanvas::metricScale() const
{
    return app_->gLength ? app_->gLength->NEWIPAD_MULTIPLY : 1.0;
}

int imageCanvas::announceDelayMs() const
{
    // A frameMs of 16 gives 1000 / 16 = 62.5, rounded to 63. The lower bound of 1 prevents a
    // division by zero.
    return int(std::lround(1000.0 / std::max(1, scheduler().frameMs())));
}

// ---- pictures

void imageCanvas::setterToBitmap(const gfx::Bitmap& bitmap, bool)
{
    if (bitmap.isNull())
        return;
    const double boxW = app_->displaySizeMaxW;
    const double boxH = app_->displaySizeMaxH;
    // Before an import has set the box there is nothing to fit into.
    const bool tooLarge = boxW > 0 && boxH > 0 && (bitmap.width() > boxW || bitmap.height() > boxH);
    // One side over the limit is enough: in a 764 x 600 box an 800 x 300 picture is shrunk and
    // flattened, while one that fits is only cloned.
    gfx::Bitmap kept = tooLarge ? flattenIntoBox(bitmap, boxW, boxH) : bitmap.clone();

    if (isEffect) {
        // Stays set for the whole fade; onFadeFrame clears it on the call that ends the fade.
        app_->isUseAnimationNow = true;
        buffers_.fadeTo(std::move(kept), scheduler().nowMs());
        // A fade that takes over a running one goes on with the same callback. Registering a
        // second would overwrite the handle needed to stop the first.
        if (!fadeFrame_)
            fadeFrame_ = scheduler().everyFrame([this] { onFadeFrame(); });
    } else {
        buffers_.replaceShown(std::move(kept));
    }
    const double d = app_->gLength ? app_->gLength->NEWIPAD_MULTIPLY_DISPLAY : 1.0;
    // After fadeTo the view already names the incoming picture, so the wrapper takes the new size
    // at the start of the fade.
    if (const gfx::Bitmap* shown = buffers_.shown())
        wrapper_ = QSizeF(shown->width() * d, shown->height() * d);
    update();
}

const gfx::Bitmap* imageCanvas::getterToBitmapData() const
{
    return buffers_.shown();
}

void imageCanvas::onFadeFrame()
{
    if (buffers_.advance(scheduler().nowMs())) {
        scheduler().stopEveryFrame(fadeFrame_);
        // Zeroing the handle lets the next fade register a callback again and tells the destructor
        // there is nothing to stop.
        fadeFrame_ = 0;
        app_->isUseAnimationNow = false;
    }
    update();
}

// ---- slider life

void imageCanvas::initializeEvents()
{
    followingPresses_ = true;
    // The starting point for releaseAt's comparison, so a value set before this call does not
    // count as changed by a swipe.
    announcedValue_ = valueSlide;
    if (!app_->history->empty()) {
        _slideOpened = true;
        sliderCoordinateCalc();
        // The callback does nothing if the canvas is destroyed before the next frame. The track is
        // chosen from the application state as it stands then, not now.
        QPointer<imageCanvas> self(this);
        scheduler().nextFrame([self] {
            if (self)
                self->sliderTypeChange(QStringLiteral("DEFAULT"));
        });
    }
    placeRotationPanel();
    update();
}

void imageCanvas::removeAllEvents()
{
    followingPresses_ = false;
    // Cuts off a swipe in progress: later moves and the release find this false and return.
    followingMoves_ = false;
    _slideOpened = false;
    isEffect = true;
    update();
}

void imageCanvas::sliderTypeChange(const QString& type)
{
    _sliderType = type;
    // A minimum below 0 makes paintSlider fill from the centre instead of from the left end.
    _isSliderRotation = minimumSlide < 0;
    QString key;
    const QString& state = app_->currentState;
    if (state == PublicVarsList::MAIN_STATE_EDIT)
        key = QStringLiteral("slideEdit");
    else if (state == PublicVarsList::MAIN_STATE_EFFECT)
        key = QStringLiteral("sliderDef");
    else if (state == PublicVarsList::MAIN_STATE_FRAME)
        key = QStringLiteral("slideFrame");
    // In any other state the present track picture stays. The key comparison below spares
    // rendering the SVG again when the choice is unchanged.
    if (!key.isEmpty()) {
        if (app_->appWidth() > 1800)
            key += QStringLiteral("Ret");
        if (key != trackKey_) {
            trackKey_ = key;
            track_ = canvaspictures::render(key, QSize(600, 12) * metricScale());
        }
    }
    update();
}

// ---- touches

void imageCanvas::pressAt(QPointF p)
{
    if (!followingPresses_)
        return;
    // Set only by an accepted press, so a move or release without one is ignored.
    followingMoves_ = true;
    if (isOpenedColorPicker) {
        colorPickerVisibility = true;
        isEffect = false;
        pickColor(p);
        announceNextFrame();
        update();
        return;
    }
    // The swipe is relative: the press records where it starts, and only the later travel changes
    // the value, so touching the track does not make the knob jump.
    _startXval = p.x();
    if (isLiveDragging && p.x() != _currentXval) {
        isEffect = false;
        _currentXval = p.x();
    }
}

void imageCanvas::moveTo(QPointF p)
{
    if (!followingMoves_)
        return;
    if (isOpenedColorPicker) {
        isEffect = false;
        pickColor(p);
        announceNextFrame();
        update();
        return;
    }
    calcSlideArea(p.x());
    // The value has already moved; live dragging also announces it at each new x, while otherwise
    // the announcement waits for releaseAt.
    if (isLiveDragging && p.x() != _currentXval) {
        isEffect = false;
        _currentXval = p.x();
        announceAfter(announceDelayMs());
    }
    // The knob follows the finger at once; the panels re-render on the announcement.
    repaint(sliderBand().toAlignedRect());
}

void imageCanvas::releaseAt(QPointF p)
{
    // A mouse that leaves the touch area ends the swipe first; the button-up that follows returns
    // here, so one swipe is not released twice.
    if (!followingMoves_)
        return;
    followingMoves_ = false;
    colorPickerVisibility = false;
    // A release at the x of the previous announcement still announces when the swipe
    // changed the value (pushed past an end and back), so no panel is left on a stale amount.
    if (!isOpenedColorPicker && !isLiveDragging && (p.x() != _currentXval || valueSlide != announcedValue_)) {
        isEffect = false;
        _currentXval = p.x();
        announceAfter(announceDelayMs());
    }
    update();
}

void imageCanvas::calcSlideArea(double x)
{
    valueSlide = slide::stepValue(valueSlide, _startXval, x, touchArea().width(), minimumSlide, maximumSlide,
                                  snapInterval);
    sliderCoordinateCalc();
    // The start travels with the finger, so each call adds only the distance since the last. After
    // a push past an end, moving back therefore acts at once instead of first undoing the
    // overshoot.
    _startXval = x;
}

void imageCanvas::sliderCoordinateCalc()
{
    sliderCoordinate = slide::knobCoordinate(valueSlide, minimumSlide, maximumSlide);
}

void imageCanvas::pickColor(QPointF p)
{
    const QRectF area = touchArea();
    // Scales the point to palette pixels: on an area 1024 wide, x = 300 reads column 150 of a
    // palette 512 wide.
    const int px = int(palette_.width() * p.x() / area.width());
    const int py = int(palette_.height() * p.y() / area.height());
    const quint32 c = palette_.pixelOr0(px, py) & 0xFFFFFFu;
    // A result of 0, which pure black also gives, keeps the previous colour.
    if (c != 0)
        selectedColor = c;
}

void imageCanvas::announceAfter(int ms)
{
    // Noted when the signal is scheduled, not when it is sent, so that releaseAt can tell whether
    // the value has moved since. Calls do not cancel each other: each queues its own signal, which
    // carries no value.
    announcedValue_ = valueSlide;
    QPointer<imageCanvas> self(this);
    scheduler().after(ms, [self] {
        if (self)
            emit self->changeslide();
    });
}

// Serves the colour picker. It leaves announcedValue_ alone, since picking a colour does not move
// the slider.
void imageCanvas::announceNextFrame()
{
    QPointer<imageCanvas> self(this);
    scheduler().nextFrame([self] {
        if (self)
            emit self->changeslide();
    });
}

// ---- input

void imageCanvas::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        pressAt(event->position());
}

void imageCanvas::mouseMoveEvent(QMouseEvent* event)
{
    // The mouse stays grabbed outside the widget; leaving the touch area ends the swipe.
    if (touchArea().contains(event->position()))
        moveTo(event->position());
    else
        releaseAt(event->position());
}

void imageCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        releaseAt(event->position());
}

void imageCanvas::leaveEvent(QEvent* event)
{
    // The event is a plain QEvent without a position, so the cursor's is used. With no swipe
    // running, releaseAt does nothing.
    releaseAt(mapFromGlobal(QCursor::pos()).toPointF());
    QWidget::leaveEvent(event);
}

bool imageCanvas::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: {
        auto* touch = static_cast<QTouchEvent*>(event);
        if (touch->points().isEmpty())
            return true;
        // From the global position: that is set however the event reached the canvas.
        const QPointF p = mapFromGlobal(touch->points().first().globalPosition());
        // Only the first touch point counts. An update outside the touch area falls through to the
        // release, as with the mouse, and so do TouchEnd and TouchCancel.
        if (event->type() == QEvent::TouchBegin)
            pressAt(p);
        else if (event->type() == QEvent::TouchUpdate && touchArea().contains(p))
            moveTo(p);
        else
            releaseAt(p);
        // Qt sends the later updates and the end only to a widget that accepts the begin; an
        // unaccepted touch may come back as mouse events.
        event->accept();
        return true;
    }
    default:
        return QWidget::event(event);
    }
}

// ---- layout and painting

QRectF imageCanvas::sliderBand() const
{
    const double bandH = 70 * metricScale();
    // At scale 1 a widget 500 high has its band from y 430 to 500; one only 50 high is all band,
    // starting at 0.
    return QRectF(0, std::max(0.0, height() - bandH), width(), std::min<double>(bandH, height()));
}

void imageCanvas::placeRotationPanel()
{
    const QRectF band = sliderBand();
    rotationPanel->adjustSize();
    rotationPanel->move(int(band.center().x() - rotationPanel->width() / 2.0),
                        int(band.center().y() - rotationPanel->height() / 2.0));
}

void imageCanvas::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeRotationPanel();
}

void imageCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The photo gets the space above the band, or the display box's height if that is more, but
    // never more than the widget. With height 600, band 70 and box 560 it gets 560, so a tall
    // picture can reach under the slider.
    const double photoH = std::min<double>(height(), std::max(height() - sliderBand().height(), app_->displaySizeMaxH));
    const double d = app_->gLength ? app_->gLength->NEWIPAD_MULTIPLY_DISPLAY : 1.0;
    buffers_.paint(painter, QRectF(0, 0, width(), photoH), d);
    if (isOpenedColorPicker)
        paintPalette(painter);
    else if (_slideOpened)
        paintSlider(painter);
}

void imageCanvas::paintPalette(QPainter& painter) const
{
    painter.setOpacity(colorPickerVisibility ? 1.0 : 0.6);
    // The same rectangle that pickColor scales by, so the colour read is the one drawn under the
    // finger.
    painter.drawImage(touchArea(), paletteImage_);
    painter.setOpacity(1);
    if (colorPickerVisibility) {
        const double m = metricScale();
        const QRectF swatch(12 * m, 12 * m, 44 * m, 44 * m);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::white, 2 * m));
        painter.setBrush(QColor::fromRgb(selectedColor));
        painter.drawRoundedRect(swatch, 6 * m, 6 * m);
    }
}

void imageCanvas::paintSlider(QPainter& painter) const
{
    const double m = metricScale();
    const QRectF band = sliderBand();
    // At scale 1 a band 400 wide holds the track to 360, which leaves 20 on each side.
    const double trackW = std::min(app_->gLength ? app_->gLength->SLIDER_AREA_WIDTH : 605.0, band.width() - 40 * m);
    const double trackH = 12 * m;
    const QRectF track(band.center().x() - trackW / 2, band.center().y() + 4 * m, trackW, trackH);

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(track, trackBase_);

    // knobCoordinate does not subtract the minimum, so on 10..20 the value 20 gives 200; the clamp
    // keeps the knob on the track.
    const double c = std::clamp(sliderCoordinate, _isSliderRotation ? -100.0 : 0.0, 100.0);
    const double from = _isSliderRotation ? track.center().x() : track.left();
    const double span = _isSliderRotation ? trackW / 2 : trackW;
    // On a track 600 wide, c = -50 on a centred slider puts the knob 150 left of the centre, and c
    // = 50 on a one-sided one puts it 300 from the left end.
    const double knobX = from + span * c / 100;
    if (!track_.isNull()) {
        // The filled part: from the left end, or from the centre out to the knob.
        const QRectF filled(std::min(from, knobX), track.top(), std::abs(knobX - from), trackH);
        painter.save();
        // The picture is drawn at full length and clipped, so its pattern stays still while the
        // knob moves. The save and restore keep the clip off the knob and the texts.
        painter.setClipRect(filled);
        painter.drawImage(track, track_);
        painter.restore();
    }

    const double r = 11 * m;
    const QPointF knob(knobX, track.center().y());
    QRadialGradient glow(knob, r * 2);
    const QColor glowColor = QColor::fromRgb(_sliderGlowColor);
    glow.setColorAt(0, QColor(glowColor.red(), glowColor.green(), glowColor.blue(), 160));
    glow.setColorAt(1, QColor(glowColor.red(), glowColor.green(), glowColor.blue(), 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(knob, r * 2, r * 2);
    painter.setBrush(Qt::white);
    painter.setPen(QPen(glowColor, 2 * m));
    painter.drawEllipse(knob, r, r);

    QFont font = painter.font();
    font.setPixelSize(int(14 * m));
    painter.setFont(font);
    painter.setPen(Qt::white);
    // At scale 1 the track starts 39 below the band's top, so this box runs from 4 to 37 and ends
    // 2 above the track. Label and value share it, one at each side.
    const QRectF captionBox(track.left(), band.top() + 4 * m, trackW, track.top() - band.top() - 6 * m);
    if (!labelValue.isEmpty())
        painter.drawText(captionBox, Qt::AlignLeft | Qt::AlignVCenter, TextBundle::captionText(labelValue));
    painter.drawText(captionBox, Qt::AlignRight | Qt::AlignVCenter, valueText(valueSlide, snapInterval));
}
