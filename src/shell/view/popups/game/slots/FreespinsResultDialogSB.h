#pragma once
// Sums up a finished free-spin series: the bonus win and the total win, both
// counting up from 0 to the free-play win in 0.7 s. "Collect" only closes it:
// the win was credited spin by spin.

#include <memory>

#include "engine/display/layoutbuilder/UIContainerSB.h"

class SBButton;
class TextFieldAnim;

class FreespinsResultDialogSB : public UIContainerSB {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.game.slots::FreespinsResultDialogSB";
    static constexpr double COUNT_SECONDS = 0.7;

    explicit FreespinsResultDialogSB(bool flag);
    ~FreespinsResultDialogSB() override;
    static std::string dialog_freegames_result_sb();

    std::string dialogLayoutSB() const override { return dialog_freegames_result_sb(); }
    std::string layoutFileName() const override { return "dialog_freegames_result_json"; }
    bool initialize() override;
    void hide(bool fromPopupManager = false) override;

private:
    std::shared_ptr<SBButton> ok_;
    std::unique_ptr<TextFieldAnim> bonusWin_, totalWin_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
