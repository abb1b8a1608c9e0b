#pragma once
// The services the tablet provides, handed to the application object at creation.
// Production fills it with the desktop implementations, tests with fakes.

namespace platform {

class Scheduler;
class Device;

struct Platform {
    Scheduler* scheduler = nullptr;
    Device* device = nullptr;
};

} // namespace platform
