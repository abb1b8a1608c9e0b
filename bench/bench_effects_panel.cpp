// The effects panel at full size: one swipe step of the preview (the kept result blended again
// over the display image at the doubled metrics and handed to the canvas), and the apply of an
// effect of median cost at 5MP with its blend. Figures carry their memcpy multiple.

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "app/History.h"
#include "app/ZandrelPad.h"
#include "bench/BenchCommon.h"
#include "canvas/imageCanvas.h"
#include "effects/CallEffects.h"
#include "effects/EffectBlend.h"
#include "effects/EffectCatalogue.h"
#include "effects/effectTools.h"
#include "platform/ManualScheduler.h"
#include "tests/support/FakeDevice.h"

namespace {

constexpr int kDisplayW = 1700;
constexpr int kDisplayH = 1275;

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

// Made on first use and released before the application object, which its widgets need.
std::unique_ptr<Stage> g_stage;

Stage& stage()
{
    if (!g_stage)
        g_stage = std::make_unique<Stage>();
    return *g_stage;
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

// The effect of median cost on this machine and build: every effect of the catalogue is run once
// on the photo and the middle one by time is taken, so the figure follows the effects' speed.
QString medianEffect(const gfx::Bitmap& full)
{
    std::vector<std::pair<double, std::string_view>> times;
    ZdImage::EffectRun run;
    run.thumbWidth = run.thumbHeight = 140;
    for (const ZdImage::EffectSpec& spec : ZdImage::effectCatalogue()) {
        run.blendMode = spec.blendMode;
        const auto start = std::chrono::steady_clock::now();
        gfx::Bitmap out = spec.recipe(full, run);
        benchmark::DoNotOptimize(out.data());
        times.emplace_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), spec.id);
    }
    std::sort(times.begin(), times.end());
    const auto& median = times[times.size() / 2];
    std::fprintf(stderr, "median effect: %.*s (%.1f ms in the survey)\n", int(median.second.size()),
                 median.second.data(), median.first * 1e3);
    return QString::fromUtf8(median.second.data(), qsizetype(median.second.size()));
}

void ApplyMedianEffect5MP(benchmark::State& state)
{
    platform::ManualScheduler scheduler;
    const gfx::Bitmap full = photo(bench::kFullW, bench::kFullH, 5);
    static const QString id = medianEffect(full);
    state.SetLabel(id.toStdString());
    for (auto _ : state) {
        ZdImage::CallEffects call(scheduler);
        call.doCall(id, false, &full, 140, 140);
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
    const int status = bench::runWithMultiples(argc, argv);
    g_stage.reset();
    return status;
}
