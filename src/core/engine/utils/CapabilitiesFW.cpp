/*
 * Derives vendor, device model and screen class from the runtime's capabilities, the build
 * settings and the custom vendor. The vendor and model answers are worked out anew on each call
 * and feed the screen and speed checks, while the diagonal and the device description are kept in
 * one shared state. prepareDeviceInfo() has to run before the description getters return anything,
 * and the hooks it fires must be wired by then. reset() drops the vendor, the hooks and the kept
 * state.
 */
#include "engine/utils/CapabilitiesFW.h"

#include <array>
#include <cmath>
#include <cstring>
#include <sstream>
#include <vector>

#include "framework/SeamCheck.h"
#include "framework/SeamList.h"
#include "model/common/Settings.h"
#include "rt/core/StaticState.h"
#include "rt/platform/BuildProperties.h"
#include "rt/platform/Capabilities.h"

std::optional<std::string> CapabilitiesFW::CUSTOM_VENDOR;
std::function<std::optional<std::pair<double, double>>()> CapabilitiesFW::stageSize;
std::function<void()> CapabilitiesFW::onDeviceInfoLoaded;
std::function<void()> CapabilitiesFW::onDeviceKnown;

namespace {
// Order matters, because getDevice() returns the first code contained in the model. The longer
// codes stand before their prefixes: "iPhone1,2" misses "iPhone1,1" and becomes "iPhone1", and
// "iPad4,1" falls through to "iPad".
const std::array<const char*, 16> kIosModels = {"iPhone1,1", "iPhone1", "iPhone2", "iPhone3", "iPhone4", "iPhone7,1",
                                                "iPhone",    "iPad1",   "iPad2",   "iPad3",   "iPad",    "iPod1,1",
                                                "iPod2,1",   "iPod3,1", "iPod4,1", "iPod"};
// Compared as whole strings with the result of getDevice(), so the entry "iPhone" does not cover
// "iPhone7,1". That code and the iPad codes are absent and get no small screen type.
const std::array<const char*, 11> kSmallIos = {"iPhone1,1", "iPhone1", "iPhone2", "iPhone3", "iPhone4", "iPhone",
                                               "iPod1,1",   "iPod2,1", "iPod3,1", "iPod4,1", "iPod"};
const std::array<const char*, 8> kSlowIos = {"iPhone1,1", "iPhone1", "iPhone2", "iPhone3",
                                             "iPod1,1",   "iPod2,1", "iPod3,1", "iPad1"};

const std::array<std::pair<const char*, const char*>, 15> kDeviceProps = {{
    {"os", "net.bt.name"},
    {"osv", "ro.build.version.release"},
    {"osb", "ro.build.display.id"},
    {"sdkv", "ro.build.version.sdk"},
    {"sdkd", "ro.build.description"},
    {"model", "ro.product.model"},
    {"brand", "ro.product.brand"},
    {"name", "ro.product.name"},
    {"v", "ro.product.version"},
    {"board", "ro.product.board"},
    {"cpu", "ro.product.cpu.abi"},
    {"manu", "ro.product.manufacturer"},
    {"openglv", "ro.opengles.version"},
    {"lcd", "ro.sf.lcd_density"},
    {"dalvik", "dalvik.vm.heapsize"},
}};

struct DeviceState {
    rt::Value info = rt::Value::object();
    std::string text;
    double diagonal = 0;
};
// Built on first use, so it does not depend on the order in which static objects are initialised.
DeviceState& dev() {
    static DeviceState d;
    return d;
}

bool contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

template <size_t N>
bool oneOf(const std::string& s, const std::array<const char*, N>& list) {
    for (const char* c : list)
        if (s == c) return true;
    return false;
}
}  // namespace

bool CapabilitiesFW::isWEB() { return !Settings::MOBILE; }
bool CapabilitiesFW::isIOS() { return contains(rt::Capabilities::info().os, "iPhone"); }
bool CapabilitiesFW::isWindows() { return contains(rt::Capabilities::info().os, "Windows"); }
bool CapabilitiesFW::isMac() { return contains(rt::Capabilities::info().os, "Mac OS"); }
bool CapabilitiesFW::isAmazon() { return CUSTOM_VENDOR && *CUSTOM_VENDOR == VENDOR_AMAZON; }
// Excludes Amazon builds, so code meant for both has to ask for both, as getScreenType() and
// prepareDeviceInfo() do.
bool CapabilitiesFW::isAndroid() { return contains(rt::Capabilities::info().manufacturer, "Android") && !isAmazon(); }
bool CapabilitiesFW::isStandalone() { return Settings::STANDALONE; }

std::string CapabilitiesFW::getVendor() {
    if (!Settings::MOBILE) return VENDOR_WEB;
    if (isAndroid()) return VENDOR_ANDROID;
    if (isIOS()) return VENDOR_IOS;
    // The operating system is asked before the custom vendor, so an Amazon build run on Windows
    // reports "windows".
    if (isWindows() || isMac()) return VENDOR_WINDOWS;
    if (isAmazon()) return VENDOR_AMAZON;
    return VENDOR_WEB;
}

std::string CapabilitiesFW::getDevice() {
    std::istringstream in(rt::Capabilities::info().os);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    if (words.size() < 2 || words[0] != "iPhone" || words[1] != "OS") return "unknown";
    // The model is the fourth word, as in "iPhone OS 9.1 iPhone7,1". With fewer words it stays
    // empty, matches no code and the device is "unknown".
    const std::string model = words.size() > 3 ? words[3] : "";
    for (const char* code : kIosModels)
        if (contains(model, code)) return code;
    return "unknown";
}

bool CapabilitiesFW::isSlowDevice() { return oneOf(getDevice(), kSlowIos); }

double CapabilitiesFW::physicalStageDiagonal() {
    DeviceState& d = dev();
    // Zero means not yet computed; afterwards the value is kept until reset(), even if the screen
    // changes. 800 by 600 pixels at 200 DPI give 1000 / 200 = 5 inches, which getScreenType()
    // counts as small. An unknown DPI gives infinity, which never does.
    if (d.diagonal == 0) {
        const auto& c = rt::Capabilities::info();
        double px = std::sqrt(c.screenResolutionX * c.screenResolutionX + c.screenResolutionY * c.screenResolutionY);
        d.diagonal = c.screenDPI > 0 ? px / c.screenDPI : INFINITY;
    }
    return d.diagonal;
}

std::string CapabilitiesFW::getScreenType() {
    if (isStandalone()) {
        auto size = stageSize ? stageSize() : std::nullopt;
        // Width by height: 1024 by 768 gives 1.33 and no small type, 1280 by 720 gives 1.78 and
        // the small one. A missing stage or a zero height also ends as small.
        if (size && size->second > 0 && size->first / size->second <= 1.4333333333333333) return "";
        return SCREEN_TYPE_SMALL;
    }
    if (isAndroid() || isAmazon()) return physicalStageDiagonal() <= 5.5 ? SCREEN_TYPE_SMALL : "";
    if (isIOS()) return oneOf(getDevice(), kSmallIos) ? SCREEN_TYPE_SMALL : "";
    return "";
}

std::string CapabilitiesFW::getScreenRatio() {
    auto size = stageSize ? stageSize() : std::nullopt;
    if (!size || size->first <= 0) return SCREEN_TOUCH_169;
    // Height by width, the inverse of the ratio in getScreenType(). The limits must be tested from
    // high to low: 960 by 640 gives 0.667 (Touch32), 1280 by 800 gives 0.625 (Touch1610), 1024 by
    // 600 gives 0.586 (clipped) and 1280 by 720 gives 0.5625 (Touch169).
    double ratio = size->second / size->first;
    if (ratio > 0.66) return SCREEN_TOUCH_32;
    if (ratio > 0.62) return SCREEN_TOUCH_1610;
    if (ratio > 0.57) return SCREEN_TOUCH_169_CLIPPED;
    return SCREEN_TOUCH_169;
}

std::string CapabilitiesFW::capabilitiesString() {
    std::string out;
    for (const auto& [name, value] : rt::Capabilities::list()) {
        if (!out.empty()) out += '|';
        out += name + ":" + value;
    }
    return out;
}

void CapabilitiesFW::prepareDeviceInfo() {
    DeviceState& d = dev();
    if (isAndroid() || isAmazon()) {
        auto props = rt::BuildProperties::read();
        d.info = rt::Value::object();
        d.text.clear();
        for (const auto& [shortName, prop] : kDeviceProps) {
            std::optional<std::string> value;
            if (props) {
                auto it = props->find(prop);
                if (it != props->end()) value = it->second;
            }
            if (value) d.info.set(shortName, *value);
            // The text names every property, with "null" for a missing one and "nd" for an empty
            // one, while the object leaves out the missing ones and keeps the empty string. If no
            // properties could be read, all entries say "null" and the hook below still fires.
            d.text += std::string(shortName) + ":" + (value ? (value->empty() ? "nd" : *value) : "null") + "|";
        }
        if (onDeviceInfoLoaded) onDeviceInfoLoaded();
    } else if (isIOS()) {
        std::string os = rt::Capabilities::info().os;
        for (char& c : os) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        d.text = os;
    }
    // Comes last, so that a listener already finds the description filled in.
    if (onDeviceKnown) onDeviceKnown();
}

const rt::Value& CapabilitiesFW::deviceInfoObject() { return dev().info; }
const std::string& CapabilitiesFW::deviceInfoString() { return dev().text; }

// Shared by reset() and the seam report; a hook left out here would survive a reset and never be
// reported as unfilled.
static StaticSeamCheck hooks() {
    return StaticSeamCheck()("stageSize", CapabilitiesFW::stageSize)(
        "onDeviceInfoLoaded", CapabilitiesFW::onDeviceInfoLoaded)("onDeviceKnown", CapabilitiesFW::onDeviceKnown);
}

void CapabilitiesFW::reset() {
    CUSTOM_VENDOR.reset();
    hooks().clear();
    // Also sets the diagonal back to zero, which makes the next query measure the screen again.
    dev() = DeviceState{};
}

static const rt::StaticState::Join joinReset{"CapabilitiesFW", &CapabilitiesFW::reset};
static const SeamList::Join joinSeam{"CapabilitiesFW", [] { return hooks().names(); }};
