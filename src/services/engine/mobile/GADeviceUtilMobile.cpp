/*
 * Builds the user object for analytics: the caller's ids plus platform, device and system version
 * fields that depend on the platform. The device id is fixed once at construction.
 */
#include "engine/mobile/GADeviceUtilMobile.h"

#include "engine/mobile/ApplicationExtended.h"
#include "engine/utils/CapabilitiesFW.h"
#include "engine/utils/StringUtils.h"
#include "model/common/Settings.h"
#include "rt/core/Random.h"
#include "rt/platform/Capabilities.h"

namespace {
// Gives 32 hexadecimal digits: a draw of 0.5 becomes 8. The mask keeps the index inside the table
// even for a draw of exactly 1.
std::string randomId() {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (int i = 0; i < 32; ++i) out += digits[static_cast<size_t>(rt::Random::shared().uniform() * 16) & 15];
    return out;
}
}  // namespace

GADeviceUtilMobile::GADeviceUtilMobile(bool useIDFVinsteadOfIDFA) : useIDFV_(useIDFVinsteadOfIDFA) {
    // The device's own id on phones (none while the device has not given one).
    deviceId_ = Settings::MOBILE ? ApplicationExtended::getInstance().udid().value_or("") : randomId();
}

rt::Value GADeviceUtilMobile::createInitialUserObject(const std::string& userId, const std::string& sessionId,
                                                      const std::string& build, const std::string& sdkVersion) {
    rt::Value o = rt::Value::object(
        {{"user_id", userId}, {"session_id", sessionId}, {"build", build}, {"sdk_version", sdkVersion}});
    const std::string os = rt::Capabilities::info().os;
    if (Settings::MOBILE && (CapabilitiesFW::isAndroid() || CapabilitiesFW::isAmazon())) {
        o.set("android_id", deviceId_);
        o.set("platform", "Android");
        o.set("device", "Android");
        o.set("os_major", "Android " + os);
    } else if (Settings::MOBILE && CapabilitiesFW::isIOS()) {
        // With the flag set the device id is left out of the object.
        if (!useIDFV_) o.set("ios_id", deviceId_);
        o.set("platform", "iPhone OS");
        std::vector<std::string> words;
        for (const auto& w : StringUtils::split(StringUtils::replaceAll(os, "iPhone OS ", ""), ' '))
            if (!w.empty()) words.push_back(w);
        std::string first = words.empty() ? std::string() : words[0];
        // For "iPhone OS 9.3.5 iPhone8,1" the words are "9.3.5" and "iPhone8,1", giving device
        // "iPhone8", os_major "9" and os_minor "9.3.5". With a single word, the device falls back
        // to that word.
        std::string device = words.size() > 1 ? words[1] : first;
        o.set("device", device.substr(0, device.find(',')));
        o.set("os_major", first.substr(0, first.find('.')));
        o.set("os_minor", first);
    } else {
        o.set("platform", os);
        o.set("os_major", os);
    }
    return o;
}
