#pragma once
// An application object on a manual clock and a fake tablet, started as at launch.

#include <memory>

#include <gtest/gtest.h>

#include "app/ZandrelPad.h"
#include "platform/ManualScheduler.h"
#include "tests/support/FakeDevice.h"

class AppFixture : public ::testing::Test {
protected:
    platform::ManualScheduler scheduler;
    FakeDevice device;
    std::unique_ptr<ZandrelPad> app;

    platform::Platform services()
    {
        platform::Platform p;
        p.scheduler = &scheduler;
        p.device = &device;
        return p;
    }

    // Builds and starts the app; the window is the fake screen's size.
    ZandrelPad& startApp()
    {
        app = std::make_unique<ZandrelPad>(services());
        app->resize(device.screen);
        app->start();
        return *app;
    }

    // Builds, starts and lets the top bar's slide-in end (state "Edit").
    ZandrelPad& startAppInEdit()
    {
        startApp();
        scheduler.advance(1000);
        return *app;
    }

    void TearDown() override { app.reset(); }
};
