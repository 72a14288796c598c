#pragma once
// The background laid over the whole screen width on the topmost layer while
// a desktop build is in interactive full screen. Its artwork is built into
// the program (the symbol Dialogs_dialog_FullScreenBackground, a clip whose
// child "background" is stretched to the stage width).

#include "engine/display/DialogOf.h"
#include "engine/display/UIContainerDisplayList.h"

class FullScreenBackground : public DialogOf<FullScreenBackground, UIContainerDisplayList> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.gui.common::FullScreenBackground";
    static constexpr const char* LIBRARY = "Dialogs";
    static constexpr const char* SYMBOL = "Dialogs_dialog_FullScreenBackground";

    explicit FullScreenBackground(bool flag);
    ~FullScreenBackground() override;

    void show(bool fromPopupManager = false) override;
    void resizeBackground();

private:
    EventToken resizeToken_, fullScreenToken_;
};
