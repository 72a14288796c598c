#pragma once
// Which vendor build runs, on what OS and device, and how large the screen is.
// Answers come from the runtime's capabilities (rt::Capabilities) and the
// store's flags; the Android device description from its build properties.

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "rt/core/Value.h"

class CapabilitiesFW {
public:
    static constexpr const char* VENDOR_WEB = "web";
    static constexpr const char* VENDOR_ANDROID = "android";
    static constexpr const char* VENDOR_IOS = "ios";
    static constexpr const char* VENDOR_WINDOWS = "windows";
    static constexpr const char* VENDOR_AMAZON = "amazon";

    static constexpr const char* SCREEN_TYPE_SMALL = "screen_type_small";
    static constexpr const char* SCREEN_TYPE_BIG = "screen_type_big";
    static constexpr const char* SCREEN_TOUCH_32 = "Touch32";
    static constexpr const char* SCREEN_TOUCH_1610 = "Touch1610";
    static constexpr const char* SCREEN_TOUCH_169_CLIPPED = "Touch169Clipped";
    static constexpr const char* SCREEN_TOUCH_169 = "Touch169";
    static constexpr const char* SCREEN_TOUCH_43 = "Touch43";
    static constexpr const char* SCREEN_43 = "43";
    static constexpr const char* SCREEN_169 = "169";

    // Set by the boot from its vendor argument; "amazon" makes an Amazon build.
    static std::optional<std::string> CUSTOM_VENDOR;
    // The stage's width and height when a stage exists (the framework sets it).
    static std::function<std::optional<std::pair<double, double>>()> stageSize;

    static std::string getVendor();
    static bool isWEB();
    static bool isIOS();
    static bool isWindows();
    static bool isMac();
    static bool isAndroid();
    static bool isAmazon();
    static bool isStandalone();
    static std::string getDevice();
    static bool isSlowDevice();
    static std::string getScreenType();
    static std::string getScreenRatio();
    static double physicalStageDiagonal();
    static std::string capabilitiesString();

    // Reads the device description once (Android and Amazon: build properties).
    static void prepareDeviceInfo();
    static const rt::Value& deviceInfoObject();
    static const std::string& deviceInfoString();
    // Called when the device description is ready ("FwEventType::DEVICE_INFO_LOADED").
    static std::function<void()> onDeviceInfoLoaded;
    // Called once the device is known, on every platform (the statistics take
    // the device model and OS then); filled from FrameworkHooks.
    static std::function<void()> onDeviceKnown;

    static void reset();
};
