/*
 * Drives the players' leaderboard through taps on its circle buttons and period tabs, and checks
 * the requests sent, the rows drawn, the countdown, the prize box and the popups it opens. `reply`
 * builds a server answer, `answerWith` installs it, and `open` shows the board; a test then waits
 * with `readRequests`, whose argument is the total so far, before it looks at the rows. Prize
 * information comes over a separate call that is counted on its own. Some tests also call the
 * board's methods or set its fields directly to reach states without a request.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/effects/ListWithScrolling.h"
#include "engine/utils/Time.h"
#include "rt/vector/MovieClip.h"
#include "support/ReferenceImage.h"
#include "view/popups/common/leaderboard/PlaceMarks.h"
#include "view/popups/leaderboard/LeaderboardFixture.h"

namespace {

using rt::Value;

// A players reply: rows of the given places (eid "p<i>|fb"), the own row last.
Value reply(const std::vector<Value>& places, const Value& ownPlace, const char* league = "Gold") {
    // Each field is derived from the index so that a wrong column or row shows up: row 3 has
    // change 1, bingos 97 and credits 4970.
    Value rows = Value::array();
    for (size_t i = 0; i < places.size(); ++i)
        rows.push(Value::object({{"eid", "p" + std::to_string(i) + "|fb"},
                                 {"place", places[i]},
                                 {"placeChange", static_cast<int>(i) - 2},
                                 {"bingos", 100 - static_cast<int>(i)},
                                 {"credits", 5000 - 10 * static_cast<int>(i)},
                                 {"league", league}}));
    // The own row has no `placeChange`, and its eid is the one by which the board tells it from
    // the others.
    rows.push(
        Value::object({{"eid", "100|fb"}, {"place", ownPlace}, {"bingos", 7}, {"credits", 70}, {"league", league}}));
    return rows;
}

class PlayerBoardTest : public LeaderboardFixture {
protected:
    void SetUp() override {
        LeaderboardFixture::SetUp();
        Settings::LEADERBOARD_ENABLED = true;
        board = TopBingos::getInstance();
    }
    // Does not wait for the rows; a test that reads them has to call `readRequests` first.
    void open() {
        PopupManager::showPopup(*board);
        settle();
        ASSERT_TRUE(board->isVisible());
    }
    void answerWith(const Value& rows) {
        // The text is made once and given for every request, whatever circle or period it asks
        // for, until the next call.
        const std::string text = json(rows);
        answer = [text](const httplib::Request&) { return text; };
    }
    rt::vector::DisplayObjectPtr row(size_t i) { return board->items().at(i)->mc(); }
    std::string rowText(size_t i, const char* name) {
        return board->textOf(""), textOf(LeaderboardPopup::childAt(row(i), name));
    }
    // An absent part counts as hidden, so callers can ask for any medal by name.
    bool rowShows(size_t i, const char* name) {
        auto o = LeaderboardPopup::childAt(row(i), name);
        return o && o->visible();
    }
    // Joins the digits as days, hours and minutes. `num1` holds the tens and `num0` the units, so
    // three days, one hour and thirty minutes read "03 01 30".
    std::string term() {
        std::string out;
        for (const char* group : {"days", "hours", "mins"})
            out += (out.empty() ? "" : " ") + board->textOf(std::string("term/") + group + "/num1") +
                   board->textOf(std::string("term/") + group + "/num0");
        return out;
    }
    size_t prizeAsks() const { return calls(testserver::LeaderboardServer::PRIZE_INFO); }

    std::shared_ptr<TopBingos> board;
};

TEST_F(PlayerBoardTest, TheFirstShowOpensTheLeagueOnTheWeeklyTabAndAsksForThePrizesOnce) {
    open();
    readRequests(1);
    EXPECT_EQ(readLog(), std::vector<std::string>{"getData currentweek bingos level=3"});
    EXPECT_EQ(board->location, "myLeague");
    EXPECT_EQ(board->tabs()->currentValue(), "currentweek");
    // The flags are in the order the tabs were added; for the league the third and fourth stay
    // usable.
    std::vector<bool> disabled;
    for (const auto& t : board->tabs()->tabs()) disabled.push_back(t.disabled);
    EXPECT_EQ(disabled, (std::vector<bool>{true, true, false, false, true}));
    EXPECT_TRUE(seen(board->part("term")));
    EXPECT_EQ(board->textOf("termLabel"), "Ends in:");
    EXPECT_EQ(board->textOf("panelTitle"), "MY LEAGUE");
    EXPECT_EQ(board->textOf("title"), "TOP BINGOS");
    EXPECT_TRUE(seen(board->part("bingosIco")));
    EXPECT_FALSE(seen(board->part("winningsIco")));
    // The prize answer arrives apart from the rows, so it has to be awaited before `prizeData` is
    // looked at.
    answered(testserver::LeaderboardServer::PRIZE_INFO, 1);
    EXPECT_TRUE(board->prizeData.isObject());

    tap(board->part("btnBack"));
    open();
    // The second show does ask for rows again, which brings the total to two, while the prize
    // count stays at one.
    readRequests(2);
    EXPECT_EQ(prizeAsks(), 1u) << "asked once a run";
}

TEST_F(PlayerBoardTest, ChoosingTheFriendsOnTheDailyTabSelectsTheWeekOnesThenAsksAsFriends) {
    open();
    tap(board->part("btnCountry"));
    tap(board->part("tabDaily"));
    EXPECT_EQ(board->tabs()->currentValue(), "today");
    tap(board->part("btnFriends"));
    EXPECT_EQ(board->tabs()->currentValue(), "currentweek") << "the daily tab is disabled for friends";
    // One request comes from the first show, one from the country, one from the daily tab and two
    // from the friends: the forced change of tab asks once and the change of circle asks again.
    readRequests(5);
    auto sent = readLog();
    std::sort(sent.begin(), sent.end());  // requests under way at once arrive in any order
    EXPECT_EQ(sent,
              (std::vector<std::string>{"getData currentweek bingos country=deu", "getData currentweek bingos level=3",
                                        "getData today bingos country=deu", "getFriendsData currentweek bingos",
                                        "getFriendsData currentweek bingos"}));
    EXPECT_EQ(board->textOf("panelTitle"), "FRIENDS");
    EXPECT_EQ(dynamic_cast<rt::vector::MovieClip*>(board->part("ico").get())->currentLabel(), "friends");

    // A disabled tab ignores the tap.
    tap(board->part("tabYesterday"));
    EXPECT_EQ(board->tabs()->currentValue(), "currentweek");
    // Gives a stray request time to arrive; without the wait the count below would pass too early.
    pumpUntil(
        run, [] { return false; }, 200);
    EXPECT_EQ(readLog().size(), 5u);
}

TEST_F(PlayerBoardTest, ARowPerPlayerButTheOwnLastOneWithShortenedPlacesAndTheOwnPlaceMarked) {
    // Covers a medal place, two places that mean unranked, each length at which the number is
    // shortened, and places sent as text, which must work like numbers.
    answerWith(reply({2, 0, -1, 4, 12345, 123456, 1999000, 12345678, "9"}, "4"));
    open();
    readRequests(1);
    ASSERT_EQ(board->items().size(), 9u) << "the own row at the end is not drawn";
    // Ten rows of 70: the height counts the own row at the end although it is not drawn.
    EXPECT_EQ(board->contentHeight(), 700);
    EXPECT_EQ(board->items()[3]->y(), 210);
    struct Case {
        size_t row;
        const char* rank;  // null: a medal
        const char* medal;
    };
    const Case cases[] = {{0, nullptr, "rank2"}, {1, "\u2014", nullptr}, {2, "\u2014", nullptr},
                          {3, "4", nullptr},     {4, "12K", nullptr},    {5, "123K", nullptr},
                          {6, "1.9M", nullptr},  {7, "12M", nullptr},    {8, "9", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        // Each medal is checked on each row, so a wrong medal fails as well as an absent one.
        for (const char* medal : {"rank1", "rank2", "rank3"})
            EXPECT_EQ(rowShows(c.row, medal), c.medal && std::string(c.medal) == medal) << medal;
        EXPECT_EQ(rowShows(c.row, "rank"), c.rank != nullptr);
        // The text is compared only for rows that have one, since a null pointer must not be
        // compared with a string.
        if (c.rank) {
            EXPECT_EQ(rowText(c.row, "rank"), c.rank);
        }
        // The mark depends on the position in the list, not on the eid: the own place is 4, so
        // index 3 is marked, and that row belongs to another player.
        EXPECT_EQ(rowShows(c.row, "bgSelected"), c.row == 3) << "position + 1 equals the own place";
        EXPECT_EQ(rowShows(c.row, "bg"), c.row != 3);
        // Row 4 must show 96, its bingos; 4960 would mean that the credits were taken.
        EXPECT_EQ(rowText(c.row, "scores"), std::to_string(100 - c.row)) << "the subtype's score";
    }
    // Changes: -2, -1, 0, +1 ...
    EXPECT_TRUE(rowShows(0, "rankDown"));
    // In contrast to the nations board, a drop keeps its minus sign here.
    EXPECT_EQ(rowText(0, "rankChange"), "-2");
    // Row 2 has a change of exactly 0, which hides both the number and the arrow.
    EXPECT_FALSE(rowShows(2, "rankChange"));
    EXPECT_FALSE(rowShows(2, "rankUp"));
    EXPECT_TRUE(rowShows(3, "rankUp"));
    EXPECT_EQ(rowText(3, "rankChange"), "1");
    // The league comes from the rows of the reply and is expected on the user and as the icon's
    // label.
    EXPECT_EQ(Framework::user().league(), "Gold");
    EXPECT_EQ(dynamic_cast<rt::vector::MovieClip*>(board->part("ico").get())->currentLabel(), "Gold");

    // Five rows: four drawn, content 350.
    answerWith(reply({1, 2, 3, 4}, 2));
    tap(board->part("btnWorld"));
    readRequests(2);
    EXPECT_EQ(board->items().size(), 4u);
    EXPECT_EQ(board->contentHeight(), 350);
    // The own place is now 2, so the mark moves to index 1.
    EXPECT_TRUE(rowShows(1, "bgSelected"));
    EXPECT_TRUE(rowShows(0, "rank1"));
    EXPECT_FALSE(rowShows(0, "rank"));

    // A reply that is no list leaves the rows; an empty one clears them.
    board->onRows(Value::object({{"error", 1}}));
    // An error object keeps the four rows of the last good reply, whereas an empty list is a valid
    // answer and removes them.
    EXPECT_EQ(board->items().size(), 4u);
    board->onRows(Value::array());
    EXPECT_TRUE(board->items().empty());
}

TEST_F(PlayerBoardTest, PlacesAreCutNeverRounded) {
    // Up to four digits are shown whole. From five on the rest is cut: 12345 gives 12K, and
    // 1999000 gives 1.9M, not 2M. One decimal appears only below ten million.
    const std::pair<const char*, const char*> cases[] = {{"4", "4"},          {"9999", "9999"},     {"12345", "12K"},
                                                         {"999999", "999K"},  {"1999000", "1.9M"},  {"9999999", "9.9M"},
                                                         {"12345678", "12M"}, {"123456789", "123M"}};
    for (const auto& [digits, shown] : cases) EXPECT_EQ(PlaceMarks::shortPlace(digits), shown) << digits;
    // The fraction is dropped, and text that is no number gives 0, as does a number too large for
    // an int.
    EXPECT_EQ(PlaceMarks::wholePlace(Value("12.9")), 12);
    EXPECT_EQ(PlaceMarks::wholePlace(Value("x")), 0);
    EXPECT_EQ(PlaceMarks::wholePlace(Value(1e300)), 0);
}

TEST_F(PlayerBoardTest, TheCountdownIsWhatIsLeftOfTheDayAndWeekInUtc) {
    // 2026-12-23 is a Wednesday.
    const double wednesday = 1797984000;  // 00:00 UTC
    struct Case {
        double at;
        bool weekly;
        const char* shown;  // days hours minutes
    };
    // The week ends when Saturday does. Wednesday 22:30 leaves an hour and a half plus three whole
    // days. At 59 seconds into Saturday 23:59:01 is left, and the seconds are cut. Ten minutes
    // into Sunday a new week has begun, with 6 days 23:50 to go.
    const Case cases[] = {
        {wednesday + 22.5 * 3600, true, "03 01 30"},     {wednesday + 1 * 3600, true, "03 23 00"},
        {wednesday + 1 * 3600, false, "00 23 00"},       {wednesday + 3 * 86400 + 59, true, "00 23 59"},
        {wednesday - 86400 * 3 + 600, true, "06 23 50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        const auto t = TopBingos::countdownAt(c.weekly, c.at);
        char text[16];
        std::snprintf(text, sizeof text, "%02d %02d %02d", t.days, t.hours, t.minutes);
        EXPECT_EQ(std::string(text), c.shown);
    }
    // On the board, in any time zone of the device.
    for (double zone : {0.0, -600.0, 300.0}) {
        SCOPED_TRACE(zone);
        // The zone is captured by value because the function is kept beyond this scope. None of
        // the three offsets may shift the result, as the countdown is reckoned in UTC.
        Time::timezoneOffsetMinutes = [zone] { return zone; };
        Time::updateTimes(Value::object({{"stime", wednesday + 22.5 * 3600}}));
        open();
        EXPECT_EQ(term(), "03 01 30");
        tap(board->part("btnCountry"));
        tap(board->part("tabDaily"));
        // On the daily tab the same moment leaves only the rest of the day, so the days drop to
        // zero.
        EXPECT_EQ(term(), "00 01 30");
        tap(board->part("tabYesterday"));
        EXPECT_FALSE(seen(board->part("term")));
        EXPECT_EQ(board->textOf("termLabel"), "Yesterday");
        // Closes the board so that the next round opens it afresh with its own zone.
        tap(board->part("btnClose"));
    }
}

TEST_F(PlayerBoardTest, ThePrizeBoxFollowsTheCircleAndThePeriod) {
    // The league in the rows matters here: the first prize checked is the one of the Silver
    // league.
    answerWith(reply({1, 2}, 3, "Silver"));
    open();
    readRequests(1);
    answered(testserver::LeaderboardServer::PRIZE_INFO, 1);
    EXPECT_TRUE(seen(board->part("prizeBonus")));
    EXPECT_EQ(board->textOf("prizeBonus/place0"), "50 000") << "Silver league, weekly";
    EXPECT_EQ(dynamic_cast<rt::vector::MovieClip*>(board->part("prizeBonus/currency").get())->currentLabel(),
              "credits");
    struct Case {
        const char* circle;
        const char* tab;
        const char* first;  // null: hidden
        const char* currency;
    };
    const Case cases[] = {
        {"btnFriends", "tabPastWeek", "50 000", "coins"},   {"btnCountry", "tabDaily", "5 000", "credits"},
        {"btnCountry", "tabYesterday", "5 000", "credits"}, {"btnCountry", "tabHallOfFame", nullptr, nullptr},
        {"btnWorld", "tabWeekly", "50 000", "coins"},
    };
    // A running total that starts with the request of the first show.
    size_t asked = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.circle) + " " + c.tab);
        tap(board->part(c.circle));
        tap(board->part(c.tab));
        // One request is counted for the circle, and a second one if the wanted tab ended up
        // current; a tab that could not be chosen sends none.
        asked += board->tabs()->currentTab() == board->part(c.tab) ? 2 : 1;
        readRequests(asked);
        EXPECT_EQ(seen(board->part("prizeBonus")), c.first != nullptr);
        // A hidden box has no prize or currency worth comparing.
        if (!c.first) continue;
        EXPECT_EQ(board->textOf("prizeBonus/place0"), c.first);
        EXPECT_EQ(dynamic_cast<rt::vector::MovieClip*>(board->part("prizeBonus/currency").get())->currentLabel(),
                  c.currency);
    }
    // The friends' daily prize is off.
    board->period = TopBingos::TODAY;
    board->location = TopBingos::FRIENDS;
    board->updatePrizeBox();
    EXPECT_FALSE(seen(board->part("prizeBonus")));
    // No league known: no league section.
    Framework::user().setLeague("");
    board->period = TopBingos::CURRENT_WEEK;
    board->location = TopBingos::MY_LEAGUE;
    board->updatePrizeBox();
    EXPECT_FALSE(seen(board->part("prizeBonus")));
}

TEST_F(PlayerBoardTest, AnEmptyPrizeAnswerHidesTheBoxAndIsNotAskedAgain) {
    // An object without any prizes is still an answer, so it must count as asked just like a full
    // one.
    prizes->setPrizeInfo(Value::object());
    open();
    answered(testserver::LeaderboardServer::PRIZE_INFO, 1);
    EXPECT_FALSE(seen(board->part("prizeBonus")));
    tap(board->part("btnClose"));
    open();
    // Leaves time for a second prize request to reach the server before the count is taken.
    pumpUntil(
        run, [] { return false; }, 200);
    EXPECT_EQ(prizeAsks(), 1u);
}

TEST_F(PlayerBoardTest, ARowTapOpensThePlayersProfileButAnAdministratorsRowsAreDeaf) {
    // Registers the player behind row 1, whose profile the tap below asks for.
    player("p1|fb", 1);
    answerWith(reply({1, 2, 3}, 9));
    open();
    readRequests(1);
    ASSERT_EQ(board->items().size(), 3u);
    EXPECT_TRUE(board->list()->isMouseEnabled);
    // Index 1 is eid "p1|fb"; the server has to see one profile request for it.
    tap(board->items()[1]);
    answered(testserver::ProfileServer::GET_USER_PROFILE, 1);
    EXPECT_EQ(calls(testserver::ProfileServer::GET_USER_PROFILE), 1u);
    EXPECT_TRUE(popup()->isVisible());
    tap(at("btnClosed"));

    becomeAdmin();
    // The list on screen was made before the change of role, so the board has to be closed and
    // opened again before its rows turn deaf.
    tap(board->part("btnWorld"));
    ASSERT_FALSE(board->items().empty()) << "simulated rows";
    tap(board->part("btnClose"));
    open();
    EXPECT_FALSE(board->list()->isMouseEnabled) << "the list of the next show is made for an administrator";
    tap(board->items()[0]);
    // The count is still the one from the first tap, so the administrator's tap sent nothing.
    EXPECT_EQ(calls(testserver::ProfileServer::GET_USER_PROFILE), 1u);
    EXPECT_FALSE(popup()->isVisible());
}

TEST_F(PlayerBoardTest, TheInfoButtonOpensTheCirclesInfo) {
    open();
    // The dialogs are cast further down without a check at run time, so an entry added here has to
    // derive from `LeaderboardPopup`.
    const std::pair<const char*, std::shared_ptr<UIContainer>> cases[] = {
        {"btnLeague", LeaguesInfoDialog::getInstance()},
        {"btnFriends", FriendsInfoDialog::getInstance()},
        {"btnCountry", CountryInfoDialog::getInstance()},
        {"btnWorld", WorldInfoDialog::getInstance()},
    };
    for (const auto& [circle, info] : cases) {
        SCOPED_TRACE(circle);
        tap(board->part(circle));
        tap(board->part("buttonInfo"));
        EXPECT_TRUE(info->isVisible());
        // The dialog takes the board's place on screen; closing it must bring the board back, and
        // the next round relies on that.
        EXPECT_FALSE(board->isVisible());
        tap(LeaderboardPopup::childAt(std::static_pointer_cast<LeaderboardPopup>(info)->MC.list, "btnClose"));
        EXPECT_TRUE(board->isVisible()) << "back from the queue";
    }
}

TEST_F(PlayerBoardTest, TheBoardOnScreen) {
    const char* names[] = {"Ada", "Bruno", "Chen", "Dalia", "Emre"};
    for (int i = 0; i < 5; ++i) player("p" + std::to_string(i) + "|fb", 1)->set("firstName", names[i]);
    // Chosen before the show, so that the rows are scored by credits from the first request on.
    board->subtype = TopBingos::CREDITS;
    answerWith(reply({1, 2, 3, 4, 5}, 4));
    // A fixed server time keeps the countdown in the picture the same on each run.
    Time::updateTimes(Value::object({{"stime", 1797984000 + 22.5 * 3600}}));
    open();
    readRequests(1);
    // The prize box is part of the picture, so its answer has to be in before the board is drawn.
    answered(testserver::LeaderboardServer::PRIZE_INFO, 1);
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "leaderboard_players"));
}

}  // namespace
