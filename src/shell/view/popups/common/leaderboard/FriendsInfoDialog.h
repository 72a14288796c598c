#pragma once
// What the friends circle of the players board shows: its text in the artwork and the close button "btnClose".

#include <memory>

#include "engine/display/DialogOf.h"
#include "view/popups/common/leaderboard/LeaderboardPopup.h"

class FriendsInfoDialog : public DialogOf<FriendsInfoDialog, LeaderboardPopup> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.common.leaderboard::FriendsInfoDialog";

    explicit FriendsInfoDialog(bool flag) : DialogOf(flag, QUALIFIED_NAME) {}
};
