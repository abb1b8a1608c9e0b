/*
 * Reads the environment anew at each call, treating unset and empty alike.
 */
#include "platform/Settings.h"

namespace platform {

QString setting(const char* name, const QString& fallback)
{
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? fallback : value;
}

} // namespace platform
