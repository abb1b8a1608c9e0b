// The import controller of the application: the application object serves its host, and
// the native extensions in its fields serve the pickers.
#include "app/History.h"
#include "app/ZandrelPad.h"
#include "import/AppUploadBridges.h"
#include "import/Upload.h"

namespace {

// Serves the import from the application object. Each request is forwarded at the moment it is
// made, so an output size or layout metric changed between two imports is what the next one reads.
// The Upload constructor below builds this host with the bridges and the downloader and hands all
// three to the owning constructor. The application is held by reference and must outlive the
// controller.
class AppUploadHost final : public UploadHost {
public:
    explicit AppUploadHost(ZandrelPad& app) : app_(app) { }

    platform::Scheduler& scheduler() override { return *app_.services().scheduler; }

    void openProgressPanel(const QString& text) override { app_.openProgressPanel(text); }
    void closeProcessPanel() override { app_.closeProcessPanel(); }
    void openMessageAlert(const QString& text, bool trueIcon) override { app_.openMessageAlert(text, trueIcon); }
    void GaTrackerEvent(const QString& category, const QString& label, const QString& action) override
    {
        app_.GaTrackerEvent(category, label, action);
    }

    QSize outputLimit() const override { return {app_.defaultResizeWidth, app_.defaultResizeHeight}; }
    QString dataFolder() const override { return app_.dataFolder(); }
    double uploadDisplayWidth() const override { return app_.uploadDisplayWidth; }
    double appHeight() const override { return app_.appHeight(); }
    double mainMenuHeight() const override { return app_.gLength->MAIN_MENU_HEIGHT; }
    double displayMultiply() const override { return app_.gLength->NEWIPAD_MULTIPLY_DISPLAY; }
    QSize thumbSize() const override
    {
        // The casts drop the fraction rather than round: a metric of 120.9 gives 120 pixels.
        return {int(app_.gLength->THUMB_IMG_WIDTH), int(app_.gLength->THUMB_IMG_HEIGHT)};
    }
    void setDisplaySizeMax(double width, double height) override
    {
        app_.displaySizeMaxW = width;
        app_.displaySizeMaxH = height;
    }

    void clearHistory() override { app_.history->clearHistory(); }
    void resetPreviewForUpload() override
    {
        app_.isChangedData = false;
        app_.actionType = QStringLiteral("upload");
        app_.clearRenderer();
        // Entry 0 is the photo itself, not the result of a row.
        app_.itemSelectedItemIndex = nullptr;
    }
    void addHistoryAction(gfx::Bitmap actionImage, gfx::Bitmap displayImage, gfx::Bitmap thumb) override
    {
        // The parameters are given up here with std::move, so nothing may read them after this
        // call.
        app_.addHistoryAction(std::move(actionImage), std::move(displayImage), std::move(thumb));
    }

private:
    ZandrelPad& app_;
};

} // namespace

// The application is dereferenced at once for two of the arguments, so a null pointer is not
// allowed here.
Upload::Upload(ZandrelPad* app)
    : Upload(std::make_unique<AppUploadHost>(*app), std::make_unique<AppUploadBridges>(*app),
             std::make_unique<NetworkPhotoDownloader>())
{
}
