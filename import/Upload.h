#pragma once
// The photo import controller. (Placeholder with the members the application object
// and the top bar call; the import builds it.)

#include <QObject>
#include <QString>

class ZandrelPad;

class Upload : public QObject {
    Q_OBJECT
public:
    explicit Upload(ZandrelPad* app);

signals:
    void upload_complate();
    void upload_cancel();

protected:
    ZandrelPad* app_;
};
