#pragma once
// What the world circle of the players board shows: its text in the artwork and the close button "btnClose".

#include <memory>

#include "engine/display/DialogOf.h"
#include "view/popups/common/leaderboard/LeaderboardPopup.h"

class WorldInfoDialog : public DialogOf<WorldInfoDialog, LeaderboardPopup> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.common.leaderboard::WorldInfoDialog";

    explicit WorldInfoDialog(bool flag) : DialogOf(flag, QUALIFIED_NAME) {}
};
