// The effects panel at full size: one swipe step of the preview (the kept result blended again
// over the display image at the doubled metrics and handed to the canvas), and the apply of an
// effect of median cost at 5MP with its blend. Figures carry their memcpy multiple.

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/BenchApp.h"
#include "bench/BenchCommon.h"
#include "canvas/imageCanvas.h"
#include "effects/CallEffects.h"
#include "effects/EffectBlend.h"
#include "effects/EffectCatalogue.h"
#include "effects/effectTools.h"

namespace {

struct Stage : bench::AppStage {
    effectTools* panel = nullptr;

    Stage()
        : AppStage(bench::rampPhoto(bench::kFullW, bench::kFullH, 0))
    {
        app->changeState(PublicVarsList::MAIN_STATE_EFFECT);
        panel = app->effectMenu;
        scheduler.runAll(); // the thumbnail pass
        panel->pick(20);
        scheduler.runAll(); // the preview holds its result now
    }
};

void SwipeStep(benchmark::State& state)
{
    Stage& s = bench::stage<Stage>();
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
    const gfx::Bitmap full = bench::rampPhoto(bench::kFullW, bench::kFullH, 5);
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
    bench::stageHolder<Stage>().reset();
    return status;
}
