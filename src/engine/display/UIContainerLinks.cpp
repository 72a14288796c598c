/*
 * Keeps one set of replaceable callbacks, built on first use and shared through `get()`; `reset()`
 * puts the defaults back.
 */
#include "engine/display/UIContainerLinks.h"

#include "rt/core/StaticState.h"

static const rt::StaticState::Join joinReset{"UIContainerLinks", &UIContainerLinks::reset, rt::StaticState::Engine};

UIContainerLinks& UIContainerLinks::get() {
    static UIContainerLinks links;
    return links;
}

// Assigning over the same object also empties `played`, and references taken from `get()` stay
// valid.
void UIContainerLinks::reset() { get() = UIContainerLinks(); }

UIContainerLinks::UIContainerLinks() {
    popupQueueKnows = [](const UIContainer&) { return false; };
    showPopup = [](UIContainer&) {};
    removePopupFromDisplayList = [](UIContainer&) {};
    stopPopupQueue = [](bool) {};
    startPopupQueue = [] {};
    playSound = [](const std::string& name, const std::string& collection) {
        get().played.push_back(collection + ":" + name);
    };
}
