#include "model/common/DeploymentSettings.h"

#include <cstdlib>
#include <optional>

#include "engine/debug/Debug.h"
#include "rt/core/Json.h"
#include "rt/core/StaticState.h"
#include "rt/io/Storage.h"

namespace {
std::string gPath;
std::optional<rt::Value> gValues;

const rt::Value& values() {
    if (!gValues) {
        gValues = rt::Value::object();
        std::string p = DeploymentSettings::path();
        if (auto text = rt::Storage::readText(p)) {
            auto parsed = rt::json::parse(*text);
            if (parsed.ok && parsed.value.isObject())
                gValues = parsed.value;
            else
                Debug::error("DeploymentSettings::load - cannot read \"" + p + "\": " +
                             (parsed.ok ? std::string("not an object") : parsed.error));
        }
    }
    return *gValues;
}
}  // namespace

void DeploymentSettings::setPath(const std::string& path) {
    gPath = path;
    gValues.reset();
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

std::string DeploymentSettings::text(const std::string& key) {
    rt::Value v = get(key);
    return v.isNil() ? std::string() : v.toString();
}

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

void DeploymentSettings::reset() {
    gPath.clear();
    gValues.reset();
}

static const rt::StaticState::Join joinReset{"DeploymentSettings", &DeploymentSettings::reset};
