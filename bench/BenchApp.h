#pragma once
// The application at the doubled metrics (2048 x 1536, a display box of 1700 x 1275) on a manual
// clock, holding one photo, for the benchmarks of what the user sees during a swipe.

#include <QString>

#include <cstdint>
#include <memory>

#include "app/History.h"
#include "app/ZandrelPad.h"
#include "gfx/Bitmap.h"
#include "platform/ManualScheduler.h"
#include "tests/support/FakeDevice.h"

namespace bench {

constexpr int kDisplayW = 1700;
constexpr int kDisplayH = 1275;

// An opaque picture of smooth ramps, different for each seed.
inline gfx::Bitmap rampPhoto(int w, int h, std::uint32_t seed)
{
    gfx::Bitmap b(w, h, false);
    for (int y = 0; y < b.height(); ++y) {
        std::uint32_t* row = b.row(y);
        for (int x = 0; x < b.width(); ++x)
            row[x] = 0xFF000000u | ((x * 7 + seed) & 0xFF) << 16 | ((y * 3 + seed) & 0xFF) << 8 | ((x + y) & 0xFF);
    }
    return b;
}

struct AppStage {
    platform::ManualScheduler scheduler;
    FakeDevice device;
    std::unique_ptr<ZandrelPad> app;

    // The started application with history entry 0: `full` as the photo and a display copy.
    explicit AppStage(gfx::Bitmap full)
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
        app->history->addHistory(std::move(full), rampPhoto(kDisplayW, kDisplayH, 0), gfx::Bitmap(140, 140),
                                 QStringLiteral("upload"), nullptr);
    }
};

// Made on first use and released by main() before the application object of Qt goes, which
// the widgets need.
template <typename Stage>
std::unique_ptr<Stage>& stageHolder()
{
    static std::unique_ptr<Stage> held;
    return held;
}

template <typename Stage>
Stage& stage()
{
    auto& held = stageHolder<Stage>();
    if (!held)
        held = std::make_unique<Stage>();
    return *held;
}

} // namespace bench
