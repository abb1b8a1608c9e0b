#pragma once
// The effect catalogue and dispatcher: the 65 rows in display order, and doCall, which runs a
// row's recipe on a bitmap, keeps the picture in effectedBitmapData and announces "complate"
// 3 ms later through the scheduler.
//
// Each caller has its own object (the panel one for its life, each thumbnail job one for a single
// run), so a result is never shared between two roads.

#include <QList>
#include <QObject>
#include <QString>

#include "effects/EffectRow.h"
#include "gfx/Bitmap.h"

namespace platform {
class Scheduler;
}

namespace ZdImage {

class CallEffects : public QObject {
    Q_OBJECT
public:
    static inline const QString COMPLATE = QStringLiteral("complate");
    static constexpr int kComplateDelayMs = 3;

    explicit CallEffects(platform::Scheduler& scheduler, QObject* parent = nullptr);

    // The rows of this object, built anew for every object, in catalogue order.
    QList<EffectRowPtr> effectArr;

    // Runs the effect of `id` and returns its caption at once; the picture is in
    // effectedBitmapData when "complate" arrives. In thumbnail mode a missing source is replaced
    // by the sample picture fitted to thumbWidth x thumbHeight. An unknown id, or no source
    // outside thumbnail mode, still delivers a picture (a copy of the source or of the sample)
    // and says so in a debug message; the caption is then empty.
    QString doCall(const QString& id, bool thumbMode = false, const gfx::Bitmap* source = nullptr,
                   int thumbWidth = 0, int thumbHeight = 0);

    // The first row whose id equals `id`, or null.
    EffectRowPtr getEffectsObj(const QString& id) const;

    // The picture of the last run (null before any run); the receiver of "complate" takes it.
    gfx::Bitmap effectedBitmapData;
    gfx::Bitmap takeEffectedBitmapData() { return std::move(effectedBitmapData); }

    // A fresh copy of the embedded sample picture, at its own size.
    static gfx::Bitmap zandrelThumbnail();

    // Announces "complate".
    void dispatcher();

signals:
    void complate();

private:
    platform::Scheduler& scheduler_;
};

} // namespace ZdImage
