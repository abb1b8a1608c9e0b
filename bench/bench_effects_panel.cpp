// The effects panel at full size: one swipe step of the preview (the kept result blended again
// over the display image at the doubled metrics and handed to the canvas), and the apply of an
// effect of median cost at 5MP with its blend.

#include <QApplication>

#include "app/History.h"
#include "app/ZandrelPad.h"
#include "bench/BenchCommon.h"
#include "canvas/imageCanvas.h"
#include "effects/CallEffects.h"
#include "effects/EffectBlend.h"
#include "effects/effectTools.h"
#include "platform/ManualScheduler.h"
#include "tests/support/FakeDevice.h"

namespace {

constexpr int kDisplayW = 1700;
constexpr int kDisplayH = 1275;
// An effect of median cost among the 65: a tone curve, a tint and a vignette.
const QString kMedianEffect = QStringLiteral("vintage");

gfx::Bitmap photo(int w, int h, std::uint32_t seed)
{
    gfx::Bitmap b(w, h, false);
    for (int y = 0; y < b.height(); ++y) {
        std::uint32_t* row = b.row(y);
        for (int x = 0; x < b.width(); ++x)
            row[x] = 0xFF000000u | ((x * 7 + seed) & 0xFF) << 16 | ((y * 3 + seed) & 0xFF) << 8 | ((x + y) & 0xFF);
    }
    return b;
}

struct Stage {
    platform::ManualScheduler scheduler;
    FakeDevice device;
    std::unique_ptr<ZandrelPad> app;
    effectTools* panel = nullptr;

    Stage()
    {
        device.screen = QSize(2048, 1536);
        platform::Platform p;
        p.scheduler = &scheduler;
        p.device = &device;
        app = std::make_unique<ZandrelPad>(p);
        app->resize(device.screen);
        app->start();
        scheduler.advance(1000);
        app->displaySizeMaxW = kDisplayW;
        app->displaySizeMaxH = kDisplayH;
        app->history->addHistory(photo(bench::kFullW, bench::kFullH, 0), photo(kDisplayW, kDisplayH, 0),
                                 gfx::Bitmap(140, 140), QStringLiteral("upload"), nullptr);
        app->changeState(PublicVarsList::MAIN_STATE_EFFECT);
        panel = app->effectMenu;
        scheduler.runAll(); // the thumbnail pass
        panel->pick(20);
        scheduler.runAll(); // the preview holds its result now
    }
};

Stage& stage()
{
    static Stage s;
    return s;
}

void SwipeStep(benchmark::State& state)
{
    Stage& s = stage();
    double amount = 0;
    for (auto _ : state) {
        amount = amount >= 100 ? 0 : amount + 1;
        s.app->ImageCanvas->valueSlide = amount;
        s.panel->slideChangeHandler();
    }
}

void ApplyMedianEffect5MP(benchmark::State& state)
{
    platform::ManualScheduler scheduler;
    const gfx::Bitmap full = photo(bench::kFullW, bench::kFullH, 5);
    for (auto _ : state) {
        ZdImage::CallEffects call(scheduler);
        call.doCall(kMedianEffect, false, &full, 140, 140);
        gfx::Bitmap blended = effectblend::amountOver(full, call.effectedBitmapData, 75);
        benchmark::DoNotOptimize(blended.data());
    }
}

} // namespace

ZD_BENCH_MEMCPY_REFERENCE();
BENCHMARK(SwipeStep)->Name("effects_panel_swipe_step_1700x1275")->Unit(benchmark::kMillisecond);
BENCHMARK(ApplyMedianEffect5MP)->Name("effects_panel_apply_median_2560x1920")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
