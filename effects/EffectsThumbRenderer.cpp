/*
 * Paints list rows straight from the model's row objects rather than through data(). sizeHint and
 * paint share the same metrics and caption font, so a change to the vertical layout in one must be
 * matched in the other. The tile itself is left to a MyThumbImageComp built for each paint.
 */
#include "effects/EffectsThumbRenderer.h"

#include <QPainter>

#include "app/PublicVarsList.h"
#include "effects/EffectListModel.h"
#include "effects/MyThumbImageComp.h"

EffectsThumbRenderer::EffectsThumbRenderer(const PublicVarsList& metrics, const EffectListModel& model, QObject* parent)
    : QStyledItemDelegate(parent)
    , metrics_(metrics)
    , model_(model)
{
}

QFont EffectsThumbRenderer::captionFont() const
{
    QFont font;
    // Kept at 8 pixels or more, since Qt needs a pixel size above zero.
    font.setPixelSize(std::max(8, int(metrics_.toolsLabelFont)));
    return font;
}

QSize EffectsThumbRenderer::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    const int caption = QFontMetrics(captionFont()).height();
    // Top to bottom: gap, tile, label gap, caption, gap.
    const int h = int(metrics_.THUMB_IMG_HEIGHT + metrics_.toolsLabelGap + caption + metrics_.toolsVerGap * 2);
    return QSize(std::max(option.rect.width(), int(metrics_.THUMB_IMG_WIDTH)), h);
}

void EffectsThumbRenderer::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const ZdImage::EffectRowPtr row = model_.rowAt(index.row());
    if (!row)
        return;
    const bool selected = option.state & QStyle::State_Selected;
    const bool hovered = option.state & QStyle::State_MouseOver;

    painter->save();
    const double w = metrics_.THUMB_IMG_WIDTH;
    const double h = metrics_.THUMB_IMG_HEIGHT;
    // Centred across the row: a tile 80 wide in a row of 200 starts 60 in.
    const QRectF tile(option.rect.x() + (option.rect.width() - w) / 2.0, option.rect.y() + metrics_.toolsVerGap, w, h);

    // The row's drop shadow, under the tile.
    painter->setPen(Qt::NoPen);
    for (int i = 3; i >= 1; --i) {
        // The farthest rectangle comes first and is the faintest: alpha 40 at i = 3, 80 at 2 and
        // 120 at 1, so the shadow darkens towards the tile.
        painter->setBrush(QColor(0, 0, 0, 40 * (4 - i)));
        painter->drawRect(tile.translated(i, i + 1));
    }

    MyThumbImageComp thmb;
    // The row keeps its picture; the tile borrows it for this paint only.
    const gfx::SharedBitmap picture = row->bmp;
    // Without a picture the source stays null and only the empty well is drawn.
    if (picture)
        thmb.source = picture->constView();
    // Selection wins when the row is also under the mouse.
    thmb.currentState = selected ? QStringLiteral("selected") : hovered ? QStringLiteral("hovered") : QStringLiteral("normal");
    thmb.paint(*painter, tile);

    painter->setFont(captionFont());
    // fromRgb ignores the alpha bits, so the constant's zero top byte still gives an opaque
    // colour.
    painter->setPen(selected ? QColor::fromRgb(kSelectedCaption) : QColor(0xDD, 0xDD, 0xDD));
    const QRectF caption(option.rect.x(), tile.bottom() + metrics_.toolsLabelGap, option.rect.width(),
                         QFontMetrics(captionFont()).height());
    painter->drawText(caption, Qt::AlignHCenter | Qt::AlignTop,
                      QFontMetrics(captionFont()).elidedText(row->name, Qt::ElideRight, option.rect.width()));
    painter->restore();
}
