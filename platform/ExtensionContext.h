#pragma once
// A native extension as the app sees it: functions called by name with plain
// arguments, answers that come back later as status events (a code and a level).
// A host creates the context of an extension by its id, or answers null when the
// extension is missing; every caller treats null as "does nothing".
//
// Bitmaps travel as gfx::SharedBitmap inside the QVariant arguments.

#include <cstdint>
#include <memory>

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>

namespace platform {

class ExtensionContext : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Calls the native function `function`; its direct result, or an invalid QVariant.
    virtual QVariant call(const QString& function, const QVariantList& arguments = {}) = 0;
    // Releases the native side; calls after it do nothing.
    virtual void dispose() = 0;

signals:
    void status(const QString& code, const QString& level);
};

class ExtensionHost {
public:
    ExtensionHost();
    virtual ~ExtensionHost() = default;
    ExtensionHost(const ExtensionHost&) = delete;
    ExtensionHost& operator=(const ExtensionHost&) = delete;

    // Unique for the process, so that a bridge kept across hosts (tests) is known as stale.
    std::uint64_t serial() const { return serial_; }
    // The context of extension `id`, or null when the extension is missing.
    virtual std::unique_ptr<ExtensionContext> createExtensionContext(const QString& id,
                                                                     const QString& type = QString()) = 0;

private:
    std::uint64_t serial_;
};

// Calls that may fail: a missing context answers nothing, a throwing native side is
// reported and ignored.
// `threw`, when given, tells a call that failed apart from one without a result.
QVariant callGuarded(ExtensionContext* context, const QString& function, const QVariantList& arguments = {},
                     bool* threw = nullptr);

} // namespace platform
