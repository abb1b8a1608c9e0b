// Generates the effect textures (paper, grain, scratches, viewfinder masks, halftone dots) into
// the directory given as the only argument. The build runs it and embeds its output, so the
// textures live in git as this program, not as pictures.
//
// Every texture is drawn in units of its own size, so the full version and the thumbnail
// version of one texture look alike. Randomness comes from a fixed seed per texture: the same
// program always draws the same pictures.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kFullW = 1024, kFullH = 768, kThumb = 140;

// A grey level plane with values in 0..1, drawn on and then coloured.
struct Plane {
    int w, h;
    std::vector<float> v;
    Plane(int w_, int h_, float fill = 0) : w(w_), h(h_), v(std::size_t(w_) * h_, fill) {}
    float& at(int x, int y) { return v[std::size_t(y) * w + x]; }
};

double hash2(int x, int y, std::uint32_t seed)
{
    std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return double((h ^ (h >> 16)) & 0xFFFFFF) / double(0xFFFFFF);
}

// Grain of one pixel, -0.5..0.5, weakened on a small picture: a thumbnail pixel stands for many
// pixels of the full texture, whose grain would have averaged out, so full-strength grain there
// speckles the thumbnail.
double grainAt(int x, int y, int w, std::uint32_t seed)
{
    return (hash2(x, y, seed) - 0.5) * std::min(1.0, std::sqrt(w / double(kFullW)));
}

// Smooth value noise at a cell size (in pixels), 0..1.
double valueNoise(double x, double y, double cell, std::uint32_t seed)
{
    const double fx = x / cell, fy = y / cell;
    const int ix = int(std::floor(fx)), iy = int(std::floor(fy));
    double tx = fx - ix, ty = fy - iy;
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    const double a = hash2(ix, iy, seed), b = hash2(ix + 1, iy, seed), c = hash2(ix, iy + 1, seed),
                 d = hash2(ix + 1, iy + 1, seed);
    return (a * (1 - tx) + b * tx) * (1 - ty) + (c * (1 - tx) + d * tx) * ty;
}

// Several octaves of value noise, 0..1, with the largest cell a fraction of the picture's width.
double fractal(double x, double y, int w, double largest, int octaves, std::uint32_t seed)
{
    double sum = 0, amp = 1, norm = 0, cell = std::max(1.0, w * largest);
    for (int o = 0; o < octaves; ++o) {
        sum += amp * valueNoise(x, y, cell, seed + std::uint32_t(o) * 101u);
        norm += amp;
        amp *= 0.5;
        cell = std::max(1.0, cell / 2);
    }
    return sum / norm;
}

// 0 in the middle, 1 at the corners: the distance from the centre on the ellipse of the picture.
double edge(double x, double y, int w, int h)
{
    const double u = (x + 0.5) / w * 2 - 1, v = (y + 0.5) / h * 2 - 1;
    return std::min(1.0, std::sqrt((u * u + v * v) / 2));
}

// The picture from a function giving each pixel's colour (r, g, b in 0..255).
QImage paint(int w, int h, const std::function<QColor(int, int)>& f)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x)
            row[x] = f(x, y).rgb();
    }
    return img;
}

QColor rgbf(double r, double g, double b)
{
    auto c = [](double v) { return std::clamp(int(std::lround(v)), 0, 255); };
    return QColor(c(r), c(g), c(b));
}

// A paper tone with fibres and blotches, darker towards the edges by `burn`.
QImage paper(int w, int h, QColor base, double blotch, double grain, double burn, std::uint32_t seed)
{
    std::mt19937 rng(seed);
    return paint(w, h, [&](int x, int y) {
        const double big = fractal(x, y, w, 0.35, 4, seed) - 0.5;
        const double fine = grainAt(x, y, w, seed + 7);
        const double fibre = valueNoise(x * 0.15, y * 2.0, std::max(1.0, w / 300.0), seed + 3) - 0.5;
        const double e = edge(x, y, w, h);
        const double k = 1 + big * blotch + fine * grain + fibre * grain * 0.6 - burn * e * e * e;
        return rgbf(base.red() * k, base.green() * k, base.blue() * k);
    });
}

// Thin vertical scratches and dust specks, light or dark, at a density per 1000 pixels of width.
void scratches(QImage& img, int count, QColor colour, double alpha, std::uint32_t seed)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> u(0, 1);
    // A thumbnail gets fewer marks, so that it is not denser than the full picture it stands for.
    count = std::max(1, int(std::lround(count * std::min(1.0, std::sqrt(img.width() / 1024.0)))));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = img.width(), h = img.height();
    // A mark held to a visible minimum size is made fainter by as much, so that it covers no more
    // of a thumbnail than of the full picture.
    auto faint = [](double wanted, double least) { return wanted < least ? std::sqrt(wanted / least) : 1.0; };
    for (int i = 0; i < count; ++i) {
        QColor c = colour;
        const double width = w / 1400 * (0.5 + u(rng));
        c.setAlphaF(float(alpha * (0.3 + 0.7 * u(rng)) * faint(width, 0.6)));
        p.setPen(QPen(c, std::max(0.6, width)));
        const double x = u(rng) * w, y0 = u(rng) * h * 0.7, len = h * (0.2 + 0.8 * u(rng));
        QPainterPath path(QPointF(x, y0));
        path.cubicTo(x + w * 0.004 * (u(rng) - 0.5), y0 + len / 3, x + w * 0.006 * (u(rng) - 0.5), y0 + 2 * len / 3,
                     x + w * 0.008 * (u(rng) - 0.5), y0 + len);
        p.drawPath(path);
    }
    for (int i = 0; i < count * 3; ++i) {
        QColor c = colour;
        const double a = alpha * u(rng), radius = w / 900 * (0.3 + 1.5 * u(rng) * u(rng));
        c.setAlphaF(float(a * faint(radius, 0.5) * faint(radius, 0.5)));
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        const double r = std::max(0.5, radius);
        p.drawEllipse(QPointF(u(rng) * w, u(rng) * h), r, r);
    }
}

// Film grain around a mid-grey neutral: the level of a hard-light or overlay texture that leaves
// the picture as it is.
QImage neutralGrain(int w, int h, double grain, double darkEdges, std::uint32_t seed)
{
    return paint(w, h, [&](int x, int y) {
        const double e = edge(x, y, w, h);
        const double g = 128 + grainAt(x, y, w, seed) * grain + (fractal(x, y, w, 0.2, 3, seed) - 0.5) * grain * 0.5
                       - darkEdges * std::pow(e, 4);
        return rgbf(g, g, g);
    });
}

// Blurs an image in place with a box of about r pixels, three passes (soft mask edges).
void soften(QImage& img, int r)
{
    if (r < 1)
        return;
    const int w = img.width(), h = img.height();
    std::vector<QRgb> line(std::size_t(std::max(w, h)));
    auto pass = [&](bool horizontal) {
        const int n = horizontal ? w : h, lines = horizontal ? h : w;
        for (int l = 0; l < lines; ++l) {
            auto px = [&](int i) -> QRgb& {
                return horizontal ? reinterpret_cast<QRgb*>(img.scanLine(l))[i] : reinterpret_cast<QRgb*>(img.scanLine(i))[l];
            };
            for (int i = 0; i < n; ++i)
                line[std::size_t(i)] = px(i);
            int sr = 0, sg = 0, sb = 0;
            for (int i = -r; i <= r; ++i) {
                const QRgb c = line[std::size_t(std::clamp(i, 0, n - 1))];
                sr += qRed(c);
                sg += qGreen(c);
                sb += qBlue(c);
            }
            const int count = 2 * r + 1;
            for (int i = 0; i < n; ++i) {
                px(i) = qRgb(sr / count, sg / count, sb / count);
                const QRgb out = line[std::size_t(std::clamp(i - r, 0, n - 1))];
                const QRgb in = line[std::size_t(std::clamp(i + r + 1, 0, n - 1))];
                sr += qRed(in) - qRed(out);
                sg += qGreen(in) - qGreen(out);
                sb += qBlue(in) - qBlue(out);
            }
        }
    };
    for (int i = 0; i < 3; ++i) {
        pass(true);
        pass(false);
    }
}

// A dark border around a rounded opening, its edge softened by `soft` (fractions of the width).
void darkBorder(QImage& img, QColor dark, double inset, double radius, double soft)
{
    QImage mask(img.size(), QImage::Format_RGB32);
    mask.fill(Qt::black);
    {
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        const double w = img.width(), h = img.height(), i = inset * w;
        p.drawRoundedRect(QRectF(i, i, w - 2 * i, h - 2 * i), radius * w, radius * w);
    }
    soften(mask, int(std::lround(soft * img.width())));
    for (int y = 0; y < img.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        const auto* m = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const double k = qRed(m[x]) / 255.0;
            row[x] = qRgb(int(qRed(row[x]) * k + dark.red() * (1 - k)), int(qGreen(row[x]) * k + dark.green() * (1 - k)),
                          int(qBlue(row[x]) * k + dark.blue() * (1 - k)));
        }
    }
}

// Corner brackets of a viewfinder, a centre mark and, when asked, a rule-of-thirds grid.
void finderMarks(QImage& img, QColor colour, double inset, bool grid, bool centreCircle)
{
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = img.width(), h = img.height(), lw = std::max(1.0, w / 320);
    p.setPen(QPen(colour, lw, Qt::SolidLine, Qt::SquareCap));
    const double x0 = inset * w, y0 = inset * w, x1 = w - x0, y1 = h - y0, arm = w * 0.07;
    p.drawPolyline(QPolygonF({QPointF(x0, y0 + arm), QPointF(x0, y0), QPointF(x0 + arm, y0)}));
    p.drawPolyline(QPolygonF({QPointF(x1 - arm, y0), QPointF(x1, y0), QPointF(x1, y0 + arm)}));
    p.drawPolyline(QPolygonF({QPointF(x0, y1 - arm), QPointF(x0, y1), QPointF(x0 + arm, y1)}));
    p.drawPolyline(QPolygonF({QPointF(x1 - arm, y1), QPointF(x1, y1), QPointF(x1, y1 - arm)}));
    const double cx = w / 2, cy = h / 2, c = w * 0.025;
    p.drawLine(QPointF(cx - c, cy), QPointF(cx + c, cy));
    p.drawLine(QPointF(cx, cy - c), QPointF(cx, cy + c));
    if (centreCircle) {
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(cx, cy), w * 0.06, w * 0.06);
    }
    if (grid) {
        QColor g = colour;
        g.setAlphaF(0.5f);
        p.setPen(QPen(g, lw * 0.6));
        for (int i = 1; i < 3; ++i) {
            p.drawLine(QPointF(x0 + (x1 - x0) * i / 3, y0), QPointF(x0 + (x1 - x0) * i / 3, y1));
            p.drawLine(QPointF(x0, y0 + (y1 - y0) * i / 3), QPointF(x1, y0 + (y1 - y0) * i / 3));
        }
    }
}

// Film strips along the top and bottom with sprocket holes that show the photo (white).
void filmStrips(QImage& img, double band)
{
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = img.width(), h = img.height(), b = band * h;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 16, 12));
    p.drawRect(QRectF(0, 0, w, b));
    p.drawRect(QRectF(0, h - b, w, b));
    p.setBrush(Qt::white);
    const double hw = b * 0.45, hh = b * 0.5, step = hw * 2.2;
    for (double x = step * 0.3; x < w; x += step) {
        p.drawRoundedRect(QRectF(x, (b - hh) / 2, hw, hh), hw * 0.2, hw * 0.2);
        p.drawRoundedRect(QRectF(x, h - b + (b - hh) / 2, hw, hh), hw * 0.2, hw * 0.2);
    }
}

struct Texture {
    const char* name;
    std::function<QImage(int, int)> draw;
    bool thumb = true;
};

std::vector<Texture> textures()
{
    std::vector<Texture> t;
    // Cyanotype paper: uneven Prussian blue with lighter brush streaks; the grey photo is hard-lit over it.
    t.push_back({"cyanotype", [](int w, int h) {
        QImage img = paint(w, h, [&](int x, int y) {
            const double streak = valueNoise(x * 0.25, y * 3, std::max(1.0, w / 40.0), 11) - 0.5;
            const double big = fractal(x, y, w, 0.3, 4, 12) - 0.5, fine = grainAt(x, y, w, 13);
            const double k = 1 + big * 0.35 + streak * 0.25 + fine * 0.12 - 0.35 * std::pow(edge(x, y, w, h), 3);
            return rgbf(48 * k, 104 * k, 168 * k);
        });
        scratches(img, 10, QColor(200, 225, 255), 0.25, 14);
        return img;
    }});
    // Viewfinder 1 (multiply): a rounded opening in a black body, corner brackets, a centre circle.
    t.push_back({"viewfinder1", [](int w, int h) {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(Qt::white);
        finderMarks(img, QColor(40, 40, 40), 0.09, false, true);
        darkBorder(img, QColor(8, 8, 8), 0.035, 0.05, 0.012);
        return img;
    }});
    // Viewfinder 2 (multiply): a rangefinder's bright-line frame inside a soft dark surround.
    t.push_back({"viewfinder2", [](int w, int h) {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(Qt::white);
        {
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(QColor(90, 90, 90), std::max(1.0, w / 400.0)));
            p.drawRect(QRectF(w * 0.12, h * 0.12, w * 0.76, h * 0.76));
            p.drawRect(QRectF(w * 0.22, h * 0.22, w * 0.56, h * 0.56));
        }
        darkBorder(img, QColor(15, 12, 18), 0.05, 0.12, 0.04);
        return img;
    }});
    // Viewfinder 3 (hard light): grain on mid-grey, a black soft border, white frame marks.
    t.push_back({"viewfinder3", [](int w, int h) {
        QImage img = neutralGrain(w, h, 22, 10, 31);
        finderMarks(img, QColor(245, 245, 245), 0.1, false, false);
        darkBorder(img, QColor(0, 0, 0), 0.04, 0.03, 0.02);
        return img;
    }});
    // Viewfinder 4 (darken): white, a black rounded body, a grey thirds grid and brackets.
    t.push_back({"viewfinder4", [](int w, int h) {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(Qt::white);
        finderMarks(img, QColor(60, 60, 60), 0.08, true, false);
        darkBorder(img, QColor(0, 0, 0), 0.03, 0.08, 0.004);
        return img;
    }});
    // Viewfinder 5 (multiply): a strip of 35 mm film with sprocket holes, a faint warm cast.
    t.push_back({"viewfinder6", [](int w, int h) {
        QImage img = paint(w, h, [&](int x, int y) {
            const double k = 1 - 0.18 * std::pow(edge(x, y, w, h), 3) + grainAt(x, y, w, 61) * 0.05;
            return rgbf(255 * k, 244 * k, 222 * k);
        });
        filmStrips(img, 0.1);
        return img;
    }});
    // Viewfinder 6 (darken): a camcorder screen: black corners, grey marks, a red recording dot.
    t.push_back({"viewfinder8", [](int w, int h) {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(Qt::white);
        finderMarks(img, QColor(70, 70, 70), 0.07, false, false);
        {
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 30, 30));
            p.drawEllipse(QPointF(w * 0.88, h * 0.13), w * 0.018, w * 0.018);
            p.setBrush(QColor(70, 70, 70));
            p.drawRect(QRectF(w * 0.1, h * 0.1, w * 0.06, h * 0.035));
            p.drawRect(QRectF(w * 0.16, h * 0.11, w * 0.006, h * 0.015));
        }
        darkBorder(img, QColor(0, 0, 0), 0.02, 0.18, 0.01);
        return img;
    }});
    // Viewfinder 7 (hard light): an old projector: scratches and dust on mid-grey, dark corners.
    t.push_back({"viewfinder9", [](int w, int h) {
        QImage img = neutralGrain(w, h, 28, 70, 91);
        scratches(img, 40, QColor(255, 255, 255), 0.5, 92);
        scratches(img, 30, QColor(0, 0, 0), 0.5, 93);
        return img;
    }});
    // Old photo paper (multiplied under a threshold print): yellowed, stained, foxed.
    t.push_back({"oldies1", [](int w, int h) {
        QImage img = paper(w, h, QColor(238, 218, 172), 0.3, 0.1, 0.35, 101);
        scratches(img, 25, QColor(120, 85, 40), 0.4, 102);
        return img;
    }});
    // Light warm paper with dust (multiplied over a faded photo).
    t.push_back({"oldies5", [](int w, int h) {
        QImage img = paper(w, h, QColor(252, 238, 210), 0.12, 0.06, 0.25, 105);
        scratches(img, 35, QColor(90, 70, 50), 0.45, 106);
        return img;
    }});
    // Mid-tone brown card with creases (hard-light base and overlay layer).
    t.push_back({"oldies6", [](int w, int h) {
        QImage img = paper(w, h, QColor(172, 122, 96), 0.4, 0.14, 0.45, 107);
        scratches(img, 30, QColor(235, 220, 190), 0.45, 108);
        scratches(img, 20, QColor(40, 25, 10), 0.45, 109);
        return img;
    }});
    // Sepia grain with vertical scratches and burned edges (hard-light base and overlay layer).
    t.push_back({"oldies7", [](int w, int h) {
        QImage img = paper(w, h, QColor(150, 122, 84), 0.25, 0.3, 0.55, 110);
        scratches(img, 60, QColor(245, 235, 210), 0.5, 111);
        return img;
    }});
    // Cream paper with a burned border and light creases (multiplied over the photo).
    t.push_back({"oldies8", [](int w, int h) {
        QImage img = paper(w, h, QColor(248, 232, 196), 0.18, 0.07, 0.8, 112);
        scratches(img, 20, QColor(110, 80, 50), 0.35, 113);
        return img;
    }});
    // Pinhole: a warm mid-tone base, brighter in the middle, with grain.
    t.push_back({"pinhole", [](int w, int h) {
        return paint(w, h, [&](int x, int y) {
            const double e = edge(x, y, w, h);
            const double k = 1.08 - 0.3 * e * e + grainAt(x, y, w, 121) * 0.16 + (fractal(x, y, w, 0.25, 3, 122) - 0.5) * 0.15;
            return rgbf(150 * k, 126 * k, 96 * k);
        });
    }});
    // Grunge 1 (hard-light base under the photo): mottled olive and rust with scratches.
    t.push_back({"grunge1", [](int w, int h) {
        QImage img = paint(w, h, [&](int x, int y) {
            const double a = fractal(x, y, w, 0.3, 5, 131), b = fractal(x, y, w, 0.08, 3, 132);
            const double fine = grainAt(x, y, w, 133), k = 0.75 + 0.5 * b + fine * 0.2;
            return rgbf((120 + 60 * a) * k, (110 + 20 * a) * k, (80 - 20 * a) * k);
        });
        scratches(img, 50, QColor(230, 220, 200), 0.5, 134);
        scratches(img, 40, QColor(20, 15, 10), 0.5, 135);
        return img;
    }});
    // Grunge 2 (overlaid on a threshold print): teal and ochre stains in the mid-tones.
    t.push_back({"grunge6", [](int w, int h) {
        QImage img = paint(w, h, [&](int x, int y) {
            const double a = fractal(x, y, w, 0.35, 5, 141), b = fractal(x, y, w, 0.05, 3, 142);
            const double fine = grainAt(x, y, w, 143);
            const double k = 0.7 + 0.6 * b + fine * 0.25;
            return rgbf((60 + 150 * a) * k, (140 + 20 * a) * k, (150 - 100 * a) * k);
        });
        scratches(img, 40, QColor(250, 245, 230), 0.55, 144);
        return img;
    }});
    // Halftone: a tile of 8 x 8 black dots on white (overlaid at 0.4 over the rainbow poster).
    t.push_back({"halftone", [](int w, int h) {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        const double cw = w / 8.0, ch = h / 8.0;
        for (int j = 0; j < 8; ++j)
            for (int i = 0; i < 8; ++i)
                p.drawEllipse(QPointF((i + 0.5) * cw, (j + 0.5) * ch), cw * 0.3, ch * 0.3);
        return img;
    }, false});
    return t;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: texgen <output directory>\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(dir)) {
        std::fprintf(stderr, "texgen: cannot create %s\n", argv[1]);
        return 1;
    }
    for (const Texture& t : textures()) {
        const bool halftone = std::string(t.name) == "halftone";
        const QString base = dir + "/" + t.name;
        if (halftone) {
            if (!t.draw(256, 256).save(base + ".png")) {
                std::fprintf(stderr, "texgen: cannot write %s.png\n", t.name);
                return 1;
            }
            continue;
        }
        if (!t.draw(kFullW, kFullH).save(base + ".jpg", "JPEG", 90)
            || (t.thumb && !t.draw(kThumb, kThumb).save(base + "_thumb.jpg", "JPEG", 92))) {
            std::fprintf(stderr, "texgen: cannot write %s\n", t.name);
            return 1;
        }
    }
    return 0;
}
