// Draws every edit-tool icon in its four forms (normal, selected, high-density, selected
// high-density) on the dark tool panel, one cell per base key with its name, into one PNG.
// Usage: iconsheet <output.png>

#include <cstdio>

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "app/ResourceClass.h"

int main(int argc, char** argv)
{
    // Set before the QGuiApplication is constructed, since that is when the platform is chosen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Checked after the constructor, which takes Qt's own options out of argc and argv.
    if (argc < 2) {
        std::fprintf(stderr, "usage: iconsheet <output.png>\n");
        return 2;
    }
    const int side = ResourceClass::kIconSide, gap = 12;
    // Room for two icons of one side and two of double side, with five gaps: a side of 40 would
    // give 240 + 60 = 300 across.
    const int cellW = gap + side + gap + side + gap + 2 * side + gap + 2 * side + gap, cellH = 2 * side + 40;
    const int cols = 2, rows = int(ResourceClass::editToolIconBases.size() + cols - 1) / cols;
    QImage sheet(cols * cellW, rows * cellH, QImage::Format_RGB32);
    sheet.fill(QColor(0x22, 0x22, 0x22));
    QPainter p(&sheet);
    QFont font = p.font();
    font.setPixelSize(14);
    p.setFont(font);
    int missing = 0;
    for (int i = 0; i < int(ResourceClass::editToolIconBases.size()); ++i) {
        const QString base = QLatin1String(ResourceClass::editToolIconBases[i]);
        int x = (i % cols) * cellW + gap;
        const int y = (i / cols) * cellH + gap;
        // Each suffix completes the key for the lookup; the order, two small forms then two large,
        // is the one cellW adds up.
        for (const char* form : {"", "Selected", "Ret", "SelectedRet"}) {
            const EmbeddedPicture* picture = ResourceClass::get(base + form);
            const QImage image = picture ? picture->image() : QImage();
            // An unknown key and an undecodable picture count alike. x does not advance, so later
            // forms move left.
            if (image.isNull()) {
                std::fprintf(stderr, "iconsheet: no picture for %s%s\n", qPrintable(base), form);
                ++missing;
                continue;
            }
            // Aligns the icons at the bottom: one of height side starts side lower than one of
            // double height.
            p.drawImage(x, y + 2 * side - image.height(), image);
            x += image.width() + gap;
        }
        p.setPen(QColor(0xCC, 0xCC, 0xCC));
        p.drawText(QRect((i % cols) * cellW + gap, y + 2 * side + 4, cellW, 20), Qt::AlignLeft, base);
    }
    p.end();
    if (!sheet.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "iconsheet: cannot write %s\n", argv[1]);
        return 1;
    }
    // The sheet is still saved when pictures are missing, but the exit code reports them.
    return missing ? 1 : 0;
}
