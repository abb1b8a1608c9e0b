#pragma once
// An application object on a manual clock and a fake tablet, started as at launch.

#include <memory>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/ZandrelPad.h"
#include "app/helpPanel.h"
#include "import/IOSApplicationSettings.h"
#include "import/Save.h"
#include "import/VeskGallery.h"
#include "platform/ManualScheduler.h"
#include "platform/SecretStore.h"
#include "tests/support/FakeDevice.h"
#include "tests/support/FakeExtensions.h"
#include "tests/support/FakePhotoLibrary.h"

class AppFixture : public ::testing::Test {
protected:
    platform::ManualScheduler scheduler;
    FakeDevice device;
    FakePhotoLibraryHost photoLibrary;
    // Each test keeps its stores in a folder of its own and its secrets in memory.
    QTemporaryDir storeDir;
    platform::MemorySecretStore secrets;
    // Every native extension present; answers and statuses are the test's to set.
    FakeExtensionHost extensions;
    std::unique_ptr<ZandrelPad> app;

    platform::Platform services()
    {
        platform::Platform p;
        p.scheduler = &scheduler;
        p.device = &device;
        p.photoLibrary = &photoLibrary;
        p.secrets = &secrets;
        p.extensions = &extensions;
        p.dataFolder = storeDir.path();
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

    // Builds, starts and lets the top bar's slide-in end (state "Edit"); the help overlay
    // that a first run opens is closed again, so tests start from a clear screen.
    ZandrelPad& startAppInEdit()
    {
        startApp();
        scheduler.advance(1000);
        if (app->_helpPanel) {
            app->_helpPanel->closeIt();
            scheduler.advance(1000);
        }
        return *app;
    }

    void TearDown() override
    {
        // The class-wide bridge instances must not outlive this test's extension host.
        if (app) {
            for (const auto& bridge : {std::shared_ptr<platform::NativeBridge>(app->androidVskCustomGallery),
                                       std::shared_ptr<platform::NativeBridge>(app->iossettingsnative),
                                       std::shared_ptr<platform::NativeBridge>(app->androidnative)})
                if (bridge)
                    bridge->dispose();
        }
        app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};
