#include "view/gui/mobile/MobileLanguageSelector.h"

#include "engine/data/DeviceSettingsManager.h"
#include "engine/mobile/Statistic.h"
#include "rt/core/StaticState.h"

namespace {
std::function<void()>& kept() {
    static std::function<void()> callback;
    return callback;
}
const rt::StaticState::Join joinReset{"MobileLanguageSelector", &MobileLanguageSelector::reset};
}  // namespace

void MobileLanguageSelector::show(std::function<void()> callback) {
    kept() = std::move(callback);
    Statistic::flurryEvent("languageNonAuto", rt::Value::object({{"lang", "en"}, {"selected", "en"}}));
    DeviceSettingsManager::setSetting("lang", "en");
    auto then = kept();
    if (then) then();
}

void MobileLanguageSelector::reset() { kept() = nullptr; }
