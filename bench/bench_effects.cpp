// Every effect of the catalogue at full size on a 2560 x 1920 photo (the sample photo enlarged),
// and the thumbnail pass of all of them at 140 x 140 the way the effects panel runs it (one
// dispatcher per thumbnail), next to a memcpy of one 2560 x 1920 bitmap. At the end the figures
// are summed up as memcpy-times: the median effect, the slowest one and the thumbnail pass.

#include <QGuiApplication>
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "bench/BenchCommon.h"
#include "effects/CallEffects.h"
#include "effects/EffectCatalogue.h"
#include "imaging/ImageUtils.h"
#include "platform/ManualScheduler.h"

namespace {

constexpr int kThumb = 140;
const char* const kMemcpyName = "memcpy_2560x1920_reference";
// The memcpy again after the effects: the faster of the two is the yardstick, so that a busy
// moment at the start does not flatter the multiples.
const char* const kMemcpyAgainName = "memcpy_2560x1920_reference_again";
const char* const kThumbPassName = "thumbnail_pass_65_at_140";

const gfx::Bitmap& fullPhoto()
{
    static const gfx::Bitmap photo = [] {
        QImage sample(QStringLiteral(ZD_SAMPLE_PHOTO));
        if (sample.isNull()) {
            std::fprintf(stderr, "bench_effects: the sample photo %s cannot be read\n", ZD_SAMPLE_PHOTO);
            std::exit(1);
        }
        // An opaque photo, as the import leaves a photo it has fitted to the output size.
        gfx::Bitmap b = gfx::Bitmap::fromImage(sample.convertToFormat(QImage::Format_RGB32)
                                                   .scaled(bench::kFullW, bench::kFullH, Qt::IgnoreAspectRatio,
                                                           Qt::SmoothTransformation));
        b.setTransparent(false);
        return b;
    }();
    return photo;
}

const gfx::Bitmap& thumbPhoto()
{
    static const gfx::Bitmap thumb = ZdImage::ImageUtils::generateThumb(fullPhoto(), kThumb, kThumb);
    return thumb;
}

void FullSizeEffect(benchmark::State& state, const ZdImage::EffectSpec* spec)
{
    const gfx::Bitmap& photo = fullPhoto();
    ZdImage::EffectRun run;
    run.thumbWidth = kThumb;
    run.thumbHeight = kThumb;
    run.blendMode = spec->blendMode;
    for (auto _ : state) {
        gfx::Bitmap out = spec->recipe(photo, run);
        benchmark::DoNotOptimize(out.data());
    }
}

void ThumbnailPass(benchmark::State& state)
{
    const gfx::Bitmap& thumb = thumbPhoto();
    platform::ManualScheduler scheduler;
    std::vector<QString> ids;
    {
        ZdImage::CallEffects catalogue(scheduler);
        for (const auto& row : catalogue.effectArr)
            ids.push_back(row->id);
    }
    for (auto _ : state) {
        for (const QString& id : ids) {
            ZdImage::CallEffects job(scheduler);
            job.doCall(id, true, &thumb, kThumb, kThumb);
            gfx::Bitmap out = job.takeEffectedBitmapData();
            benchmark::DoNotOptimize(out.data());
        }
        scheduler.runAll();
    }
}

// Prints the usual table and keeps each run's time per iteration for the summary.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> seconds;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && r.iterations > 0)
                seconds[r.benchmark_name()] = r.real_accumulated_time / double(r.iterations);
    }
};

void printSummary(const std::map<std::string, double>& seconds)
{
    double unit = 0;
    for (const char* name : {kMemcpyName, kMemcpyAgainName})
        if (const auto it = seconds.find(name); it != seconds.end() && it->second > 0)
            unit = unit > 0 ? std::min(unit, it->second) : it->second;
    if (unit <= 0)
        return;
    std::vector<std::pair<double, std::string>> effects;
    for (const auto& [name, s] : seconds)
        if (name.rfind("effect/", 0) == 0)
            effects.emplace_back(s / unit, name.substr(7));
    if (effects.empty())
        return;
    std::sort(effects.begin(), effects.end());
    const double median = effects.size() % 2 ? effects[effects.size() / 2].first
                                             : (effects[effects.size() / 2 - 1].first + effects[effects.size() / 2].first) / 2;
    std::printf("\nmemcpy of 2560x1920 (the faster of its two runs): %.3f ms\n", unit * 1e3);
    std::printf("median effect at full size: %.1f memcpy (target 40)\n", median);
    std::printf("slowest effect: %s, %.1f memcpy (target 150)\n", effects.back().second.c_str(), effects.back().first);
    std::printf("slowest five:");
    for (std::size_t i = effects.size(); i-- > effects.size() - std::min<std::size_t>(5, effects.size());)
        std::printf(" %s %.1f;", effects[i].second.c_str(), effects[i].first);
    std::printf("\n");
    if (const auto t = seconds.find(kThumbPassName); t != seconds.end())
        std::printf("thumbnail pass of %zu at %dx%d: %.1f memcpy (target 60)\n", effects.size(), kThumb, kThumb,
                    t->second / unit);
}

} // namespace

ZD_BENCH_MEMCPY_REFERENCE()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    for (const ZdImage::EffectSpec& spec : ZdImage::effectCatalogue())
        benchmark::RegisterBenchmark(("effect/" + std::string(spec.id)).c_str(), FullSizeEffect, &spec)
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(kThumbPassName, ThumbnailPass)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(kMemcpyAgainName, bench::MemcpyReference)->Unit(benchmark::kMillisecond);

    // The photos are made before any timing starts.
    fullPhoto();
    thumbPhoto();
    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printSummary(reporter.seconds);
    benchmark::Shutdown();
    return 0;
}
