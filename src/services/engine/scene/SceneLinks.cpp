/*
 * Gives each link a working default, so scenes can call them without checking for an empty
 * function. Other layers overwrite the members of the shared instance, and unfilled compares that
 * instance with a freshly built one to name the links still at their default.
 */
#include "engine/scene/SceneLinks.h"

#include "engine/managers/assetsloader/SourcesManager.h"
#include "engine/managers/assetsloader/handlers/SourceHandler.h"
#include "framework/SeamCheck.h"
#include "framework/SeamList.h"
#include "rt/core/StaticState.h"

namespace {
// These two objects register the class while static data is set up, before any scene asks for a
// link.
const rt::StaticState::Join joinReset{"SceneLinks", &SceneLinks::reset};
const SeamList::Join joinSeam{"SceneLinks", &SceneLinks::unfilled};
}  // namespace

SceneLinks::SceneLinks() {
    user = [] { return nullptr; };
    requestSound = [](const std::string& collection, const std::string& code, std::function<void(bool)> done) {
        SourcesManager::getInstance().getSound(
            collection, code, "",
            [done](const SourceHandlerPtr&, int status) {
                // Reduces the loader's status to a yes or no: only STATUS_READY counts as true. An
                // empty done is allowed.
                if (done) done(status == SourceHandler::STATUS_READY);
            },
            true);
    };
    // Sends no event, so a scene that waits in updateBackground gets no answer from this default.
    changeBackground = [](const std::string&) {};
    lobbyShow = lobbyUpdateHalls = lobbyHidePopupsAndMessages = [] {};
    showInformationPopup = [](const std::string&) {};
    showReturnGameDialog = [] {};
    currentHallCode = [] { return std::string(); };
    dialogInstance = [](const std::string& className) -> UIContainer::Ptr {
        // Matches the dialog's own INSTANCE_NAME, not the key of the map, and passes over null
        // entries.
        for (auto& [name, dialog] : UIContainer::instances())
            if (dialog && dialog->INSTANCE_NAME == className) return dialog;
        return nullptr;
    };
    dialogVisible = [this](const std::string& className) {
        // Goes through the dialogInstance member, so replacing that link changes this one as well.
        // A dialog that was never made counts as not visible.
        auto d = dialogInstance(className);
        return d && d->isVisible();
    };
    forcedClean = [] {};
    makeTutorial = [] { return UIContainer::Ptr(); };
}

std::vector<std::string> SceneLinks::unfilled() {
    // requestSound, dialogInstance and dialogVisible are left out of the list because their
    // defaults do real work and may stay.
    const SceneLinks standIn;
    return SeamCheck<SceneLinks>(get(), standIn)("user", &SceneLinks::user)(
               "changeBackground", &SceneLinks::changeBackground)("lobbyShow", &SceneLinks::lobbyShow)(
               "lobbyUpdateHalls", &SceneLinks::lobbyUpdateHalls)("lobbyHidePopupsAndMessages",
                                                                  &SceneLinks::lobbyHidePopupsAndMessages)(
               "showInformationPopup", &SceneLinks::showInformationPopup)("showReturnGameDialog",
                                                                          &SceneLinks::showReturnGameDialog)(
               "currentHallCode", &SceneLinks::currentHallCode)("forcedClean", &SceneLinks::forcedClean)(
               "makeTutorial", &SceneLinks::makeTutorial)
        .names();
}
