#pragma once
// The players board: players ranked by bingos or by credits won (`subtype`,
// set by the hub) in one circle (league, friends, country, world) and one
// period (five tabs), with a countdown to the end of the day or week in UTC
// and a prize box from the game server's prize information, asked for once a
// run. The first show of a run opens the league circle on the weekly tab;
// every later show (also a return from the popup queue) opens the circle kept
// from before on the weekly tab and asks for it again.

#include <memory>
#include <string>
#include <vector>

#include "engine/display/DialogOf.h"
#include "rt/core/Value.h"
#include "view/popups/common/leaderboard/LeaderboardPopup.h"
#include "view/popups/common/leaderboard/TabController.h"
#include "view/popups/common/leaderboard/UserItem.h"

class ListWithScrolling;

class TopBingos : public DialogOf<TopBingos, LeaderboardPopup> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.common.leaderboard::TopBingos";
    static constexpr const char* ROW_SYMBOL = "LeaderBoard_cl_userTopPlace";
    static constexpr const char* PRIZE_ACTION = "getLeaderboardsPrizeInfo";

    static constexpr const char* MY_LEAGUE = "myLeague";
    static constexpr const char* FRIENDS = "friends";
    static constexpr const char* COUNTRY = "country";
    static constexpr const char* WORLD = "world";
    static constexpr const char* TODAY = "today";
    static constexpr const char* YESTERDAY = "yesterday";
    static constexpr const char* CURRENT_WEEK = "currentweek";
    static constexpr const char* PREVIOUS_WEEK = "previousweek";
    static constexpr const char* OVERALL = "overall";
    static constexpr const char* BINGOS = "bingos";
    static constexpr const char* CREDITS = "credits";
    static constexpr const char* NATIONS = "nations";
    static constexpr double USER_PLACE_HEIGHT = 70;

    struct Countdown {
        int days = 0, hours = 0, minutes = 0;
    };
    // What is left of the day (weekly: and of the week, which ends on Saturday) at a unix time, in UTC.
    static Countdown countdownAt(bool weekly, double unixSeconds);

    explicit TopBingos(bool flag);

    std::string period = CURRENT_WEEK;
    std::string subtype = BINGOS;
    std::string location = MY_LEAGUE;
    bool isFirstRun = true;
    // The prize information once it came (whatever it holds); nil before.
    rt::Value prizeData;

    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;
    void show(bool fromPopupManager = false) override;
    void onHide(bool fromPopupManager = false) override;

    void onDaily();
    void onYesterday();
    void onWeekly();
    void onPastWeek();
    void onAllTime();
    void onLeague();
    void onFriends();
    void onCountry();
    void onWorld();
    void onInfo();
    // A players reply.
    void onRows(const rt::Value& rows);
    void updatePrizeBox();

    const std::shared_ptr<TabController>& tabs() const { return tabs_; }
    const std::shared_ptr<ListWithScrolling>& list() const { return list_; }
    const std::vector<std::shared_ptr<UserItem>>& items() const { return items_; }
    // The height last given to the list's content.
    double contentHeight() const { return contentHeight_; }

protected:
    void afterConstruction() override;

private:
    void request();
    void countdown(bool weekly);
    // A period with no time left: its name stands where the countdown would.
    void showEnded(const char* ended, const char* label);
    void termLabel(const std::string& text, bool placeTerm);
    void askPrizes();
    void circle(const char* name, const char* icon, bool narrow);
    void reloadCircle();

    std::shared_ptr<TabController> tabs_;
    std::shared_ptr<ListWithScrolling> list_;
    std::vector<std::shared_ptr<UserItem>> items_;
    double contentHeight_ = 0;
    bool onScreen_ = false;
    bool pendingShow_ = false;
    bool askingPrizes_ = false;
};
