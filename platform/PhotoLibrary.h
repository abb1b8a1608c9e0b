#pragma once
// The device's own photo library, as the platform offers it: whether it can be browsed and
// whether pictures can be added, and an object per addition that answers once, later or at
// once, with complete or error. The library keeps whatever it needs of the picture itself.

#include <memory>

#include <QObject>
#include <QString>

#include "gfx/Bitmap.h"

namespace platform {

class PhotoLibrary : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void addBitmapData(gfx::SharedBitmap picture) = 0;

signals:
    // `location` names where the picture went (a file path on the desktop), when the platform says.
    void complete(const QString& location);
    void error(const QString& message);
};

class PhotoLibraryHost {
public:
    virtual ~PhotoLibraryHost() = default;
    virtual bool supportsBrowseForImage() const = 0;
    virtual bool supportsAddBitmapData() const = 0;
    // A new library object for one addition; null when the library cannot be reached.
    virtual std::unique_ptr<PhotoLibrary> create() = 0;
};

} // namespace platform
