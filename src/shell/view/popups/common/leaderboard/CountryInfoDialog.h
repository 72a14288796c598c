#pragma once
// What the country circle of the players board shows: its text in the artwork and the close button "btnClose".

#include <memory>

#include "view/popups/common/leaderboard/LeaderboardPopup.h"

class CountryInfoDialog : public LeaderboardPopup {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.common.leaderboard::CountryInfoDialog";

    using UIContainer::getInstance;
    static std::shared_ptr<CountryInfoDialog> getInstance() { return UIContainer::getInstance<CountryInfoDialog>(); }
    explicit CountryInfoDialog(bool flag) : LeaderboardPopup(flag, QUALIFIED_NAME) {}
};
