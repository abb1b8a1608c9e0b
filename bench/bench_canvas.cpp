// The canvas at the doubled metrics (2048 x 1536, a display image of 1700 x 1275): one frame of
// a cross-fade, and one swipe step with the redraw of the slider that follows it at once.

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "bench/BenchApp.h"
#include "bench/BenchCommon.h"
#include "canvas/imageCanvas.h"

namespace {

struct Stage : bench::AppStage {
    QImage frame;

    Stage()
        : AppStage(bench::rampPhoto(bench::kDisplayW, bench::kDisplayH, 0))
    {
        frame = QImage(canvas()->size(), QImage::Format_ARGB32_Premultiplied);
    }

    imageCanvas* canvas() const { return app->ImageCanvas; }

    // What a frame costs on screen: the application's black under the canvas, then the canvas.
    void render(const QRegion& region)
    {
        {
            QPainter p(&frame);
            p.setClipRegion(region);
            p.fillRect(region.boundingRect(), Qt::black);
        }
        canvas()->render(&frame, QPoint(), region, QWidget::DrawChildren);
    }
};

void CrossFadeFrame(benchmark::State& state)
{
    Stage& s = bench::stage<Stage>();
    imageCanvas* c = s.canvas();
    const gfx::Bitmap a = bench::rampPhoto(bench::kDisplayW, bench::kDisplayH, 11),
                      b = bench::rampPhoto(bench::kDisplayW, bench::kDisplayH, 97);
    c->isEffect = true;
    c->setterToBitmap(a);
    s.scheduler.advance(1000);
    c->setterToBitmap(b);
    // Half-way through the fade both buffers are drawn, each at its own opacity.
    s.scheduler.advance(DisplayBuffers::kFadeMs / 2);
    const QRegion all(c->rect());
    for (auto _ : state) {
        s.scheduler.runFrame();
        s.render(all);
        benchmark::DoNotOptimize(s.frame.constBits());
    }
    s.scheduler.advance(1000);
}

void SliderStep(benchmark::State& state)
{
    Stage& s = bench::stage<Stage>();
    imageCanvas* c = s.canvas();
    s.app->openCanvasSlide(-100, 100, 0, true, QStringLiteral("Amount"));
    s.scheduler.runFrame();
    const double y = c->height() / 2.0;
    const QRegion band(c->sliderBand().toAlignedRect());
    c->pressAt({100, y});
    double x = 100;
    std::int64_t steps = 0;
    for (auto _ : state) {
        x = x > 1200 ? 100 : x + 3;
        c->moveTo({x, y});
        s.render(band);
        benchmark::DoNotOptimize(s.frame.constBits());
        if (++steps % 4096 == 0) {
            // Let the announcements of the live slider run, so they do not pile up.
            state.PauseTiming();
            s.scheduler.advance(200);
            state.ResumeTiming();
        }
    }
    c->releaseAt({x, y});
    s.app->closeCanvasSlide();
}

} // namespace

ZD_BENCH_MEMCPY_REFERENCE();
BENCHMARK(CrossFadeFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(SliderStep)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    const int status = bench::runWithMultiples(argc, argv);
    bench::stageHolder<Stage>().reset();
    return status;
}
