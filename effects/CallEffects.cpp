/*
 * Turns an effect id into a finished picture in two stages. The constructor copies the static
 * catalogue into rows that belong to this object, so a change to a row's blend mode or opacity
 * affects later runs of this object alone. doCall takes those settings from the row and the recipe
 * from the catalogue entry with the same id, and computes the picture before it returns. Only the
 * announcement waits on the scheduler, so a second doCall inside the delay replaces the first
 * picture while both announcements still arrive.
 */
#include "effects/CallEffects.h"

#include <QDebug>
#include <QImage>
#include <QPointer>

#include "effects/EffectCatalogue.h"
#include "imaging/ImageUtils.h"
#include "imaging/OpaqueCopy.h"
#include "platform/Scheduler.h"

namespace ZdImage {

// The scheduler is kept by reference, not owned: it must outlive this object, because every doCall
// uses it.
CallEffects::CallEffects(platform::Scheduler& scheduler, QObject* parent) : QObject(parent), scheduler_(scheduler)
{
    // Opacity is not copied from the catalogue; a row whose opacity is left unset runs at 1.0 in
    // doCall.
    for (const EffectSpec& spec : effectCatalogue()) {
        auto row = std::make_shared<EffectRow>();
        // The length is passed along with the pointer, so the text need not end in a zero byte.
        row->id = QString::fromUtf8(spec.id.data(), qsizetype(spec.id.size()));
        // The caption has to be read as UTF-8: the one of "highContrastBW" holds a dotless i,
        // which takes two bytes.
        row->name = QString::fromUtf8(spec.name.data(), qsizetype(spec.name.size()));
        row->defAmount = spec.defAmount;
        row->liveDragging = spec.liveDragging;
        row->blendMode = spec.blendMode;
        effectArr.append(row);
    }
}

// A linear, case-sensitive search. The row returned is the shared one, not a copy, so writing to
// it changes what doCall uses next.
EffectRowPtr CallEffects::getEffectsObj(const QString& id) const
{
    for (const EffectRowPtr& row : effectArr)
        if (row->id == id)
            return row;
    return nullptr;
}

gfx::Bitmap CallEffects::zandrelThumbnail()
{
    const QImage image(QStringLiteral(":/effects/sample/coffee.png"));
    // QImage reports a missing or unreadable resource only by being null, so this test has to come
    // before the conversion.
    if (image.isNull()) {
        qWarning() << "the sample picture cannot be read; a white picture stands in for it";
        return gfx::Bitmap(140, 140, false, 0xFFFFFFFF);
    }
    return gfx::Bitmap::fromImage(image);
}

QString CallEffects::doCall(const QString& id, bool thumbMode, const gfx::Bitmap* source, int thumbWidth,
                            int thumbHeight)
{
    const EffectRowPtr row = getEffectsObj(id);
    // Declared outside the branch because source may be pointed at it below; it has to live until
    // the recipe has run.
    gfx::Bitmap sample;
    // A null pointer and a pointer to a null bitmap are treated alike, so the recipes get a
    // picture in both cases.
    if (!source || source->isNull()) {
        if (!thumbMode)
            qDebug() << "effect" << id << "was asked for without a source; it runs on the sample picture";
        sample = zandrelThumbnail();
        // Both sides must be positive for the sample to be fitted; with the default 0 x 0 it keeps
        // its own size. This depends on the sizes alone, not on thumbMode.
        if (thumbWidth > 0 && thumbHeight > 0)
            sample = ImageUtils::generateThumb(sample, thumbWidth, thumbHeight);
        source = &sample;
    }

    // The row carries no recipe, so the catalogue is searched as well. That happens only when a
    // row was found: an id taken out of effectArr ends in the plain copy even though the catalogue
    // still has it. The loop does not stop at a match, which makes no difference while the ids are
    // distinct.
    const EffectSpec* spec = nullptr;
    if (row)
        for (const EffectSpec& candidate : effectCatalogue())
            if (QLatin1StringView(candidate.id.data(), qsizetype(candidate.id.size())) == id)
                spec = &candidate;
    if (spec) {
        EffectRun run;
        run.thumbMode = thumbMode;
        run.thumbWidth = thumbWidth;
        run.thumbHeight = thumbHeight;
        // Taken from the row rather than from spec, so a blend mode changed on the row takes
        // effect.
        run.blendMode = row->blendMode;
        run.opacity = row->opacity.value_or(1.0);
        effectedBitmapData = spec->recipe(*source, run);
    } else {
        qDebug() << "effect" << id << "is not in the catalogue; the picture is a copy of the source";
        effectedBitmapData = opaqueCopy(*source);
    }

    // The object may be destroyed before the delay is over, for example one made for a single run.
    // The guarded pointer then turns null and the callback does nothing.
    QPointer<CallEffects> self(this);
    scheduler_.after(kComplateDelayMs, [self] {
        if (self)
            self->dispatcher();
    });
    // The caption is returned now, ahead of the announcement; an empty string tells the caller
    // that the id had no row.
    return row ? row->name : QString();
}

void CallEffects::dispatcher() { emit complate(); }

} // namespace ZdImage
