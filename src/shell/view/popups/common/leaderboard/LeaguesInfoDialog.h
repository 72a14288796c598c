#pragma once
// What the league circle is: four content tabs (overview, info, rules,
// results), the overview with the six leagues' level ranges and prizes.
// Opens on the overview every time.

#include <memory>

#include "engine/display/DialogOf.h"
#include "view/popups/common/leaderboard/LeaderboardPopup.h"
#include "view/popups/common/leaderboard/TabController.h"

class LeaguesInfoDialog : public DialogOf<LeaguesInfoDialog, LeaderboardPopup> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.common.leaderboard::LeaguesInfoDialog";

    explicit LeaguesInfoDialog(bool flag) : DialogOf(flag, QUALIFIED_NAME) {}

    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;
    void onHide(bool fromPopupManager = false) override;

    const std::shared_ptr<TabController>& tabs() const { return tabs_; }

private:
    std::shared_ptr<TabController> tabs_;
};
