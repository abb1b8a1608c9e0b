// Renders every effect of the catalogue on the sample photo into one PNG grid with the effects'
// names: the full-size road (the photo itself) and, beside it, the thumbnail pass at 140 x 140.
// Usage: contactsheet <output.png> [photo] [--each <directory>]
// With --each, every effect is also written at the photo's own size as <directory>/<id>.png and
// its thumbnail as <directory>/<id>_thumb.png, to look at one closely.

#include <cstdio>

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "effects/CallEffects.h"
#include "imaging/ImageUtils.h"
#include "platform/ManualScheduler.h"

int main(int argc, char** argv)
{
    // Must come before the QGuiApplication, which picks its platform plugin while being
    // constructed. The offscreen one needs no display; a value already set by the caller is kept.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString eachDir;
    // The option and its directory are cut out together, so the output and photo keep their
    // positions wherever --each stood.
    if (const qsizetype at = args.indexOf(QStringLiteral("--each")); at >= 0 && at + 1 < args.size()) {
        eachDir = args.at(at + 1);
        args.remove(at, 2);
    }
    if (args.isEmpty() || args.size() > 2) {
        std::fprintf(stderr, "usage: contactsheet <output.png> [photo] [--each <directory>]\n");
        return 2;
    }
    // mkpath also succeeds when the directory already exists, so a second run can write over the
    // first.
    if (!eachDir.isEmpty() && !QDir().mkpath(eachDir)) {
        std::fprintf(stderr, "contactsheet: cannot create %s\n", qPrintable(eachDir));
        return 1;
    }
    gfx::Bitmap photo;
    if (args.size() > 1) {
        const QImage image(args.at(1));
        if (image.isNull()) {
            std::fprintf(stderr, "contactsheet: cannot read %s\n", qPrintable(args.at(1)));
            return 1;
        }
        photo = gfx::Bitmap::fromImage(image);
    } else {
        photo = ZdImage::CallEffects::zandrelThumbnail();
    }
    const int thumb = 140;
    const gfx::Bitmap thumbSource = ZdImage::ImageUtils::generateThumb(photo, thumb, thumb);

    platform::ManualScheduler scheduler;
    ZdImage::CallEffects effects(scheduler);
    // A cell is 300 for the full picture, 8 of space and 140 for the thumbnail, 448 in all; the 28
    // below the picture hold the caption.
    const int cols = 5, cellW = 300 + 8 + thumb, imageH = 200, cellH = imageH + 28;
    // One more than the effects, for the untouched original in cell 0. The row count rounds up: 12
    // cells in 5 columns give (12 + 4) / 5 = 3 rows.
    const int count = int(effects.effectArr.size()) + 1;
    const int rows = (count + cols - 1) / cols;
    QImage sheet(cols * cellW + 16, rows * cellH + 16, QImage::Format_RGB32);
    sheet.fill(QColor(40, 40, 40));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setPen(Qt::white);
    QFont font = p.font();
    font.setPixelSize(14);
    p.setFont(font);

    auto place = [&](int i, const QImage& full, const QImage& small, const QString& caption) {
        const int x = 8 + (i % cols) * cellW, y = 8 + (i / cols) * cellH;
        // Fits the picture into 300 x 200 without distortion: 600 x 300 becomes 300 x 150. The
        // thumbnail stays at x + 308 however narrow the fitted picture is, and is drawn unscaled.
        const QImage fitted = full.scaled(300, imageH, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        p.drawImage(x, y, fitted);
        p.drawImage(x + 308, y, small);
        p.drawText(QRect(x, y + imageH + 2, cellW, 24), Qt::AlignLeft | Qt::AlignVCenter, caption);
    };
    place(0, photo.toImage(), thumbSource.toImage(), QStringLiteral("(original)"));
    int i = 1;
    for (const auto& row : effects.effectArr) {
        effects.doCall(row->id, false, &photo, thumb, thumb);
        // Both passes go through the same effects object, so the full result is taken out before
        // the thumbnail pass starts.
        const gfx::Bitmap full = effects.takeEffectedBitmapData();
        effects.doCall(row->id, true, &thumbSource, thumb, thumb);
        const gfx::Bitmap small = effects.takeEffectedBitmapData();
        QString caption = row->name + "  (" + row->id + ")";
        // An effect must keep the size of its source. A breach is only marked in the caption; the
        // run goes on and the exit code is unaffected.
        if (!full.sameSize(photo) || !small.sameSize(thumbSource))
            caption += "  SIZE!";
        place(i++, full.toImage(), small.toImage(), caption);
        // A failed write ends the program here, before the sheet itself is saved.
        if (!eachDir.isEmpty()
            && (!full.toImage().save(eachDir + "/" + row->id + ".png")
                || !small.toImage().save(eachDir + "/" + row->id + "_thumb.png"))) {
            std::fprintf(stderr, "contactsheet: cannot write into %s\n", qPrintable(eachDir));
            return 1;
        }
    }
    // The scheduler is run only here, after the last cell is drawn, so the sheet shows what each
    // doCall left without it.
    scheduler.runAll();
    p.end();
    if (!sheet.save(args.at(0))) {
        std::fprintf(stderr, "contactsheet: cannot write %s\n", qPrintable(args.at(0)));
        return 1;
    }
    return 0;
}
