#pragma once
// The rows the effects list shows: the panel's catalogue rows themselves, in order.

#include <QAbstractListModel>
#include <QList>

#include "effects/CallEffects.h"

class EffectListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit EffectListModel(QObject* parent = nullptr);

    void setRows(QList<ZdImage::EffectRowPtr> rows);
    const QList<ZdImage::EffectRowPtr>& rows() const { return rows_; }
    ZdImage::EffectRowPtr rowAt(int index) const;
    int indexOf(const ZdImage::EffectRowPtr& row) const;
    // The rows' pictures changed: the list draws them again.
    void refresh();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QList<ZdImage::EffectRowPtr> rows_;
};
