#pragma once
// One row of a tool, effect or frame catalogue. Rows are shared by reference: the
// catalogue, its list, the preview flag itemSelectedItemIndex and the history
// entries made from it all hold the same object.

#include <memory>

#include <QString>

struct CatalogueRow {
    virtual ~CatalogueRow() = default;
    QString id;
    QString name;
};

using CatalogueRowPtr = std::shared_ptr<CatalogueRow>;
