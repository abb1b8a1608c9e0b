#pragma once
// The Facebook bridge: sign-in, the user record and photo sharing.
// (Stand-in until the social network services are built: sign-in reports "not logged in".)

#include <functional>

#include <QObject>
#include <QString>

#include "gfx/Bitmap.h"

class ZandrelPad;

class FacebookNative : public QObject {
    Q_OBJECT
public:
    explicit FacebookNative(ZandrelPad* app);

    void init(const QString& platform, bool isCreate = true);
    // Calls `done` once when the share ends, also when it cannot start.
    void sharePhoto(gfx::SharedBitmap bitmap, std::function<void()> done);
    void logout();

signals:
    void facebook_loggedin();
    void facebook_not_loggedin();

private:
    ZandrelPad* app_;
};
