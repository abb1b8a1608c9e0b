/*
 * Draws a toast and animates it by elapsed time rather than by counting frames. Opening and
 * closing both go through play(), which ends the running effect, notes the start time and has the
 * scheduler call step() every frame. Each step derives opacity and position from the clock, and
 * the last one stops the frames; only a finished close emits endEffect.
 */
#include "app/MessageAlert.h"

#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

namespace {
// How far the toast travels while it fades, in standard-screen pixels.
constexpr double kTravel = 40;

// Power easing: fast start, soft landing.
double easeOut(double t)
{
    // Halfway through the time, t = 0.5 already gives 0.875 of the way.
    return 1 - std::pow(1 - t, 3);
}

QFont toastFont(double scale)
{
    QFont font;
    font.setPixelSize(int(std::lround(16 * scale)));
    return font;
}
} // namespace

MessageAlert::MessageAlert(platform::Scheduler& scheduler, double scale, QWidget* parent)
    : QWidget(parent)
    , scheduler_(scheduler)
    , scale_(scale)
{
    setObjectName(QStringLiteral("messageAlert"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    fitToContent();
}

MessageAlert::~MessageAlert()
{
    // The frame callback holds a bare pointer to this object, so it must be stopped before the
    // object goes.
    stopEffect();
}

void MessageAlert::setText(const QString& text)
{
    text_ = text;
    fitToContent();
    update();
}

void MessageAlert::setTrueIcon(bool trueIcon)
{
    trueIcon_ = trueIcon;
    update();
}

QString MessageAlert::iconSource() const
{
    return trueIcon_ ? QStringLiteral(":/icons/ChangesApplied.svg") : QStringLiteral(":/icons/WarningIcon.svg");
}

void MessageAlert::setRestingPosition(const QPoint& topLeft)
{
    resting_ = topLeft;
    // During an effect step() adds its offset to the resting place, so the next frame picks up the
    // new position.
    if (effect_ == Effect::None)
        move(resting_);
}

void MessageAlert::fitToContent()
{
    const QFontMetrics fm(toastFont(scale_));
    const int pad = int(std::lround(14 * scale_));
    const int icon = int(std::lround(28 * scale_));
    // At scale 1 this is 14 + 28 + 9 + 14 = 65 pixels plus the text. paintEvent() lays out with
    // the same numbers, so change both together.
    resize(pad + icon + pad * 2 / 3 + fm.horizontalAdvance(text_) + pad, std::max(icon, fm.height()) + 2 * pad);
}

void MessageAlert::playOpenEffect()
{
    play(Effect::Open);
}

void MessageAlert::playCloseEffect()
{
    play(Effect::Close);
}

void MessageAlert::play(Effect effect)
{
    stopEffect();
    effect_ = effect;
    effectStarted_ = scheduler_.nowMs();
    // Applies the starting state at once, so no frame shows the previous opacity or place.
    step();
    frames_ = scheduler_.everyFrame([this] { step(); });
}

void MessageAlert::stopEffect()
{
    if (frames_)
        scheduler_.stopEveryFrame(frames_);
    frames_ = 0;
}

void MessageAlert::step()
{
    // At 175 of 350 ms, e is 0.875: at scale 1 an opening toast is 5 pixels below its place, a
    // closing one 35 above.
    const double t = std::clamp(double(scheduler_.nowMs() - effectStarted_) / kEffectMs, 0.0, 1.0);
    const double e = easeOut(t);
    const double travel = kTravel * scale_;
    // In from below, out upwards.
    const double offset = effect_ == Effect::Open ? (1 - e) * travel : -e * travel;
    opacity_ = effect_ == Effect::Open ? e : 1 - e;
    move(resting_.x(), resting_.y() + int(std::lround(offset)));
    update();
    if (t < 1)
        return;
    const Effect ended = effect_;
    // The state is settled before the signal, so a slot that starts a new effect does not have it
    // overwritten.
    stopEffect();
    effect_ = Effect::None;
    if (ended == Effect::Close)
        emit endEffect();
}

void MessageAlert::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(opacity_);

    const int pad = int(std::lround(14 * scale_));
    const int icon = int(std::lround(28 * scale_));
    QPainterPath body;
    // The half-pixel inset puts the one-pixel outline on pixel centres and keeps it inside the
    // widget.
    body.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), height() / 2.0, height() / 2.0);
    p.fillPath(body, QColor(0x1A, 0x1A, 0x1A, 235));
    p.setPen(QPen(QColor(255, 255, 255, 60), 1));
    p.drawPath(body);

    QSvgRenderer renderer(iconSource());
    renderer.render(&p, QRectF(pad, (height() - icon) / 2.0, icon, icon));

    p.setFont(toastFont(scale_));
    p.setPen(Qt::white);
    const int textX = pad + icon + pad * 2 / 3;
    p.drawText(QRect(textX, 0, width() - textX - pad, height()), Qt::AlignVCenter | Qt::AlignLeft, text_);
}
