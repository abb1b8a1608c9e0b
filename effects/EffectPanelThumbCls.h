#pragma once
// One thumbnail of the effects list: runs the row's effect in thumbnail mode on the imported
// photo's thumbnail (or the sample picture before any import) and stores the result, flattened
// onto white, as the row's picture.

#include <memory>

#include <QObject>

#include "effects/CallEffects.h"

class ZandrelPad;

class EffectPanelThumbCls : public QObject {
    Q_OBJECT
public:
    EffectPanelThumbCls(ZandrelPad* app, ZdImage::EffectRowPtr row);
    ~EffectPanelThumbCls() override;

    ZdImage::EffectRowPtr currentData;

    void run();
    // A newer pass took over: the result is dropped when it arrives and nothing is announced.
    void abandon() { abandoned_ = true; }
    bool abandoned() const { return abandoned_; }
    // Whether the effect has been started and its result is still to come.
    bool running() const { return static_cast<bool>(callEffects_); }

signals:
    void datasetter();

private:
    void onComplate();

    ZandrelPad* app_;
    std::unique_ptr<ZdImage::CallEffects> callEffects_;
    QMetaObject::Connection complate_;
    bool abandoned_ = false;
};
