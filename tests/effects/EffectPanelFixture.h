#pragma once
// The Effect-mode panel inside an application object on a manual clock: photos put into the
// history as an import does, and the pictures the panel must show for them.

#include <gtest/gtest.h>

#include <QListView>

#include "app/History.h"
#include "canvas/imageCanvas.h"
#include "effects/EffectBlend.h"
#include "effects/EffectListModel.h"
#include "effects/EffectPanelThumbCls.h"
#include "effects/effectTools.h"
#include "import/Upload.h"
#include "tests/support/AppFixture.h"

using PV = PublicVarsList;

// A small photo with some structure, so that effects and blends give distinct pixels.
inline gfx::Bitmap photo(int w, int h, int seed)
{
    gfx::Bitmap b(w, h, false);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint32_t r = (x * 255 / std::max(1, w - 1) + seed * 40) & 0xFF;
            const std::uint32_t g = (y * 255 / std::max(1, h - 1)) & 0xFF;
            const std::uint32_t bl = ((x + y) * 7 + seed * 90) & 0xFF;
            b.setPixel(x, y, 0xFF000000u | (r << 16) | (g << 8) | bl);
        }
    return b;
}

class EffectToolsTest : public AppFixture {
protected:
    effectTools* panel = nullptr;

    // Puts a photo into the history as an import does, and announces it.
    void importPhoto(int seed)
    {
        app->history->clearHistory();
        app->history->addHistory(photo(64, 48, seed), photo(32, 24, seed), photo(int(thumbW()), int(thumbH()), seed),
                                 QStringLiteral("upload"), nullptr);
        app->ImageCanvas->setterToBitmap(*app->history->current()->displayBitmapData, false);
        emit app->upload->upload_complate();
    }

    double thumbW() const { return app->gLength->THUMB_IMG_WIDTH; }
    double thumbH() const { return app->gLength->THUMB_IMG_HEIGHT; }

    void enterEffect()
    {
        app->changeState(PV::MAIN_STATE_EFFECT);
        panel = app->effectMenu;
        ASSERT_NE(panel, nullptr);
    }

    int rowsWithThumbnails() const
    {
        int n = 0;
        for (const ZdImage::EffectRowPtr& row : panel->screenData)
            n += row->bmp ? 1 : 0;
        return n;
    }

    // What the pass must have stored for a row: its effect run on the thumbnail of entry 0.
    gfx::Bitmap expectedThumb(const ZdImage::EffectRowPtr& row)
    {
        ZdImage::CallEffects call(scheduler);
        const gfx::Bitmap* source = app->history->empty() ? nullptr : app->history->historyList.front().thumb.get();
        call.doCall(row->id, true, source, int(thumbW()), int(thumbH()));
        return effectblend::onWhite(call.effectedBitmapData);
    }

    void finishPass() { scheduler.runAll(); }

    const gfx::Bitmap& shown() const { return *app->ImageCanvas->getterToBitmapData(); }
};

class EffectPreviewTest : public EffectToolsTest {
protected:
    void SetUp() override
    {
        startAppInEdit();
        enterEffect();
        finishPass();
        importPhoto(3);
        finishPass();
    }

    ZdImage::EffectRowPtr rowAt(int i) const { return panel->screenData[i]; }

    // The effect of a row on the display image, as the dispatcher gives it.
    gfx::Bitmap effectOfDisplay(const ZdImage::EffectRowPtr& row)
    {
        ZdImage::CallEffects call(scheduler);
        call.doCall(row->id, false, app->history->current()->displayBitmapData.get(), int(thumbW()), int(thumbH()));
        return effectblend::onWhite(call.effectedBitmapData);
    }
};
