/*
 * Switches the device to full screen on construction and derives the application's id from the
 * device's own on first read, keeping it for later reads.
 */
#include "engine/mobile/ApplicationExtended.h"

#include <memory>

#include "engine/debug/Debug.h"
#include "engine/utils/CapabilitiesFW.h"
#include "rt/codec/Md5.h"
#include "rt/core/StaticState.h"
#include "rt/platform/DeviceIdService.h"
#include "rt/platform/NativeServices.h"

namespace {
const rt::StaticState::Join joinReset{"ApplicationExtended", &ApplicationExtended::reset};
}  // namespace

ApplicationExtended::ApplicationExtended() {
    auto& device = rt::NativeServices::device();
    if (device.isSupported()) device.setDisplayMode("fullscreen");
}

std::optional<std::string> ApplicationExtended::udid() {
    // Only a success is stored, so a failed read leaves this empty and the next call tries again.
    if (udid_) return udid_;
    auto& device = rt::NativeServices::device();
    if (device.isSupported()) {
        auto id = CapabilitiesFW::isIOS() ? device.deviceUniqueId("vendor", true) : device.deviceUniqueId();
        // An empty id counts as none; hashing it would give every such device the same udid.
        if (id && !id->empty()) {
            nativeId_ = *id;
            udid_ = rt::md5::hex(*id);
            Debug::log("ApplicationExtended::udid - native id: " + *nativeId_);
            Debug::log("ApplicationExtended::udid - udid: " + *udid_);
        } else {
            Debug::error("ApplicationExtended::udid - the device gave no id; asking again on the next read");
        }
    } else if (CapabilitiesFW::isStandalone()) {
        // Reached only when the device service is unsupported; both ids get the plain word,
        // without hashing.
        nativeId_ = udid_ = "simulator";
    } else {
        Debug::error("ApplicationExtended::udid - no device identity on this platform; asking again on the next read");
    }
    return udid_;
}
