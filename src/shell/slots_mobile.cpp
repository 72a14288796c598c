#include "slots_mobile.h"

#include "engine/display/scene/Scene.h"
#include "model/common/Settings.h"
#include "view/gui/mobile/MobilePopups.h"

namespace {
// Runs in the base's initialiser, so before the boot's constructor.
std::string productVendor() {
    slots_mobile::applyProductSettings();
    return "";
}
}  // namespace

slots_mobile::slots_mobile() : mobile_boot(productVendor()) { setName("slots_mobile"); }

void slots_mobile::applyProductSettings() {
    Scene::WIDTH_169 = 1138;
    Scene::HEIGHT_169 = 640;
    Scene::WIDTH_43 = 854;
    Scene::HEIGHT_43 = 640;
    Settings::LOBBY_WIDTH = 854;
    // The build works offline and shows no connection-error messages.
    Settings::OFFLINE_BEHAVIOR = true;
    MobilePopups::suppressConnectionErrorMessage = true;
    Settings::setSetting("PNAME", PNAME);
}
