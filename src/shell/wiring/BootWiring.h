#pragma once
// The start: the boot's preloader and last step, the device set-up's client,
// native events and title face, the phone's orientation fix and the sounds'
// language.

#include <functional>

class BootWiring {
public:
    // `createApplication` is the boot's last step; none leaves the boot's as it is.
    static void wire(std::function<void()> createApplication);
    // The boot's own hooks: the framework's preloader is the phone preloader
    // (FrameworkLinks), a failed set-up's retry goes to the starting boot (MobilePopups).
    static void boot();
    // The set-up client, chosen before the configuration store is replaced (Settings).
    static void setupClient();
    // The device set-up's native-events router (SetupLinks).
    static void nativeEvents();
    // The title face by class name (SetupLinks).
    static void titleFace();
    // The phone's orientation workaround (ApplicationLinks::phone) and the
    // sounds' language from the running application (SoundManager).
    static void device();
};
