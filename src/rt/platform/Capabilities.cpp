/*
 * Keeps one process-wide record of capability texts, filled from the machine at first use and
 * shared by reference with whoever calls info(). Changes made through that reference show at once
 * in versionParts() and list(), which compute their results afresh on each call. reset() fills the
 * same record again, so references handed out earlier stay valid.
 */
#include "rt/platform/Capabilities.h"

#include <sys/utsname.h>

#include <cstdlib>

#include "rt/core/StaticState.h"
#include "rt/core/Value.h"

namespace rt {
namespace {

CapabilitiesInfo machine() {
    CapabilitiesInfo c;
    utsname u{};
    std::string kernel, arch;
    if (::uname(&u) == 0) {
        kernel = u.release;
        arch = u.machine;
    }
    // When uname fails, the kernel text stays empty and this ends up as "Linux " alone.
    c.os = "Linux " + kernel;
    c.manufacturer = "Android Linux";
    c.version = "AND 32,0,0,0";
    // rfind with position 0 is a prefix test: "aarch64" and "armv7l" give "ARM", while "x86_64",
    // and an empty text after a failed uname, give "x86".
    c.cpuArchitecture = (arch == "aarch64" || arch.rfind("arm", 0) == 0) ? "ARM" : "x86";
    // "de_DE.UTF-8" gives "de". An unset or one-letter LANG, or one starting with "C" such as
    // "C.UTF-8", keeps the default "en".
    if (const char* lang = std::getenv("LANG"); lang && std::string(lang).size() >= 2 && lang[0] != 'C') {
        c.language = std::string(lang, 2);
        c.languages = {c.language};
    }
    return c;
}

CapabilitiesInfo& state() {
    static CapabilitiesInfo c = machine();
    return c;
}

std::string b(bool v) { return v ? "true" : "false"; }
std::string n(double v) { return numberToString(v); }

}  // namespace

CapabilitiesInfo& Capabilities::info() { return state(); }
void Capabilities::reset() { state() = machine(); }

// Overwrites just these five fields; language, languages and cpuArchitecture stay as they were,
// and reset() brings the phone's texts back.
void Capabilities::presentDesktop() {
    CapabilitiesInfo& c = state();
    c.os = "Windows 10";
    c.manufacturer = "Adobe Windows";
    c.version = "WIN 32,0,0,0";
    c.playerType = "Desktop";
    c.touchscreenType = "none";
}

std::vector<int> Capabilities::versionParts() {
    std::vector<int> parts;
    const std::string& v = state().version;
    size_t i = v.find(' ');
    // In "AND 32,0,0,0" the space is at 3, so parsing starts at 4; without a space it starts at
    // the first character.
    i = i == std::string::npos ? 0 : i + 1;
    while (i < v.size()) {
        size_t j = v.find(',', i);
        if (j == std::string::npos) j = v.size();
        // atoi turns a part that does not begin with a number into 0, so such a part still holds
        // its position in the result.
        parts.push_back(std::atoi(v.substr(i, j - i).c_str()));
        i = j + 1;
    }
    return parts;
}

std::vector<std::pair<std::string, std::string>> Capabilities::list() {
    const CapabilitiesInfo& c = state();
    std::string langs;
    // The comma goes before each entry but the first: "en" and "de" give "en,de".
    for (size_t i = 0; i < c.languages.size(); ++i) langs += (i ? "," : "") + c.languages[i];
    std::vector<std::pair<std::string, std::string>> out = {
        {"avHardwareDisable", b(false)},
        {"hasAccessibility", b(false)},
        {"hasAudio", b(true)},
        {"hasAudioEncoder", b(false)},
        {"hasEmbeddedVideo", b(true)},
        {"hasIME", b(true)},
        {"hasMP3", b(true)},
        {"hasPrinting", b(false)},
        {"hasScreenBroadcast", b(false)},
        {"hasScreenPlayback", b(false)},
        {"hasStreamingAudio", b(true)},
        {"hasStreamingVideo", b(true)},
        {"hasTLS", b(true)},
        {"hasVideoEncoder", b(false)},
        {"isDebugger", b(c.isDebugger)},
        {"isEmbeddedInAcrobat", b(false)},
        {"language", c.language},
        {"localFileReadDisable", b(false)},
        {"manufacturer", c.manufacturer},
        {"maxLevelIDC", "4.0"},
        {"os", c.os},
        {"pixelAspectRatio", n(c.pixelAspectRatio)},
        {"playerType", c.playerType},
        {"screenColor", c.screenColor},
        {"screenDPI", n(c.screenDPI)},
        {"screenResolutionX", n(c.screenResolutionX)},
        {"screenResolutionY", n(c.screenResolutionY)},
        {"serverString", ""},
        {"touchscreenType", c.touchscreenType},
        {"version", c.version},
        {"languages", langs},
        {"cpuArchitecture", c.cpuArchitecture},
        {"supports32BitProcesses", b(false)},
        {"supports64BitProcesses", b(true)},
    };
    // The server text joins the other capabilities as name=value pairs.
    std::string server;
    // Runs after the list is complete, so the text follows the list's order; the entry that will
    // hold the text is left out of it.
    for (const auto& [k, v] : out) {
        if (k == "serverString") continue;
        if (!server.empty()) server += '&';
        server += k + "=" + v;
    }
    for (auto& [k, v] : out)
        if (k == "serverString") v = server;
    return out;
}

static const StaticState::Join joinReset{"rt::Capabilities", &Capabilities::reset};

}  // namespace rt
