// The graphics layer's primitives and the geometric operations at full size (2560 x 1920),
// next to a memcpy of the same bitmap: each figure reads as so many memcpy-times.

#include <array>
#include <cstdint>
#include <random>

#include <QTransform>

#include "bench/BenchCommon.h"
#include "gfx/Blend.h"
#include "gfx/BoxBlur.h"
#include "gfx/ColorMatrixFilter.h"
#include "gfx/Convolution.h"
#include "gfx/DrawBitmap.h"
#include "gfx/DropShadow.h"
#include "gfx/Gradient.h"
#include "gfx/PaletteMap.h"
#include "gfx/Threshold.h"
#include "gfx/Layer.h"
#include "imaging/AdjustableThreshold.h"
#include "imaging/BlackWhiteAs.h"
#include "imaging/BlurImage.h"
#include "imaging/ColorMatrix.h"
#include "imaging/DuoTone2.h"
#include "imaging/EnhanceDetail2.h"
#include "imaging/Exclusion.h"
#include "imaging/FillLight.h"
#include "imaging/FourImageFillSprt.h"
#include "imaging/ImageUtils.h"
#include "imaging/InvertImage.h"
#include "imaging/LevelToBmp.h"
#include "imaging/OffsetHor.h"
#include "imaging/SharpenFilter.h"
#include "imaging/Sigmoid.h"
#include "imaging/SmartSharpen.h"
#include "imaging/TwoImageBlend.h"
#include "imaging/Vibrance.h"
#include "imaging/Vignette.h"
#include "imaging/ZandrelDropShadowFilter.h"

namespace {

using gfx::Bitmap;

// A photo-like picture: smooth gradients with noise, opaque.
const Bitmap& photo()
{
    static const Bitmap b = [] {
        Bitmap p(bench::kFullW, bench::kFullH, false, 0);
        std::mt19937 rng(7);
        for (int y = 0; y < p.height(); ++y)
            for (int x = 0; x < p.width(); ++x) {
                const int n = int(rng() & 31);
                p.setPixel(x, y, gfx::argb(255, (x / 10 + n) & 255, (y / 8 + n) & 255, ((x + y) / 20 + n) & 255));
            }
        return p;
    }();
    return b;
}

const Bitmap& photo2()
{
    static const Bitmap b = [] {
        Bitmap p = photo().clone();
        gfx::colorMatrix(p, p, std::array<double, 20>{0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0});
        return p;
    }();
    return b;
}

void perPixel(benchmark::State& state)
{
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(photo().byteSize()));
}

void ColorMatrix(benchmark::State& state)
{
    Bitmap out(bench::kFullW, bench::kFullH, false, 0);
    const std::array<double, 20> m{0.5, 0.3, 0.2, 0, 10, 0.1, 0.8, 0.1, 0, -5, 0.2, 0.2, 0.6, 0, 0, 0, 0, 0, 1, 0};
    for (auto _ : state) {
        gfx::colorMatrix(photo(), out, m);
        benchmark::DoNotOptimize(out.data());
    }
    perPixel(state);
}

void PaletteMap(benchmark::State& state)
{
    Bitmap out(bench::kFullW, bench::kFullH, false, 0);
    std::array<std::uint32_t, 256> r{}, g{}, b{};
    for (std::uint32_t l = 0; l < 256; ++l) {
        r[l] = (255 - l) << 16;
        g[l] = (l * l / 255) << 8;
        b[l] = l / 2;
    }
    for (auto _ : state) {
        gfx::paletteMap(photo(), out, {r.data(), g.data(), b.data(), nullptr});
        benchmark::DoNotOptimize(out.data());
    }
    perPixel(state);
}

void Convolution3x3(benchmark::State& state)
{
    Bitmap out(bench::kFullW, bench::kFullH, false, 0);
    gfx::ConvolutionFilter f;
    f.matrix = {-1, -1, -1, -1, 9, -1, -1, -1, -1};
    for (auto _ : state) {
        gfx::convolve3x3(photo(), out, f);
        benchmark::DoNotOptimize(out.data());
    }
    perPixel(state);
}

void BoxBlur3Passes(benchmark::State& state)
{
    Bitmap work = photo().clone();
    const double size = double(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        std::copy(photo().data(), photo().data() + photo().pixelCount(), work.data());
        state.ResumeTiming();
        gfx::boxBlur(work, size, size, 3);
        benchmark::DoNotOptimize(work.data());
    }
    perPixel(state);
}

void InnerShadow10Passes(benchmark::State& state)
{
    Bitmap out(bench::kFullW, bench::kFullH, false, 0);
    gfx::DropShadowFilter f;
    f.inner = true;
    f.distance = 0;
    f.blurX = f.blurY = 64;
    f.strength = 1.4;
    f.passes = 10;
    for (auto _ : state) {
        gfx::dropShadow(photo(), out, f);
        benchmark::DoNotOptimize(out.data());
    }
    perPixel(state);
}

void BlendMode(benchmark::State& state)
{
    const auto mode = gfx::BlendMode(state.range(0));
    const double opacity = state.range(1) / 100.0;
    Bitmap work = photo().clone();
    // Erase works on a lower picture with alpha; the others on an opaque photo.
    work.setTransparent(mode == gfx::BlendMode::Erase);
    for (auto _ : state) {
        state.PauseTiming();
        std::copy(photo().data(), photo().data() + photo().pixelCount(), work.data());
        state.ResumeTiming();
        gfx::blend(work, photo2(), mode, opacity);
        benchmark::DoNotOptimize(work.data());
    }
    perPixel(state);
}

void SmoothedDraw(benchmark::State& state)
{
    const double s = state.range(0) / 10.0;
    Bitmap out(int(bench::kFullW * s), int(bench::kFullH * s), false, 0);
    gfx::DrawOptions o;
    o.matrix = QTransform::fromScale(s, s);
    o.smoothing = true;
    for (auto _ : state) {
        gfx::drawBitmap(out, photo(), o);
        benchmark::DoNotOptimize(out.data());
    }
    perPixel(state);
}

void QuarterTurn(benchmark::State& state)
{
    Bitmap out(bench::kFullH, bench::kFullW, false, 0);
    gfx::DrawOptions o;
    o.matrix = QTransform(0, 1, -1, 0, bench::kFullH, 0);
    o.smoothing = true;
    for (auto _ : state) {
        gfx::drawBitmap(out, photo(), o);
        benchmark::DoNotOptimize(out.data());
    }
    perPixel(state);
}

// The same turn as an ImageUtils operation, which also makes its new bitmap.
void RotateImage(benchmark::State& state)
{
    for (auto _ : state) {
        Bitmap out = ZdImage::ImageUtils::rotateImage(photo(), true, 0, "r");
        benchmark::DoNotOptimize(out.data());
    }
    perPixel(state);
}

void Threshold(benchmark::State& state)
{
    Bitmap out = photo().clone();
    for (auto _ : state) {
        gfx::threshold(photo(), out, gfx::ThresholdOp::Greater, 0x00800000, 0xFFFFFFFF, 0x00FF0000, true);
        benchmark::DoNotOptimize(out.data());
    }
    perPixel(state);
}

void ChannelCopy(benchmark::State& state)
{
    Bitmap out = photo().clone();
    for (auto _ : state) {
        gfx::copyChannel(photo(), out, gfx::Channel::Red, gfx::Channel::Blue);
        benchmark::DoNotOptimize(out.data());
    }
    perPixel(state);
}

void LinearGradient(benchmark::State& state)
{
    Bitmap out(bench::kFullW, bench::kFullH, true, 0);
    gfx::Gradient g;
    g.angle = 0.7;
    g.stops = {{0xFF0000, 1, 0}, {0x00FF00, 0.5, 128}, {0x0000FF, 0, 255}};
    for (auto _ : state) {
        gfx::fillGradient(out, g);
        benchmark::DoNotOptimize(out.data());
    }
    perPixel(state);
}

// Geometric operations: a full-size photo into the output sizes and thumbnails.
void FitInto(benchmark::State& state)
{
    for (auto _ : state) {
        Bitmap out = ZdImage::ImageUtils::matrixResizeImage(photo(), double(state.range(0)), double(state.range(1)));
        benchmark::DoNotOptimize(out.data());
    }
    perPixel(state);
}

void Stretch(benchmark::State& state)
{
    for (auto _ : state) {
        Bitmap out = ZdImage::ImageUtils::matrixResizeImage(photo(), 2048, 2048, true);
        benchmark::DoNotOptimize(out.data());
    }
    perPixel(state);
}

void SquareCrop(benchmark::State& state)
{
    for (auto _ : state) {
        Bitmap out = ZdImage::ImageUtils::matrixResizeImage(photo(), 0, 0, false, true);
        benchmark::DoNotOptimize(out.data());
    }
    perPixel(state);
}

void AspectRatioCrop(benchmark::State& state)
{
    for (auto _ : state) {
        Bitmap out = ZdImage::ImageUtils::aspectRatioCrop(photo(), 1.25);
        benchmark::DoNotOptimize(out.data());
    }
    perPixel(state);
}

void ScaleFactor(benchmark::State& state)
{
    for (auto _ : state) {
        Bitmap out = ZdImage::ImageUtils::ResizeToScaleFactor(photo(), 0.75, 0.75);
        benchmark::DoNotOptimize(out.data());
    }
    perPixel(state);
}

void Thumbnail(benchmark::State& state)
{
    for (auto _ : state) {
        Bitmap out = ZdImage::ImageUtils::generateThumb(photo(), 70, 70);
        benchmark::DoNotOptimize(out.data());
    }
    perPixel(state);
}

// The colour-matrix builder: one adjustment built and applied, as an edit tool renders it.
void AdjustColorApplied(benchmark::State& state)
{
    Bitmap out(bench::kFullW, bench::kFullH, false, 0);
    for (auto _ : state) {
        ZdImage::ColorMatrix m;
        m.adjustColor(20, 30, -40, 50);
        gfx::colorMatrix(photo(), out, m.toArray());
        benchmark::DoNotOptimize(out.data());
    }
    perPixel(state);
}

// Picture operations that make one new picture from the photo; the argument picks the operation.
template <typename Make>
void picture(benchmark::State& state, Make make)
{
    for (auto _ : state) {
        Bitmap out = make();
        benchmark::DoNotOptimize(out.data());
    }
    perPixel(state);
}

void EnhanceDetail(benchmark::State& s) { picture(s, [] { return ZdImage::EnhanceDetail2(photo()).takeBitmapData(); }); }
void Vignette(benchmark::State& s) { picture(s, [] { return ZdImage::Vignette(photo(), 60).takeBitmapData(); }); }
void BakedInnerShadow(benchmark::State& s)
{
    picture(s, [] { return ZdImage::ZandrelDropShadowFilter(photo()).takeBitmapData(); });
}
void DuoTone(benchmark::State& s) { picture(s, [] { return ZdImage::DuoTone2(photo(), 0xFFE0A0, 0x202060).takeBitmapData(); }); }
void Exclusion(benchmark::State& s) { picture(s, [] { return ZdImage::Exclusion(photo(), photo2()).takeBitmapData(); }); }
void AdjustableThreshold(benchmark::State& s)
{
    picture(s, [] { return ZdImage::AdjustableThreshold(photo()).takeBitmapData(); });
}
void OffsetHor(benchmark::State& s) { picture(s, [] { return ZdImage::OffsetHor(photo(), 2560.0 * 15 / 800).takeBitmapData(); }); }
void Sigmoid(benchmark::State& s) { picture(s, [] { return ZdImage::Sigmoid(photo(), 0.3, 0.75).takeBitmapData(); }); }
void LevelToBmp(benchmark::State& s) { picture(s, [] { return ZdImage::LevelToBmp(photo(), 20, -10, 5).takeBitmapData(); }); }
void InvertImage(benchmark::State& s) { picture(s, [] { return ZdImage::InvertImage(photo()).takeBitmapData(); }); }
void BlackWhiteAs(benchmark::State& s)
{
    const int mode = int(s.range(0));
    picture(s, [mode] { return ZdImage::BlackWhiteAs(photo(), mode).takeBitmapData(); });
}
void Vibrance(benchmark::State& s) { picture(s, [] { return ZdImage::Vibrance(photo(), 40).takeBitmapData(); }); }

void TwoImageBlendOverlay(benchmark::State& state)
{
    for (auto _ : state) {
        gfx::Layer bottom = gfx::Layer::ofBitmap(photo());
        gfx::Layer top = gfx::Layer::ofBitmap(photo2());
        top.opacity = 0.6;
        Bitmap out = ZdImage::TwoImageBlend(bottom, top, bench::kFullW, bench::kFullH, gfx::BlendMode::Overlay)
                         .takeBitmapData();
        benchmark::DoNotOptimize(out.data());
    }
    perPixel(state);
}

// The mosaic of four quarter-size tiles makes one full-size picture.
void FourImageMosaic(benchmark::State& state)
{
    static const Bitmap tile = ZdImage::ImageUtils::ResizeToScaleFactor(photo(), 0.5, 0.5);
    for (auto _ : state) {
        gfx::Layer a = gfx::Layer::ofBitmap(tile), b = gfx::Layer::ofBitmap(tile), c = gfx::Layer::ofBitmap(tile),
                   d = gfx::Layer::ofBitmap(tile);
        Bitmap out = ZdImage::FourImageFillSprt(a, b, c, d).takeBitmapData();
        benchmark::DoNotOptimize(out.data());
    }
    perPixel(state);
}

void BlurImage(benchmark::State& state)
{
    Bitmap work = photo().clone();
    for (auto _ : state) {
        state.PauseTiming();
        std::copy(photo().data(), photo().data() + photo().pixelCount(), work.data());
        state.ResumeTiming();
        ZdImage::BlurImage(work, 3, bench::kFullW / 30.0, bench::kFullW / 30.0);
        benchmark::DoNotOptimize(work.data());
    }
    perPixel(state);
}

// The first call builds the blurred layer; later calls (a swipe) only blend.
void FillLightFirstCall(benchmark::State& state)
{
    for (auto _ : state) {
        ZdImage::FillLight f;
        f.call(photo(), 60);
        benchmark::DoNotOptimize(f.bitmapData().data());
    }
    perPixel(state);
}

void FillLightLaterCall(benchmark::State& state)
{
    ZdImage::FillLight f;
    f.call(photo(), 60);
    for (auto _ : state) {
        f.call(photo(), 40);
        benchmark::DoNotOptimize(f.bitmapData().data());
    }
    perPixel(state);
}

void Sharpen(benchmark::State& state)
{
    Bitmap out(bench::kFullW, bench::kFullH, false, 0);
    const ZdImage::SharpenFilter f(37);
    for (auto _ : state) {
        f.apply(photo(), out);
        benchmark::DoNotOptimize(out.data());
    }
    perPixel(state);
}

void SmartSharpenBuild(benchmark::State& state)
{
    for (auto _ : state) {
        ZdImage::SmartSharpen s(photo(), 50);
        benchmark::DoNotOptimize(s.blurred().data());
    }
    perPixel(state);
}

void SmartSharpenDraw(benchmark::State& state)
{
    ZdImage::SmartSharpen s(photo(), 50);
    Bitmap out(bench::kFullW, bench::kFullH, false, 0);
    for (auto _ : state) {
        s.draw(out);
        benchmark::DoNotOptimize(out.data());
    }
    perPixel(state);
}

} // namespace

ZD_BENCH_MEMCPY_REFERENCE();
BENCHMARK(ColorMatrix)->Unit(benchmark::kMillisecond);
BENCHMARK(PaletteMap)->Unit(benchmark::kMillisecond);
BENCHMARK(Convolution3x3)->Unit(benchmark::kMillisecond);
BENCHMARK(BoxBlur3Passes)->Arg(4)->Arg(113)->Unit(benchmark::kMillisecond);
BENCHMARK(InnerShadow10Passes)->Unit(benchmark::kMillisecond);
BENCHMARK(BlendMode)
    ->ArgNames({"mode", "opacity%"})
    ->ArgsProduct({{int(gfx::BlendMode::Normal), int(gfx::BlendMode::Multiply), int(gfx::BlendMode::Screen),
                    int(gfx::BlendMode::Overlay), int(gfx::BlendMode::HardLight), int(gfx::BlendMode::Lighten),
                    int(gfx::BlendMode::Darken), int(gfx::BlendMode::Add), int(gfx::BlendMode::Subtract),
                    int(gfx::BlendMode::Difference), int(gfx::BlendMode::Layer), int(gfx::BlendMode::Erase)},
                   {100, 60}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(SmoothedDraw)->ArgName("scale*10")->Arg(8)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(QuarterTurn)->Unit(benchmark::kMillisecond);
BENCHMARK(RotateImage)->Unit(benchmark::kMillisecond);
BENCHMARK(Threshold)->Unit(benchmark::kMillisecond);
BENCHMARK(ChannelCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(LinearGradient)->Unit(benchmark::kMillisecond);
BENCHMARK(FitInto)->Args({1024, 768})->Args({2048, 1536})->Unit(benchmark::kMillisecond);
BENCHMARK(Stretch)->Unit(benchmark::kMillisecond);
BENCHMARK(SquareCrop)->Unit(benchmark::kMillisecond);
BENCHMARK(AspectRatioCrop)->Unit(benchmark::kMillisecond);
BENCHMARK(ScaleFactor)->Unit(benchmark::kMillisecond);
BENCHMARK(Thumbnail)->Unit(benchmark::kMillisecond);
BENCHMARK(AdjustColorApplied)->Unit(benchmark::kMillisecond);
BENCHMARK(EnhanceDetail)->Unit(benchmark::kMillisecond);
BENCHMARK(FillLightFirstCall)->Unit(benchmark::kMillisecond);
BENCHMARK(FillLightLaterCall)->Unit(benchmark::kMillisecond);
BENCHMARK(Vignette)->Unit(benchmark::kMillisecond);
BENCHMARK(Sharpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BakedInnerShadow)->Unit(benchmark::kMillisecond);
BENCHMARK(DuoTone)->Unit(benchmark::kMillisecond);
BENCHMARK(SmartSharpenBuild)->Unit(benchmark::kMillisecond);
BENCHMARK(SmartSharpenDraw)->Unit(benchmark::kMillisecond);
BENCHMARK(TwoImageBlendOverlay)->Unit(benchmark::kMillisecond);
BENCHMARK(Exclusion)->Unit(benchmark::kMillisecond);
BENCHMARK(AdjustableThreshold)->Unit(benchmark::kMillisecond);
BENCHMARK(OffsetHor)->Unit(benchmark::kMillisecond);
BENCHMARK(BlurImage)->Unit(benchmark::kMillisecond);
BENCHMARK(Sigmoid)->Unit(benchmark::kMillisecond);
BENCHMARK(LevelToBmp)->Unit(benchmark::kMillisecond);
BENCHMARK(FourImageMosaic)->Unit(benchmark::kMillisecond);
BENCHMARK(InvertImage)->Unit(benchmark::kMillisecond);
BENCHMARK(BlackWhiteAs)->ArgName("mode")->Arg(0)->Arg(3)->Unit(benchmark::kMillisecond);
BENCHMARK(Vibrance)->Unit(benchmark::kMillisecond);
ZD_BENCH_MAIN_WITH_MULTIPLES();
