#pragma once
// What the country circle of the players board shows: its text in the artwork and the close button "btnClose".

#include <memory>

#include "engine/display/DialogOf.h"
#include "view/popups/common/leaderboard/LeaderboardPopup.h"

class CountryInfoDialog : public DialogOf<CountryInfoDialog, LeaderboardPopup> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.common.leaderboard::CountryInfoDialog";

    explicit CountryInfoDialog(bool flag) : DialogOf(flag, QUALIFIED_NAME) {}
};
