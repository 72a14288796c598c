#pragma once
// The named show and hide effects of the vector-list dialogs: fades, slides
// and zooms of a dialog's look (its root's child "MC"), during which the look
// is cached as a bitmap and the dialog takes no input. The end function runs
// when the effect has finished (at once for a dialog without a look); the
// caller binds whatever arguments it needs into it. An unknown name is
// treated like a dialog without a look.

#include <functional>
#include <string>
#include <vector>

class UIContainerDisplayList;

class FwEffects {
public:
    using EndFunction = std::function<void()>;

    static constexpr const char* SIMPLE_FADE_IN = "SIMPLE_FADE_IN";
    static constexpr const char* SIMPLE_FADE_OUT = "SIMPLE_FADE_OUT";
    static constexpr const char* FADE_IN_WITH_MOVE = "FADE_IN_WITH_MOVE";
    static constexpr const char* FADE_OUT_WITH_MOVE = "FADE_OUT_WITH_MOVE";
    static constexpr const char* FADE_IN_WITH_ZOOM = "FADE_IN_WITH_ZOOM";
    static constexpr const char* FADE_OUT_WITH_ZOOM = "FADE_OUT_WITH_ZOOM";
    static constexpr const char* FADE_IN_WITH_MOVE_FROM_DOWN_TO_UP = "FADE_IN_WITH_MOVE_FROM_DOWN_TO_UP";
    static constexpr const char* FADE_OUT_WITH_MOVE_FROM_UP_TO_DOWN = "FADE_OUT_WITH_MOVE_FROM_UP_TO_DOWN";
    static constexpr const char* MOVE_FROM_DOWN_TO_UP = "MOVE_FROM_DOWN_TO_UP";
    static constexpr const char* MOVE_FROM_UP_TO_DOWN = "MOVE_FROM_UP_TO_DOWN";
    static constexpr const char* FADE_IN_ELASTIC = "FADE_IN_ELASTIC";
    static constexpr const char* FADE_OUT_ELASTIC = "FADE_OUT_ELASTIC";

    // The twelve names, in the order above.
    static const std::vector<std::string>& names();
    static void applyEffect(const std::string& effect, UIContainerDisplayList& container,
                            EndFunction endFunction = nullptr);

    static void simpleFadeIn(UIContainerDisplayList& container, EndFunction endFunction = nullptr);
    static void simpleFadeOut(UIContainerDisplayList& container, EndFunction endFunction = nullptr);
    static void fadeInWithMove(UIContainerDisplayList& container, EndFunction endFunction = nullptr);
    static void fadeOutWithMove(UIContainerDisplayList& container, EndFunction endFunction = nullptr);
    static void fadeInWithZoom(UIContainerDisplayList& container, EndFunction endFunction = nullptr);
    static void fadeOutWithZoom(UIContainerDisplayList& container, EndFunction endFunction = nullptr);
    static void fadeInWithMoveFromDownToUp(UIContainerDisplayList& container, EndFunction endFunction = nullptr);
    static void fadeOutWithMoveFromUpToDown(UIContainerDisplayList& container, EndFunction endFunction = nullptr);
    static void moveFromDownToUp(UIContainerDisplayList& container, EndFunction endFunction = nullptr);
    static void moveFromUpToDown(UIContainerDisplayList& container, EndFunction endFunction = nullptr);
    static void fadeInElastic(UIContainerDisplayList& container, EndFunction endFunction = nullptr);
    static void fadeOutElastic(UIContainerDisplayList& container, EndFunction endFunction = nullptr);
};
