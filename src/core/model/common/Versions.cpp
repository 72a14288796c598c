/*
 * Decides whether the running version may go on, and announces the verdict as an event.
 * getVersions asks for the limits through a replaceable hook, parses the answer and passes it to
 * checkVersions, which stores the limits in Settings and compares them with the version of the
 * current vendor. Each checkVersions call dispatches one of four events, and a check that cannot
 * be made ends in VERSION_SUITABLE.
 */
#include "model/common/Versions.h"

#include <cctype>
#include <vector>

#include "engine/debug/Debug.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/transport/HttpChecker.h"
#include "engine/utils/CapabilitiesFW.h"
#include "engine/utils/JsonUtil.h"
#include "engine/utils/StringUtils.h"
#include "framework/SeamCheck.h"
#include "framework/SeamList.h"
#include "model/common/Settings.h"
#include "rt/core/StaticState.h"

namespace {
// A decimal part ("073" is 73); false for a part that is not a number.
bool number(const std::string& s, long long& out) {
    // At most 18 digits are accepted, so the sum below cannot overflow a 64-bit long long.
    if (s.empty() || s.size() > 18) return false;
    out = 0;
    for (char c : s) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        out = out * 10 + (c - '0');
    }
    return true;
}

void dispatch(std::string_view name) { EventDispatcherFW::dispatchEventWith(std::string(name)); }

// A limit that is missing cannot decide; it is skipped.
bool limitBelow(const rt::Value& info, const char* key) {
    rt::Value v = info[key];
    return v.isString() && Versions::compare(v.asString()) < 0;
}
bool limitAbove(const rt::Value& info, const char* key) {
    rt::Value v = info[key];
    return v.isString() && Versions::compare(v.asString()) > 0;
}
}  // namespace

std::string Versions::getVersion() {
    std::string vendor = CapabilitiesFW::getVendor();
    if (vendor == "web") return version_web;
    if (vendor == "ios") return version_ios;
    if (vendor == "amazon") return version_amazon;
    if (vendor == "windows") return version_windows;
    // Any vendor not named above gets the Android version.
    return version_android;
}

// Positive when the running version is newer than the given one, negative when it is older. Parts
// compare as numbers from the left, so a running "1.10.0" against "1.9.5" gives 1, because 10 is
// above 9.
int Versions::compare(const std::string& version) {
    std::string running = getVersion();
    if (running == version) return 0;
    auto mine = StringUtils::split(running, '.');
    auto theirs = StringUtils::split(version, '.');
    // Only the parts both versions have are compared, so "1.2" and "1.2.5" count as equal.
    for (size_t i = 0; i < theirs.size() && i < mine.size(); ++i) {
        long long a = 0, b = 0;
        // A pair with a part that is not a number decides nothing, and the next pair is tried.
        if (!number(mine[i], a) || !number(theirs[i], b)) continue;
        if (a > b) return 1;
        if (a < b) return -1;
    }
    return 0;
}

void Versions::checkVersions(const rt::Value& answer) {
    if (answer.isContainer() && answer.has("VERSIONS_INFO"))
        Settings::setSetting("VERSIONS_INFO", answer["VERSIONS_INFO"]);
    // Read back from Settings, so an answer without limits falls back on those stored earlier.
    rt::Value info = Settings::getSetting("VERSIONS_INFO");
    if (info.isContainer()) {
        // The order matters: a running 1.4 with minimum 1.5 and released 2.0 is below both, and
        // must get the required update, not the optional one.
        if (limitBelow(info, "minimum")) return dispatch(FwEventType::UPDATE_NEEDED);
        if (limitBelow(info, "released")) return dispatch(FwEventType::UPDATE_ALLOWED);
        if (limitAbove(info, "allowed")) return dispatch(FwEventType::VERSION_UNSUPPORTED);
    }
    dispatch(FwEventType::VERSION_SUITABLE);
}

void Versions::getVersions(const rt::Value&) {
    const auto& ask = links().getClientVersions;
    // Without the hook or a connection the version passes at once, and limits stored earlier are
    // not consulted.
    if (!ask || !HttpChecker::connectionAvailable()) return dispatch(FwEventType::VERSION_SUITABLE);
    ask([](const rt::Value& answer) {
        // JSON answers arrive as text; one that does not parse carries no limits.
        rt::Value limits = answer;
        if (answer.isString()) {
            try {
                limits = JsonUtil::parse(answer.asString());
            } catch (const std::exception& e) {
                Debug::warn("Versions::getVersions - unreadable answer: " + std::string(e.what()));
                // An undefined value holds no VERSIONS_INFO, so checkVersions still runs and an
                // event still follows.
                limits = rt::Value();
            }
        }
        checkVersions(limits);
    });
}

Versions::Links& Versions::links() {
    // Built on first use, so the hooks can be reached during static initialization of other files.
    static Links l;
    return l;
}

void Versions::reset() { links() = Links(); }

static const rt::StaticState::Join joinReset{"Versions", &Versions::reset};
static const SeamList::Join joinSeam{
    "Versions::links()",
    [] { return StaticSeamCheck()("getClientVersions", Versions::links().getClientVersions).names(); }};
