#pragma once
// What the world circle of the players board shows: its text in the artwork and the close button "btnClose".

#include <memory>

#include "view/popups/common/leaderboard/LeaderboardPopup.h"

class WorldInfoDialog : public LeaderboardPopup {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.common.leaderboard::WorldInfoDialog";

    using UIContainer::getInstance;
    static std::shared_ptr<WorldInfoDialog> getInstance() { return UIContainer::getInstance<WorldInfoDialog>(); }
    explicit WorldInfoDialog(bool flag) : LeaderboardPopup(flag, QUALIFIED_NAME) {}
};
