#pragma once
// What the scenes need of the layers above them: the own player, the lobby
// view, the background layer, the toast and the return-to-game dialog, the
// current machine's code, dialogs by class and the forced memory clean. The
// game facade and the lobby install the real ones (the composition root calls
// them at start); the defaults find dialogs among the made singletons, load the music through
// the sources manager and do nothing else.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/UIContainer.h"
#include "framework/SeamInstance.h"

class User;

class SceneLinks : public SeamInstance<SceneLinks> {
public:
    std::function<User*()> user;
    // Loads a sound of the application's own files; ready true when it can be played.
    std::function<void(const std::string& collection, const std::string& code, std::function<void(bool ready)>)>
        requestSound;
    // The background layer's change of picture; it answers "FwEventType::BACKGROUND_CHANGED" when done.
    std::function<void(const std::string& name)> changeBackground;
    std::function<void()> lobbyShow, lobbyUpdateHalls, lobbyHidePopupsAndMessages;
    std::function<void(const std::string& text)> showInformationPopup;
    std::function<void()> showReturnGameDialog;
    std::function<std::string()> currentHallCode;
    // The made singleton of a dialog class (by short name), or null; never makes one.
    std::function<UIContainer::Ptr(const std::string& className)> dialogInstance;
    std::function<bool(const std::string& className)> dialogVisible;
    // Makes the tutorial's one instance (scene 4 shows it); null where there is none.
    std::function<UIContainer::Ptr()> makeTutorial;
    std::function<void()> forcedClean;

    // The members still holding their stand-in (logged at start in debug builds).
    static std::vector<std::string> unfilled();

private:
    friend class SeamInstance<SceneLinks>;
    SceneLinks();
};
