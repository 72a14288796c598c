#pragma once
// The boards' info dialogs that are only their text in the artwork and the
// close button "btnClose": the friends, country and world circles of the
// players board and the nations board. One class, one instance a name; the
// names are the rows below, each joined by name from this class's file.

#include <memory>

#include "engine/display/DialogOf.h"
#include "view/popups/common/leaderboard/LeaderboardPopup.h"

namespace infodialog {
inline constexpr char FRIENDS[] = "view.popups.common.leaderboard::FriendsInfoDialog";
inline constexpr char COUNTRY[] = "view.popups.common.leaderboard::CountryInfoDialog";
inline constexpr char WORLD[] = "view.popups.common.leaderboard::WorldInfoDialog";
inline constexpr char NATIONS[] = "view.popups.common.leaderboard::NationsInfoDialog";
}  // namespace infodialog

template <const char* Name>
class LeaderboardInfoDialog : public DialogOf<LeaderboardInfoDialog<Name>, LeaderboardPopup> {
public:
    static constexpr const char* QUALIFIED_NAME = Name;

    explicit LeaderboardInfoDialog(bool flag)
        : DialogOf<LeaderboardInfoDialog<Name>, LeaderboardPopup>(flag, QUALIFIED_NAME) {}
};

using FriendsInfoDialog = LeaderboardInfoDialog<infodialog::FRIENDS>;
using CountryInfoDialog = LeaderboardInfoDialog<infodialog::COUNTRY>;
using WorldInfoDialog = LeaderboardInfoDialog<infodialog::WORLD>;
using NationsInfoDialog = LeaderboardInfoDialog<infodialog::NATIONS>;
