#pragma once
// What the dialog bases need of the popup queue until it exists: whether it
// knows a dialog, the hand-over of a show, the removal of a hide. The defaults
// know no dialog, so every show and hide goes straight to the scene.

#include <functional>
#include <string>

class UIContainer;

class UIContainerLinks {
public:
    std::function<bool(const UIContainer&)> popupQueueKnows;
    std::function<void(UIContainer&)> showPopup;
    std::function<void(UIContainer&)> removePopupFromDisplayList;

    static UIContainerLinks& get();
    static void reset();

private:
    UIContainerLinks();
};
