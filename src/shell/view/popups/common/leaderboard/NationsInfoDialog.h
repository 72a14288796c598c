#pragma once
// What the nations board shows: its text in the artwork and the close button "btnClose".

#include <memory>

#include "engine/display/DialogOf.h"
#include "view/popups/common/leaderboard/LeaderboardPopup.h"

class NationsInfoDialog : public DialogOf<NationsInfoDialog, LeaderboardPopup> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.common.leaderboard::NationsInfoDialog";

    explicit NationsInfoDialog(bool flag) : DialogOf(flag, QUALIFIED_NAME) {}
};
