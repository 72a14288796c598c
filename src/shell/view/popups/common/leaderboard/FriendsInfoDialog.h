#pragma once
// What the friends circle of the players board shows: its text in the artwork and the close button "btnClose".

#include <memory>

#include "view/popups/common/leaderboard/LeaderboardPopup.h"

class FriendsInfoDialog : public LeaderboardPopup {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.common.leaderboard::FriendsInfoDialog";

    using UIContainer::getInstance;
    static std::shared_ptr<FriendsInfoDialog> getInstance() { return UIContainer::getInstance<FriendsInfoDialog>(); }
    explicit FriendsInfoDialog(bool flag) : LeaderboardPopup(flag, QUALIFIED_NAME) {}
};
