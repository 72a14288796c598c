#pragma once
// Asks the player to confirm the country flag the boards will show: the own
// flag in "flag", yes closes, change flag opens the country choice.

#include <memory>

#include "engine/display/DialogOf.h"
#include "view/popups/common/leaderboard/LeaderboardPopup.h"

class SetupFlagConfirmDialog : public DialogOf<SetupFlagConfirmDialog, LeaderboardPopup> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.system::SetupFlagConfirmDialog";
    // Where a two-line label of the change-flag button stands, and a one-line one.
    static constexpr double TWO_LINES_Y = 406;
    static constexpr double ONE_LINE_Y = 419;
    static constexpr double ONE_LINE_HEIGHT = 37;

    explicit SetupFlagConfirmDialog(bool flag);

    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;
    void onSetupFlag();
};
