#pragma once
// Settings of the run (hosts, app ids, tracking ids), read from the environment.

#include <QString>

namespace platform {

// The value of the environment variable `name`, or `fallback` when it is unset or empty.
QString setting(const char* name, const QString& fallback = QString());

} // namespace platform
