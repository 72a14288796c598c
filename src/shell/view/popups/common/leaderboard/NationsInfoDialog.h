#pragma once
// What the nations board shows: its text in the artwork and the close button "btnClose".

#include <memory>

#include "view/popups/common/leaderboard/LeaderboardPopup.h"

class NationsInfoDialog : public LeaderboardPopup {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.common.leaderboard::NationsInfoDialog";

    using UIContainer::getInstance;
    static std::shared_ptr<NationsInfoDialog> getInstance() { return UIContainer::getInstance<NationsInfoDialog>(); }
    explicit NationsInfoDialog(bool flag) : LeaderboardPopup(flag, QUALIFIED_NAME) {}
};
