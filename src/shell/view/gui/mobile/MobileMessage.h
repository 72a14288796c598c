#pragma once
// The two modal message boxes of the phone build that need no dialog
// framework: the OK box and the Yes/No box, drawn on the vector display list
// over a black backdrop that takes every press. Their texts are pictures in
// the art, one frame per text key and, inside it, one per language; a call
// names the keys. Both boxes share one pair of functions.

#include <functional>
#include <string>

#include "rt/vector/MovieClip.h"

class MobileMessage {
public:
    static constexpr const char* ART_OK = "MobileDialogs_SystemDialog";
    static constexpr const char* ART_YES_NO = "MobileDialogs_SystemDialogYesNo";
    static constexpr const char* NAME_OK = "messageSimple";
    static constexpr const char* NAME_YES_NO = "messageYesNo";
    static constexpr const char* BACKDROP = "modalSpriteNormal";

    // Whether a press removes the boxes; callers set it before a show.
    static inline bool hideAfterButtonPressed = true;
    // The phone's exit question; "yes" runs `yes`.
    static void confirmExit(std::function<void()> yes);

    // Builds both boxes once; a second call only warns.
    static void init();
    static bool inited();
    // The OK box; callbackOK answers its one button.
    static void showMessage(const std::string& title, const std::string& message, const std::string& textOK = "",
                            std::function<void()> callbackOK = nullptr);
    static void showMessageYesNo(const std::string& title, const std::string& message, const std::string& textOK = "",
                                 std::function<void()> callbackOK = nullptr, const std::string& textNO = "",
                                 std::function<void()> callbackNo = nullptr, bool inverseButtonsColor = false);

    // The boxes (null before init) and whether one is on the stage.
    static rt::vector::MovieClipPtr okBox();
    static rt::vector::MovieClipPtr yesNoBox();
    static bool isShown();
    // The presses the buttons make.
    static void pressYes();
    static void pressNo();

    static void reset();
};
