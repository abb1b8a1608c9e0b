#pragma once
// Writing a picture as a new JPEG file: never over an existing file, never half-written (it is
// written whole under a hidden name and then renamed).

#include <QString>

#include "gfx/Bitmap.h"

namespace platform {

// Encodes `picture` as a JPEG of `quality` and writes it into `folder` (made if missing) under
// `baseName` plus the time and, where that name is taken, a number. Returns the file's path,
// or an empty text with the reason in `error`; a failed write leaves no file behind.
QString writeNewJpeg(const gfx::Bitmap& picture, const QString& folder, const QString& baseName, int quality,
                     QString* error = nullptr);

} // namespace platform
