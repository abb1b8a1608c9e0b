// Importing a photo: a 4000 x 3000 JPEG with orientation 6 into the 5MP output size
// (EXIF, decode, turn, fit, display copy, thumbnail, history), and decoding a
// 2560 x 1920 bitmap file of 24 bits. Targets: the import within 40 and the bitmap
// decode within 6 times the memcpy reference.
#include <algorithm>

#include <QGuiApplication>

#include "bench/BenchCommon.h"
#include "import/BMPDecoder.h"
#include "import/PhotoDecoder.h"
#include "import/Upload.h"
#include "tests/import/UploadFakes.h"
#include "tests/support/PhotoFiles.h"

namespace {

// A photo-like picture: the sample photo enlarged, with a fine grain over it as a camera
// gives, so that the JPEG holds about as much detail as a 12-megapixel photo (about 2 MB).
QImage photo(int width, int height)
{
    QImage sample(QStringLiteral(ZD_SAMPLE_PHOTO));
    if (sample.isNull())
        sample = photofiles::quarters(width, height);
    QImage image = sample.convertToFormat(QImage::Format_RGB32)
                       .scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    std::uint32_t seed = 1;
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            seed = seed * 1103515245u + 12345u;
            const int grain = int((seed >> 16) % 9) - 4;
            auto level = [grain](std::uint32_t v) { return std::uint32_t(std::clamp(int(v & 0xFF) + grain, 0, 255)); };
            const std::uint32_t p = row[x];
            row[x] = 0xFF000000u | level(p >> 16) << 16 | level(p >> 8) << 8 | level(p);
        }
    }
    return image;
}

void ImportJpeg4000x3000Orientation6(benchmark::State& state)
{
    const QByteArray jpeg = photofiles::jpegWithExif(photo(4000, 3000), false, 6);
    auto host = std::make_unique<FakeUploadHost>();
    FakeUploadHost* h = host.get();
    h->canvasWidth = 764;
    Upload upload(std::move(host), std::make_unique<MissingUploadBridges>(), std::make_unique<FakeDownloader>());
    upload.imageBytes = jpeg;
    state.counters["jpeg_MB"] = double(jpeg.size()) / 1e6;
    for (auto _ : state) {
        // The reload runs the whole tail on the kept bytes.
        upload.mediaReloadHandler();
        h->clock.advance(20);
        benchmark::DoNotOptimize(h->history.back().thumb.data());
    }
    if (h->history.back().full.width() != 1440 || h->history.back().full.height() != 1920)
        state.SkipWithError("the working image has the wrong size");
}

// The decode alone, at the size the import asks for: the part no other step can shorten.
void DecodeJpeg4000x3000Reduced(benchmark::State& state)
{
    const QByteArray jpeg = photofiles::jpegWithExif(photo(4000, 3000), false, 6);
    for (auto _ : state) {
        auto decoded = photodecoder::decode(jpeg, phototail::Turn::Clockwise, {2560, 1920});
        benchmark::DoNotOptimize(decoded->picture.constBits());
    }
}

void DecodeBmp2560x1920x24(benchmark::State& state)
{
    const QByteArray bmp = photofiles::bmpOf(photo(2560, 1920));
    for (auto _ : state) {
        gfx::Bitmap b = BMPDecoder().decode(bmp);
        benchmark::DoNotOptimize(b.data());
    }
}

} // namespace

ZD_BENCH_MEMCPY_REFERENCE();
BENCHMARK(ImportJpeg4000x3000Orientation6)->Unit(benchmark::kMillisecond);
BENCHMARK(DecodeJpeg4000x3000Reduced)->Unit(benchmark::kMillisecond);
BENCHMARK(DecodeBmp2560x1920x24)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
