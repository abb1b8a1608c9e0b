/*
 * Puts a picked history entry on the canvas, dropping any unapplied preview first.
 */
#include "app/History.h"
#include "app/HistoryButton.h"
#include "app/ZandrelPad.h"
#include "canvas/imageCanvas.h"

void ZandrelPad::changeHistoryAction(int index)
{
    if (index < 0 || index >= int(history->historyList.size()))
        return;
    // clearRenderer() empties selectedHistory, so the pick is stored only after that call.
    const HistoryEntry picked = history->historyList[std::size_t(index)];
    clearRenderer();
    selectedHistory = picked;
    history->setCurrentAction(index);
    ImageCanvas->setterToBitmap(*picked.displayBitmapData, false);
}

// closeCanvasSlide() ends here too, so starting an apply also drops the pick.
void ZandrelPad::setToDefHistoryList()
{
    selectedHistory.reset();
    if (historyButton)
        historyButton->clearSelection();
}
