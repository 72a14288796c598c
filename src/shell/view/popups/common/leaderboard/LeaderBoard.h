#pragma once
// The leaderboards' hub: three tiles, "top1" winnings (players by credits),
// "top2" nations and "top3" bingos (players by bingos). A tile opens its board
// through the popup queue and, for a player still on the default country (or
// an administrator), the flag confirmation above it. With the leaderboards
// switched off the tiles of an ordinary player show "soon" and do nothing.

#include <memory>

#include "engine/display/DialogOf.h"
#include "view/popups/common/leaderboard/LeaderboardPopup.h"

class LeaderBoard : public DialogOf<LeaderBoard, LeaderboardPopup> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.common.leaderboard::LeaderBoard";

    explicit LeaderBoard(bool flag) : DialogOf(flag, QUALIFIED_NAME) {}

    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;

    void onWinnings();
    void onNations();
    void onBingos();
    // The flag confirmation, for a player still on the default country or an administrator.
    static void askForFlag();

private:
    void openPlayers(const char* subtype);
};
