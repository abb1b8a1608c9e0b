#pragma once
// The Effect-mode panel: the 65 effects as thumbnails of the imported photo, a tap previews one
// on the canvas at an adjustable strength, Apply renders it at full size into the history.
//
// Every deferred step checks, when it runs, that what it was started for still holds (the same
// pending row, the same pass); a step that lost its reason does nothing.

#include <memory>
#include <vector>

#include <QList>
#include <QWidget>

#include "effects/CallEffects.h"

class ZandrelPad;
class ToolsBack;
class QListView;
class EffectListModel;
class EffectPanelThumbCls;

class effectTools : public QWidget {
    Q_OBJECT
public:
    explicit effectTools(ZandrelPad* app, QWidget* parent = nullptr);
    ~effectTools() override;

    // Apply the pending effect at full size (the application has shown its overlay).
    void applyEffect();
    // Clear the selection and the kept result.
    void effectListClearIndex();
    // The effect result over the unprocessed current picture at effectAmountValue.
    gfx::Bitmap amountProcess(const gfx::Bitmap& result, bool fullSize = false) const;
    // The canvas slider moved: blend the kept result again.
    void slideChangeHandler();
    // The list's selection changed to `index` (-1: nothing), as a tap does.
    void pick(int index);

    ToolsBack* back = nullptr;
    QListView* list = nullptr;
    EffectListModel* model = nullptr;
    QList<ZdImage::EffectRowPtr> screenData;
    std::unique_ptr<ZdImage::CallEffects> callEffect;
    double effectAmountValue = 100;
    int loopi = 0;
    std::shared_ptr<EffectPanelThumbCls> effectThmb;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fillScreenData();
    void startPass();
    void startRow();
    void onDatasetter(EffectPanelThumbCls* job);
    void onNewPhoto();
    void abandonPass();
    void runPreview(const ZdImage::EffectRowPtr& row);
    void onPreviewDone(const ZdImage::EffectRowPtr& row);
    void onApplyDone(const ZdImage::EffectRowPtr& row);
    void endLostApply();
    void showPreview(const gfx::Bitmap& result);
    void followSlider();
    void stopFollowingSlider();
    void showBusy(const char* key);
    void selectInList(int index);
    bool pendingRowIs(const ZdImage::EffectRowPtr& row) const;

    ZandrelPad* app_;
    // Jobs of an abandoned pass still waiting for their result; dropped when it arrives.
    std::vector<std::shared_ptr<EffectPanelThumbCls>> abandoned_;
    gfx::Bitmap preview_;
    int passNumber_ = 0;
    bool passRunning_ = false;
    bool selecting_ = false;
    QMetaObject::Connection slider_;
    QMetaObject::Connection complate_;
};
