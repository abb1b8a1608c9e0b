/*
 * Serves a list of shared effect rows to a Qt view. setRows replaces the list inside a model
 * reset, while refresh keeps the rows and announces only new decorations. Data lookups go through
 * rowAt, so an index outside the list yields null, then an empty variant.
 */
#include "effects/EffectListModel.h"

EffectListModel::EffectListModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

void EffectListModel::setRows(QList<ZdImage::EffectRowPtr> rows)
{
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

ZdImage::EffectRowPtr EffectListModel::rowAt(int index) const
{
    return index >= 0 && index < rows_.size() ? rows_[index] : nullptr;
}

int EffectListModel::indexOf(const ZdImage::EffectRowPtr& row) const
{
    return rows_.indexOf(row);
}

void EffectListModel::refresh()
{
    // An empty list has no last row: size - 1 would be -1.
    if (!rows_.isEmpty())
        emit dataChanged(index(0), index(int(rows_.size()) - 1), {Qt::DecorationRole});
}

int EffectListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant EffectListModel::data(const QModelIndex& index, int role) const
{
    const ZdImage::EffectRowPtr row = rowAt(index.row());
    if (!row)
        return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return row->name;
    return {};
}
