/*
 * Numbers each host from a counter shared by the process, and wraps extension calls so that an
 * exception becomes a warning and an invalid QVariant.
 */
#include "platform/ExtensionContext.h"

#include <atomic>
#include <exception>

namespace platform {

ExtensionHost::ExtensionHost()
{
    static std::atomic<std::uint64_t> next{1};
    serial_ = next++;
}

QVariant callGuarded(ExtensionContext* context, const QString& function, const QVariantList& arguments, bool* threw)
{
    if (threw)
        *threw = false;
    if (!context)
        return {};
    try {
        return context->call(function, arguments);
    } catch (const std::exception& e) {
        qWarning("native extension: %s failed: %s", qPrintable(function), e.what());
    } catch (...) {
        qWarning("native extension: %s failed", qPrintable(function));
    }
    // Reached only after a catch; a null context returned earlier with the flag still false.
    if (threw)
        *threw = true;
    return {};
}

} // namespace platform
