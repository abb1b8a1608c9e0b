/*
 * Shades its whole area and draws a centred box with a spinner and an optional text. The spinner
 * is tied to visibility: showing the panel registers a frame callback, and hiding or destroying it
 * removes that callback. The callback derives the lit spoke from the scheduler's clock, and
 * paintEvent() draws from that number and the text.
 */
#include "app/ProgressPanel.h"

#include <QPainter>
#include <QPainterPath>

#include "app/PublicVarsList.h"

namespace {
constexpr int kSpokes = 12;
constexpr int kSpokeMs = 80;
const QColor kAccent(0x00, 0xB1, 0xD1);
} // namespace

ProgressPanel::ProgressPanel(platform::Scheduler& scheduler, double scale, QWidget* parent)
    : QWidget(parent)
    , scheduler_(scheduler)
    , scale_(scale)
{
    setObjectName(QStringLiteral("progressPanel"));
    setAttribute(Qt::WA_NoSystemBackground);
    // An explicit hide keeps the panel from appearing together with its parent.
    hide();
}

ProgressPanel::~ProgressPanel()
{
    stopSpinning();
}

void ProgressPanel::setText(const QString& text)
{
    text_ = text;
    update();
}

void ProgressPanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A show event can arrive while the spinner already runs; a second callback would overwrite
    // the first one's id and could not be stopped.
    if (spin_)
        return;
    spin_ = scheduler_.everyFrame([this] {
        // A turn takes 12 * 80 = 960 ms; at 1000 ms the lit spoke is 0 again. Repaints happen only
        // when the number changes.
        const int lit = int(scheduler_.nowMs() / kSpokeMs % kSpokes);
        if (lit != spokeLit_) {
            spokeLit_ = lit;
            update();
        }
    });
}

void ProgressPanel::hideEvent(QHideEvent* event)
{
    stopSpinning();
    QWidget::hideEvent(event);
}

void ProgressPanel::stopSpinning()
{
    if (spin_)
        scheduler_.stopEveryFrame(spin_);
    spin_ = 0;
}

void ProgressPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), QColor(0, 0, 0, int(255 * PublicVarsList::POPUP_MODAL_TRASNPARENCY)));

    QFont font = p.font();
    font.setPixelSize(int(16 * scale_));
    p.setFont(font);
    const QFontMetrics fm(font);
    const int pad = int(24 * scale_);
    const int indicator = int(40 * scale_);
    const int boxW = std::max(int(180 * scale_), fm.horizontalAdvance(text_) + 2 * pad);
    // At scale 1 a box without text is 24 + 40 + 24 = 88 pixels high.
    const int boxH = pad + indicator + (text_.isEmpty() ? 0 : pad / 2 + fm.height()) + pad;
    const QRectF box((width() - boxW) / 2.0, (height() - boxH) / 2.0, boxW, boxH);
    QPainterPath body;
    body.addRoundedRect(box, 10 * scale_, 10 * scale_);
    p.fillPath(body, QColor(0x1A, 0x1A, 0x1A, 235));

    // Twelve spokes; the lit one is the accent colour and the ones behind it fade out.
    const QPointF centre(box.center().x(), box.top() + pad + indicator / 2.0);
    const double inner = indicator * 0.22;
    const double outer = indicator * 0.5;
    QPen pen;
    pen.setCapStyle(Qt::RoundCap);
    pen.setWidthF(3.5 * scale_);
    for (int i = 0; i < kSpokes; ++i) {
        // Adding kSpokes keeps the remainder from going negative: with spoke 2 lit, spoke 11 is 3
        // behind and gets alpha 0.59.
        const int behind = (spokeLit_ - i + kSpokes) % kSpokes;
        QColor c = behind == 0 ? kAccent : QColor(255, 255, 255);
        c.setAlphaF(behind == 0 ? 1.0 : std::max(0.15, 0.8 - behind * 0.07));
        pen.setColor(c);
        p.setPen(pen);
        // Restoring after each spoke keeps the shifts and rotations from adding up.
        p.save();
        p.translate(centre);
        p.rotate(i * 360.0 / kSpokes);
        p.drawLine(QPointF(0, -inner), QPointF(0, -outer));
        p.restore();
    }

    if (!text_.isEmpty()) {
        p.setPen(Qt::white);
        const QRectF line(box.left(), centre.y() + outer + pad / 2.0, box.width(), fm.height());
        p.drawText(line, Qt::AlignCenter, text_);
    }
}
