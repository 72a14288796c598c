#pragma once
// What the dialog bases need of the popup queue and the sound manager until
// they exist: whether the queue knows a dialog, the hand-over of a show, the
// removal of a hide, stopping the queue (hiding its popup or not) and starting
// it again (the scene manager's lock), and playing a sound on a collection
// (restarting it when it plays). The defaults know no dialog, so every show and hide goes straight
// to the scene, and note the sounds asked for in `played` ("collection:name").

#include <functional>
#include <string>
#include <vector>

class UIContainer;

class UIContainerLinks {
public:
    std::function<bool(const UIContainer&)> popupQueueKnows;
    std::function<void(UIContainer&)> showPopup;
    std::function<void(UIContainer&)> removePopupFromDisplayList;
    std::function<void(bool hideCurrent)> stopPopupQueue;
    std::function<void()> startPopupQueue;
    std::function<void(const std::string& name, const std::string& collection)> playSound;
    std::vector<std::string> played;

    static UIContainerLinks& get();
    static void reset();

private:
    UIContainerLinks();
};
