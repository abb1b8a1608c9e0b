#pragma once
// The services the tablet provides, handed to the application object at creation.
// Production fills it with the desktop implementations, tests with fakes.

#include <QString>

namespace platform {

class Scheduler;
class Device;
class PhotoLibraryHost;
class SecretStore;
class ExtensionHost;

struct Platform {
    Scheduler* scheduler = nullptr;
    Device* device = nullptr;
    // The device's photo library; null: the platform has none.
    PhotoLibraryHost* photoLibrary = nullptr;
    // Protected storage for sign-in records; null: they live for the run only.
    SecretStore* secrets = nullptr;
    // The native extensions; null: every extension is missing.
    ExtensionHost* extensions = nullptr;
    // Folder of the local stores; empty: the app's data folder.
    QString dataFolder;
};

} // namespace platform
