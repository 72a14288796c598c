#pragma once
// Announces the free spins a spin has won: their count as the model holds it
// when the popup is built; "Play now!" hides it and then raises
// "CONTROLS_PANEL::FREE_SPIN_CLICK_EVENT", which lets the free spins run.

#include <memory>

#include "engine/display/layoutbuilder/UIContainerSB.h"

class SBButton;
class GameModel;

class FreespinsStartDialogSB : public UIContainerSB {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.game.slots::FreespinsStartDialogSB";
    static constexpr const char* FREE_SPIN_CLICK_EVENT = "CONTROLS_PANEL::FREE_SPIN_CLICK_EVENT";

    explicit FreespinsStartDialogSB(bool flag);
    static std::string dialog_freespins_start_sb();

    std::string dialogLayoutSB() const override { return dialog_freespins_start_sb(); }
    std::string layoutFileName() const override { return "dialog_freegames_start_json"; }
    bool initialize() override;
    void hide(bool fromPopupManager = false) override;

    // The machine whose model is read; the game facade's when unset (tests set it).
    static inline GameModel* modelOverride = nullptr;
    static GameModel* model();
    static void reset();

private:
    void onPlay();
    std::shared_ptr<SBButton> ok_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
