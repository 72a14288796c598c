#pragma once
// The background laid over the whole screen width on the topmost layer while
// a desktop build is in interactive full screen. Its artwork is built into
// the program (the symbol Dialogs_dialog_FullScreenBackground, a clip whose
// child "background" is stretched to the stage width).

#include "engine/display/UIContainerDisplayList.h"

class FullScreenBackground : public UIContainerDisplayList {
public:
    static constexpr const char* QUALIFIED_NAME = "view.gui.common::FullScreenBackground";
    static constexpr const char* SYMBOL = "Dialogs_dialog_FullScreenBackground";

    static std::shared_ptr<FullScreenBackground> getInstance() {
        return UIContainer::getInstance<FullScreenBackground>();
    }
    using UIContainer::getInstance;

    explicit FullScreenBackground(bool flag);
    ~FullScreenBackground() override;

    std::string MOVIE_LIB_NAME() const override { return "Dialogs"; }
    void show(bool fromPopupManager = false) override;
    void resizeBackground();

private:
    EventToken resizeToken_, fullScreenToken_;
};
