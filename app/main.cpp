// zandrelpad [--screen WxH] [invocation argument, e.g. zandrel://imagepath=/path/a.jpg]

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>
#include <QTimer>

#include "app/PadSplashScreen.h"
#include "app/TextBundle.h"
#include "app/ZandrelPad.h"
#include "imaging/RedBlueSwap.h"
#include "platform/AnalyticsTransport.h"
#include "platform/DesktopDevice.h"
#include "platform/DesktopExtensions.h"
#include "platform/DesktopPhotoLibrary.h"
#include "platform/PictureFiles.h"
#include "platform/KeychainSecretStore.h"
#include "platform/QtScheduler.h"
#include "platform/Settings.h"

int main(int argc, char** argv)
{
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZandrelPad"));
    QApplication::setOrganizationName(QStringLiteral("Zandrel"));
    // English until the stored language is read at start-up.
    TextBundle::setLocale(QStringLiteral("en_US"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Zandrel Pad photo editor"));
    parser.addHelpOption();
    QCommandLineOption screenOption(QStringLiteral("screen"), QStringLiteral("The tablet resolution to stand for."),
                                    QStringLiteral("WxH"), QStringLiteral("1024x768"));
    parser.addOption(screenOption);
    parser.addPositionalArgument(QStringLiteral("invocation"), QStringLiteral("The URL-scheme argument."));
    parser.process(qapp);

    QSize screen = platform::DesktopDevice::parseScreen(parser.value(screenOption));
    if (screen.isEmpty()) {
        qWarning("zandrelpad: --screen takes WxH, e.g. 2048x1536; using 1024x768");
        screen = QSize(1024, 768);
    }

    platform::QtScheduler scheduler;
    platform::DesktopDevice device(screen, parser.positionalArguments());
    platform::Platform services;
    services.scheduler = &scheduler;
    services.device = &device;
    platform::KeychainSecretStore secrets(QStringLiteral("ZandrelPad"));
    services.secrets = &secrets;
    platform::DesktopPhotoLibraryHost photoLibrary;
    services.photoLibrary = &photoLibrary;

    // The native pickers stand as a file dialog on the Pictures folder.
    platform::NetworkAnalyticsTransport analytics;
    platform::DesktopExtensionHost::Services native;
    native.scheduler = &scheduler;
    native.pickPicture = [] {
        // Over the app's window, as a tablet's picker would be.
        return QFileDialog::getOpenFileName(QApplication::activeWindow(), QStringLiteral("Choose a photo"),
                                            platform::DesktopPhotoLibraryHost::folder(),
                                            QStringLiteral("Photos (*.jpg *.jpeg *.png *.gif *.bmp)"));
    };
    // A native save writes a new JPEG into the app's own folder of the Pictures folder.
    native.savePicture = [](const gfx::Bitmap& picture, bool redBlueExchanged) {
        const QString folder = QDir(platform::DesktopPhotoLibraryHost::folder()).filePath(QStringLiteral("ZandrelPad"));
        QString why;
        const QString path =
            redBlueExchanged
                ? platform::writeNewJpeg(ZdImage::redBlueSwappedOpaque(picture), folder, QStringLiteral("ZandrelPad"), 90, &why)
                : platform::writeNewJpeg(picture, folder, QStringLiteral("ZandrelPad"), 90, &why);
        if (path.isEmpty())
            qWarning("zandrelpad: the picture was not saved: %s", qPrintable(why));
        return !path.isEmpty();
    };
    native.analytics = &analytics;
    native.analyticsEndpoint = platform::setting("ZANDREL_GA_ENDPOINT");
    native.appName = QStringLiteral("ZandrelPad");
    platform::DesktopExtensionHost extensions(native);
    services.extensions = &extensions;

    ZandrelPad app(services);
    app.setWindowTitle(QStringLiteral("Zandrel Pad"));
    app.setFixedSize(screen);

    auto* splashView = new PadSplashScreen(std::max(screen.width(), screen.height()), &app);
    splashView->setGeometry(0, 0, screen.width(), screen.height());
    app.show();
    splashView->raise();
    app.start();
    splashView->raise();
    QObject::connect(&app, &ZandrelPad::stateChanged, splashView, [splashView] { splashView->deleteLater(); });
    return qapp.exec();
}
