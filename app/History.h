#pragma once
// The undo history: the imported photo (entry 0) and the latest applied states,
// each with a full-size image, a display image and a thumbnail.

#include <vector>

#include <QObject>

#include "app/HistoryEntry.h"

class History : public QObject {
    Q_OBJECT
public:
    // States kept after entry 0.
    static constexpr int historyLength = 5;

    std::vector<HistoryEntry> historyList;
    int currentAction = 0;

    // Cuts the states after the current one, evicts the oldest state past the limit,
    // appends the new one and makes it current. The history takes the three bitmaps.
    void addHistory(gfx::Bitmap actionImage, gfx::Bitmap displayImage, gfx::Bitmap thumb, const QString& actionType,
                    CatalogueRowPtr row);
    void clearHistory();
    void setCurrentAction(int index);

    bool empty() const { return historyList.empty(); }
    const HistoryEntry* current() const;

signals:
    // The list or the current index changed; views refresh.
    void changed();
};
