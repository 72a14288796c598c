/*
 * Gives each service a default that works before the game installs its own, and builds the box
 * shown when a load fails. The services are plain function members, so callers such as SlotLoader
 * use whatever is installed at the moment of the call.
 */
#include "model/game/slots/SlotOpenServices.h"

#include <memory>

#include "engine/managers/assetsloader/SourcesManager.h"
#include "engine/transport/HttpChecker.h"
#include "framework/SeamCheck.h"
#include "framework/SeamList.h"
#include "rt/core/StaticState.h"

SlotOpenServices::SlotOpenServices() {
    connectionAvailable = [] { return HttpChecker::connectionAvailable(); };
    isPackLoaded = [](const std::string& pack, int version) {
        return SourcesManager::getInstance().isPackLoaded(pack, version);
    };
    showMessageYesNo = [](const YesNo&) {};
    showMessage = [](const Ok&) {};
    showBusy = [](const std::string&) {};
    hideBusy = [](const std::string&) {};
    // Both functions hold the same flag, which starts true. Replace them together: with only one
    // replaced, the reader would no longer see what the writer stores.
    auto ready = std::make_shared<bool>(true);
    resourcesReady = [ready] { return *ready; };
    setResourcesReady = [ready](bool v) { *ready = v; };
    text = [](const std::string& token) { return token; };
}

// Leaves onOk and onClose empty and the button token at "ok"; SlotLoader::fail fills them in for a
// retry.
SlotOpenServices::Ok SlotOpenServices::loadFailed() const {
    Ok box;
    box.message = text("failedToLoadData");
    box.title = text("error");
    return box;
}

static const rt::StaticState::Join joinReset{"SlotOpenServices", &SlotOpenServices::reset};
static const SeamList::Join joinSeam{"SlotOpenServices", &SlotOpenServices::unfilled};

// Compares the installed services with a freshly built set of defaults. A member is checked only
// if it is in this chain, so a new one has to be added here; connectionAvailable is not in it.
std::vector<std::string> SlotOpenServices::unfilled() {
    const SlotOpenServices standIn;
    return SeamCheck<SlotOpenServices>(get(), standIn)("isPackLoaded", &SlotOpenServices::isPackLoaded)(
               "showMessageYesNo", &SlotOpenServices::showMessageYesNo)("showMessage", &SlotOpenServices::showMessage)(
               "showBusy", &SlotOpenServices::showBusy)("hideBusy", &SlotOpenServices::hideBusy)(
               "resourcesReady", &SlotOpenServices::resourcesReady)(
               "setResourcesReady", &SlotOpenServices::setResourcesReady)("text", &SlotOpenServices::text)
        .names();
}
