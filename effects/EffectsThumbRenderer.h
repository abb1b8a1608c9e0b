#pragma once
// Draws one row of the effects list: the tile with the row's thumbnail over a soft shadow, and
// its caption, coloured 0x00D8FF when the row is selected.

#include <QStyledItemDelegate>

class PublicVarsList;
class EffectListModel;

class EffectsThumbRenderer : public QStyledItemDelegate {
    Q_OBJECT
public:
    EffectsThumbRenderer(const PublicVarsList& metrics, const EffectListModel& model, QObject* parent = nullptr);

    static constexpr quint32 kSelectedCaption = 0x00D8FF;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QFont captionFont() const;

    const PublicVarsList& metrics_;
    const EffectListModel& model_;
};
