#pragma once
// One kept state of the undo history. The history holds the only long-lived
// reference to its bitmaps; a reader that keeps one past the entry's life
// (a save in flight) shares it, so an eviction never frees a picture in use.

#include <QString>

#include "app/CatalogueRow.h"
#include "gfx/Bitmap.h"

struct HistoryEntry {
    gfx::SharedBitmap actionImage;       // full size
    gfx::SharedBitmap displayBitmapData; // display size
    gfx::SharedBitmap thumb;             // THUMB_IMG_WIDTH x THUMB_IMG_HEIGHT
    QString actionType;                  // "upload", "edit", "effect" or "frame"
    CatalogueRowPtr effectItemIndex;     // the row applied, or null
};
