/*
 * Keeps the undo states in one list with an index into it. Adding cuts, evicts and appends;
 * stepping moves only the index. The signal goes out after list and index agree, so a listener may
 * read both.
 */
#include "app/History.h"

namespace {
gfx::SharedBitmap share(gfx::Bitmap b)
{
    return std::make_shared<const gfx::Bitmap>(std::move(b));
}
} // namespace

void History::addHistory(gfx::Bitmap actionImage, gfx::Bitmap displayImage, gfx::Bitmap thumb,
                         const QString& actionType, CatalogueRowPtr row)
{
    // Entry 0 is never cut: only an import's clearHistory removes it.
    const int keepThrough = std::max(currentAction, 0);
    // With entries 0 to 4 and currentAction 2, entries 3 and 4 go and the new state becomes entry
    // 3.
    while (int(historyList.size()) - 1 > keepThrough && historyList.size() > 1)
        historyList.pop_back();
    // At six entries index 1 is erased, and the push below brings the list back to six.
    if (int(historyList.size()) > historyLength)
        historyList.erase(historyList.begin() + 1);
    historyList.push_back({share(std::move(actionImage)), share(std::move(displayImage)), share(std::move(thumb)),
                           actionType, std::move(row)});
    currentAction = int(historyList.size()) - 1;
    emit changed();
}

void History::clearHistory()
{
    while (!historyList.empty())
        historyList.pop_back();
    currentAction = 0;
    emit changed();
}

void History::setCurrentAction(int index)
{
    if (index < 0 || index >= int(historyList.size()) || index == currentAction)
        return;
    currentAction = index;
    emit changed();
}

const HistoryEntry* History::current() const
{
    // After clearHistory the index is 0 over an empty list, which this test turns into null.
    if (currentAction < 0 || currentAction >= int(historyList.size()))
        return nullptr;
    return &historyList[std::size_t(currentAction)];
}
