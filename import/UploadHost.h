#pragma once
// What the photo import needs of the application object: its busy overlay and toast,
// analytics, clock, sizes and history. The application serves it; tests stand a fake in.

#include <QSize>
#include <QString>

#include "gfx/Bitmap.h"

namespace platform {
class Scheduler;
}

class UploadHost {
public:
    virtual ~UploadHost() = default;

    virtual platform::Scheduler& scheduler() = 0;

    virtual void openProgressPanel(const QString& text) = 0;
    virtual void closeProcessPanel() = 0;
    virtual void openMessageAlert(const QString& text, bool trueIcon) = 0;
    virtual void GaTrackerEvent(const QString& category, const QString& label, const QString& action) = 0;

    // The output size in force (defaultResizeWidth x defaultResizeHeight).
    virtual QSize outputLimit() const = 0;
    // The folder the app keeps its own records in: no pick may read from it.
    virtual QString dataFolder() const = 0;
    // The canvas width, the application height and the layout metrics the display box
    // and the thumbnail come from.
    virtual double uploadDisplayWidth() const = 0;
    virtual double appHeight() const = 0;
    virtual double mainMenuHeight() const = 0;
    virtual double displayMultiply() const = 0;
    virtual QSize thumbSize() const = 0;
    virtual void setDisplaySizeMax(double width, double height) = 0;

    // The history and the preview state: every earlier state dropped, the preview flags
    // set for an import and the tool panels' selections cleared, then the new entry 0.
    virtual void clearHistory() = 0;
    virtual void resetPreviewForUpload() = 0;
    virtual void addHistoryAction(gfx::Bitmap actionImage, gfx::Bitmap displayImage, gfx::Bitmap thumb) = 0;
};
