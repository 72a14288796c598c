#pragma once
// Congratulates on a newly unlocked machine; "Play now!" asks for machine 1
// (HallManager's tryToOpenSlot) and hides, the red close button only hides.

#include <memory>

#include "engine/display/layoutbuilder/UIContainerSB.h"

class SBButton;

class GameUnlockedDialogSB : public UIContainerSB {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.game.slots::GameUnlockedDialogSB";

    explicit GameUnlockedDialogSB(bool flag);
    static std::string game_unlocked_dialog_sb();

    std::string dialogLayoutSB() const override { return game_unlocked_dialog_sb(); }
    std::string layoutFileName() const override { return "game_unlocked_dialog_json"; }
    bool initialize() override;
    void hide(bool fromPopupManager = false) override;

private:
    void onPlay();
    std::shared_ptr<SBButton> ok_;
    rt::DisplayObjectPtr close_;
    rt::ListenerId closeId_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
