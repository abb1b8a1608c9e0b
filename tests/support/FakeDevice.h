/*
 * Answers each device query straight from a public field, which a test may change at any time, and
 * leaves a trace of the commands: quit requests are counted, opened addresses listed in call
 * order.
 */
#pragma once
// A scriptable tablet for tests: fixed answers, recorded requests.

#include <functional>

#include "platform/Device.h"

class FakeDevice final : public platform::Device {
public:
    QString version = QStringLiteral("Android 13");
    QSize screen{1024, 768};
    bool camera = true;
    QStringList localeChain{QStringLiteral("en_US")};
    QStringList launchArguments;
    int quitCalls = 0;
    QStringList openedUrls;
    std::function<void(const QStringList&)> invokeHandler;

    QString platformVersion() const override { return version; }
    QSize screenResolution() const override { return screen; }
    bool hasCamera() const override { return camera; }
    QStringList locales() const override { return localeChain; }
    QStringList invocationArguments() const override { return launchArguments; }
    // One handler is held: a second registration replaces the first, and launchArguments are not
    // replayed to it.
    void onInvoke(std::function<void(const QStringList&)> handler) override { invokeHandler = std::move(handler); }
    void quit() override { ++quitCalls; }
    void openUrl(const QString& url) override { openedUrls << url; }

    // Delivers an invocation as the platform would while the app runs.
    void invoke(const QStringList& args)
    {
        // Calling an empty std::function throws, so an invocation before registration is dropped.
        if (invokeHandler)
            invokeHandler(args);
    }
};
