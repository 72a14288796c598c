#include "model/common/DeploymentSettings.h"

#include <cctype>
#include <cstdlib>
#include <optional>

#include "engine/debug/Debug.h"
#include "engine/utils/ObjectUtils.h"
#include "rt/core/Json.h"
#include "rt/core/StaticState.h"
#include "rt/io/Storage.h"

namespace {
std::string gPath;
std::optional<rt::Value> gValues;
// The setup server of the loaded file, checked once so a refusal is told once.
std::optional<std::string> gSetupServer;

bool hostChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_'; }

bool allDigits(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// "http(s)://host[:port][/path]", with nothing a file name could not follow.
bool usableServer(const std::string& address) {
    size_t scheme = address.find("://");
    if (scheme == std::string::npos) return false;
    std::string name = address.substr(0, scheme);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (name != "http" && name != "https") return false;
    const std::string rest = address.substr(scheme + 3);
    for (char c : rest)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f || c == '?' || c == '#' || c == '\\' || c == '@')
            return false;
    const std::string authority = rest.substr(0, rest.find('/'));
    std::string host = authority, port;
    if (!authority.empty() && authority.front() == '[') {
        size_t close = authority.find(']');
        if (close == std::string::npos || close == 1) return false;
        host = authority.substr(1, close - 1);
        for (char c : host)
            if (!std::isxdigit(static_cast<unsigned char>(c)) && c != ':' && c != '.') return false;
        if (close + 1 < authority.size()) {
            if (authority[close + 1] != ':') return false;
            port = authority.substr(close + 2);
            if (port.empty()) return false;
        }
    } else {
        size_t colon = authority.find(':');
        if (colon != std::string::npos) {
            host = authority.substr(0, colon);
            port = authority.substr(colon + 1);
            if (port.empty()) return false;
        }
        if (host.empty()) return false;
        for (char c : host)
            if (!hostChar(c)) return false;
    }
    if (!port.empty()) {
        if (port.size() > 5 || !allDigits(port)) return false;
        int n = std::atoi(port.c_str());
        if (n < 1 || n > 65535) return false;
    }
    return true;
}

const rt::Value& values() {
    if (!gValues) {
        gValues = rt::Value::object();
        std::string p = DeploymentSettings::path();
        if (auto text = rt::Storage::readText(p)) {
            auto parsed = rt::json::parse(*text);
            if (parsed.ok && parsed.value.isObject())
                gValues = parsed.value;
            else
                Debug::error("DeploymentSettings::load - cannot read \"" + p +
                             "\": " + (parsed.ok ? std::string("not an object") : parsed.error));
        }
    }
    return *gValues;
}
}  // namespace

void DeploymentSettings::setPath(const std::string& path) {
    gPath = path;
    gValues.reset();
    gSetupServer.reset();
}

std::string DeploymentSettings::path() {
    if (!gPath.empty()) return gPath;
    if (const char* env = std::getenv("SLOTS_DEPLOYMENT"); env && *env) return env;
    return rt::Storage::installDir() + "/deployment.json";
}

rt::Value DeploymentSettings::get(const std::string& key) {
    rt::Value v = values().get(key);
    return v.isUndefined() ? rt::Value::null() : v;
}

std::string DeploymentSettings::text(const std::string& key) { return ObjectUtils::textOf(get(key)); }

rt::Value DeploymentSettings::statisticKeys() {
    rt::Value server = get("STATISTIC_SERVER");
    return rt::Value::object({
        {"STATISTIC_SERVER_API",
         server.isNil() ? rt::Value::null() : rt::Value(server.toString() + "/stat_slot_orlimeth_gp/qveue.php")},
        {"STATISTIC_CID", "orlimeth_gp"},
        {"STATISTIC_SALT", get("STATISTIC_SALT")},
        {"USE_GAME_ANALITICS", true},
        {"STATISTIC_GA_SECRET_KEY", get("STATISTIC_GA_SECRET_KEY")},
        {"STATISTIC_GA_GAME_ID", get("STATISTIC_GA_GAME_ID")},
        {"STATISTIC_GA_SERVER_API", get("STATISTIC_GA_SERVER_API")},
    });
}

std::string DeploymentSettings::setupServer() {
    if (gSetupServer) return *gSetupServer;
    gSetupServer = std::string();
    rt::Value own = get("SETUP_SERVER");
    if (own.isNil() || (own.isString() && own.asString().empty())) return *gSetupServer;
    std::string address = own.isString() ? own.asString() : std::string();
    // Addresses are made by gluing a file name on: exactly one "/" ends the base.
    while (!address.empty() && address.back() == '/') address.pop_back();
    if (!usableServer(address)) {
        Debug::error("DeploymentSettings - the setting SETUP_SERVER " + rt::json::stringify(own) +
                     " is no http:// or https:// address of a host; the build's own setup server is used");
        return *gSetupServer;
    }
    *gSetupServer = address + "/";
    return *gSetupServer;
}

void DeploymentSettings::reset() {
    gPath.clear();
    gValues.reset();
    gSetupServer.reset();
}

static const rt::StaticState::Join joinReset{"DeploymentSettings", &DeploymentSettings::reset};
