#pragma once
// Paths that another app hands over (the URL-scheme invocation): opening the file is
// the job, but only an existing, readable regular file, named by an absolute path,
// outside the app's own data folder.

#include <QString>

namespace sharedpath {

// The URL-scheme argument's image path, or an empty text when the argument starts nothing.
QString parseInvocation(const QString& argument);

// Whether `path` may be opened; `dataFolder` is the app's own data folder.
bool isOpenable(const QString& path, const QString& dataFolder);

// The folder the app's stores use when none is configured (see platform::LocalStore).
QString appDataFolder();

} // namespace sharedpath
