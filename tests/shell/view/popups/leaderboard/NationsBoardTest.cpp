/*
 * Shows the nations leaderboard against canned server replies and checks the rows, heights, medals
 * and requests that result. A test fills `players`, and `nations` where the default list will not
 * do, then calls `open`, which installs the replies, shows the board and waits for its requests.
 * Order matters: replies are turned into text when the board is opened, so a later change to
 * either member has no effect until `serve` runs again. The last test compares the whole drawn
 * board with a stored picture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/effects/ListWithScrolling.h"
#include "support/ContentServerSettings.h"
#include "support/ReferenceImage.h"
#include "testserver/ContentServer.h"
#include "view/popups/leaderboard/LeaderboardFixture.h"

namespace {

using rt::Value;

// Without a change the key is left out altogether, which is how a reply says that no change is
// known; a change of 0 would still be sent.
Value nation(const char* code, Value place, double credits, Value change = Value()) {
    Value v = Value::object({{"country", code}, {"place", place}, {"credits", credits}});
    if (!change.isNil()) v.set("placeChange", change);
    return v;
}
// The credits follow from the place, so a row at place 40 carries 860 and rows at different places
// have different scores.
Value playerRow(const std::string& eid, int place, int change = 0) {
    return Value::object({{"eid", eid}, {"place", place}, {"placeChange", change}, {"credits", 900 - place}});
}

class NationsBoardTest : public LeaderboardFixture {
protected:
    void SetUp() override {
        LeaderboardFixture::SetUp();
        board = TopNations::getInstance();
        // Germany sits at index 3, the index the tests later expect for the own country. The last
        // two entries carry the odd values: places 0 and -1, both with credits of -1.
        nations = Value::array({nation("fra", 1, 3000, 1), nation("ita", 2, 2500, -4), nation("esp", 3, 2000),
                                nation("deu", 4, 1500, 2), nation("aut", 0, -1), nation("che", -1, -1)});
    }
    // Answers the nations request with `nations` and each country's players from `players`.
    void serve() {
        // The replies are captured by value because the handler outlives this call and its local
        // map.
        std::map<std::string, std::string> byCountry;
        for (const auto& [code, rows] : players) byCountry[code] = json(rows);
        const std::string all = json(nations);
        answer = [all, byCountry](const httplib::Request& req) {
            if (req.get_param_value("subtype") == "nations") return all;
            auto it = byCountry.find(req.get_param_value("country"));
            // A country without an entry in `players` gets an empty list, so a test may open the
            // board without setting up any players.
            return it == byCountry.end() ? std::string("[]") : it->second;
        };
    }
    // `requests` is the running total since the test began, not the number this show sends: a
    // second show in the same test passes 4.
    void open(size_t requests = 2) {
        serve();
        PopupManager::showPopup(*board);
        settle();
        ASSERT_TRUE(board->isVisible());
        readRequests(requests);
    }
    static std::string text(const rt::vector::DisplayObjectPtr& row, const char* name) {
        return textOf(LeaderboardPopup::childAt(row, name));
    }
    // A row that lacks the part counts as not showing it, so a false result does not tell hidden
    // from absent.
    static bool shows(const rt::vector::DisplayObjectPtr& row, const char* name) {
        auto o = LeaderboardPopup::childAt(row, name);
        return o && o->visible();
    }
    // Returns the names of the row objects, not the eids of the players.
    std::vector<std::string> playerIds() {
        std::vector<std::string> out;
        for (const auto& r : board->playerRows()) out.push_back(r->name());
        return out;
    }

    std::shared_ptr<TopNations> board;
    Value nations;
    std::map<std::string, Value> players;
};

TEST_F(NationsBoardTest, TheOwnPlayerAmongTheTopRowsEndsTheListAtTheSecondOwnRow) {
    players["deu"] = Value::array({playerRow("p0|fb", 1), playerRow("100|fb", 2, 1), playerRow("p2|fb", 3),
                                   playerRow("p3|fb", 4), playerRow("100|fb", 2, 1)});
    open();
    auto sent = readLog();
    std::sort(sent.begin(), sent.end());  // both under way at once
    EXPECT_EQ(sent, (std::vector<std::string>{"getData overall credits country=deu", "getData overall nations"}));
    // Five rows are sent and the own eid stands at indexes 1 and 4. The list ends before the
    // second one, so indexes 0 to 3 are drawn, yet the height counts five rows: 260.
    EXPECT_EQ(board->playerRows().size(), 4u) << "every row up to the second own row";
    EXPECT_EQ(board->playersHeight(), 5 * 52) << "one row more than drawn";
    const auto own = board->part("curUserPlaceTopNations");
    EXPECT_TRUE(shows(own, "rank2"));
    EXPECT_FALSE(shows(own, "rank"));
    EXPECT_EQ(board->textOf("txtTopPlayers"), "Top players. Germany");
    // Rows are 52 high, so the row at index 1 starts at 52.
    EXPECT_EQ(board->playerRows()[1]->y(), 52);
}

TEST_F(NationsBoardTest, AnOwnRowOnlyAtTheEndIsDrawnButLiesBelowTheScrollableHeight) {
    players["deu"] =
        Value::array({playerRow("p0|fb", 1), playerRow("p1|fb", 2), playerRow("p2|fb", 3), playerRow("100|fb", 40)});
    open();
    EXPECT_EQ(board->playerRows().size(), 4u);
    // Here the own eid occurs once, at index 3. All four rows are drawn but the height is 156,
    // which ends just where the own row begins.
    EXPECT_EQ(board->playersHeight(), 3 * 52);
    const auto own = board->part("curUserPlaceTopNations");
    EXPECT_TRUE(shows(own, "rank"));
    EXPECT_EQ(text(own, "rank"), "40");
    for (const char* medal : {"rank1", "rank2", "rank3"}) EXPECT_FALSE(shows(own, medal));
}

TEST_F(NationsBoardTest, CountryRowsShowTheirScoresPlacesChangesAndNames) {
    open();
    ASSERT_EQ(board->countryRows().size(), 6u);
    EXPECT_EQ(board->countriesHeight(), 6 * 52);
    const auto& rows = board->countryRows();
    EXPECT_EQ(text(rows[0], "countryHolder"), "France");
    EXPECT_EQ(text(rows[0], "scores"), "3000");
    EXPECT_TRUE(shows(rows[0], "rank1"));
    EXPECT_TRUE(shows(rows[0], "rankUp"));
    EXPECT_TRUE(shows(rows[1], "rankDown")) << "a change of -4";
    EXPECT_FALSE(shows(rows[1], "rankUp"));
    // The direction is told by the arrow alone; the text is the size of the change without its
    // sign.
    EXPECT_EQ(text(rows[1], "rankChange"), "4");
    EXPECT_FALSE(shows(rows[2], "rankChange"));
    // Credits of -1 give the word instead of a number, and places 0 and -1 both give a dash.
    EXPECT_EQ(text(rows[4], "scores"), "Unranked");
    EXPECT_EQ(text(rows[4], "rank"), "\u2014");
    EXPECT_EQ(text(rows[5], "rank"), "\u2014");
    EXPECT_TRUE(LeaderboardPopup::childAt(rows[3], "countryFlagHolder/countryFlag"));
    // The own country's fixed row.
    const auto own = board->part("curCountryTopNations");
    EXPECT_EQ(text(own, "countryHolder"), "Germany");
    EXPECT_EQ(text(own, "rank"), "4");
    // The index counts from zero in the order of the reply, so it is one less than the place here.
    EXPECT_EQ(board->userCountryIdx, 3);

    // A reply that is no list draws nothing.
    board->onCountries(Value::object({{"error", 1}}));
    EXPECT_TRUE(board->countryRows().empty());
    EXPECT_EQ(board->countriesHeight(), 0);
}

TEST_F(NationsBoardTest, TheOwnCountryRowScrollsTheListToTheOwnCountryOnceTheNationsCame) {
    nations = Value();  // no nations reply
    open();
    tap(board->part("curCountryTopNations"));
    frames(60);
    EXPECT_EQ(board->countriesList()->itemsContainer->y(), 0) << "before the nations reply the tap does nothing";
    // The board has to be closed before it can be opened afresh with the second set of nations.
    tap(board->part("btnBack"));

    nations = Value::array();
    // The size is read before the push, so the places run from 1 to 11 and Germany gets 4.
    for (const char* code : {"fra", "ita", "esp", "deu", "aut", "che", "bel", "nld", "pol", "swe", "nor"})
        nations.push(nation(code, static_cast<int>(nations.size()) + 1, 100));
    open(4);
    tap(board->part("curCountryTopNations"));
    frames(120);
    // Three rows of 52 lie above the own country, hence 156 upwards.
    EXPECT_EQ(board->countriesList()->itemsContainer->y(), -156) << "the fourth row at the top";
}

TEST_F(NationsBoardTest, ATappedCountryShowsItsPlayersAndTheOwnPlaceFollows) {
    players["deu"] = Value::array({playerRow("100|fb", 1), playerRow("p1|fb", 2), playerRow("100|fb", 1)});
    players["ita"] = Value::array({playerRow("i0|fb", 1), playerRow("i1|fb", 2), playerRow("100|fb", 17, -3)});
    open();
    EXPECT_TRUE(shows(board->part("curUserPlaceTopNations"), "rank1"));
    tap(board->countryRows()[1]);
    EXPECT_EQ(board->textOf("txtTopPlayers"), "Top players. Italy");
    readRequests(3);
    // The first two requests were already waited for in `open`, so the last entry must be the one
    // caused by the tap.
    EXPECT_EQ(readLog().back(), "getData overall credits country=ita");
    EXPECT_EQ(playerIds(), (std::vector<std::string>{"topNationsRow0", "topNationsRow1", "topNationsRow2"}));
    const auto own = board->part("curUserPlaceTopNations");
    EXPECT_FALSE(shows(own, "rank1"));
    EXPECT_TRUE(shows(own, "rank"));
    EXPECT_EQ(text(own, "rank"), "17");
    // Asks for the part itself rather than its visibility: the fixed row must not contain it at
    // all.
    EXPECT_FALSE(LeaderboardPopup::childAt(own, "rankChange")) << "the own place has no change marks";
}

TEST_F(NationsBoardTest, TheBoardOnScreen) {
    TempDir storage;
    // The storage root and the content server are set before the board opens, because opening it
    // starts the flag downloads.
    storage.useAsStorageRoot();
    testserver::ContentServer content(server, testsupport::contentDir());
    testsupport::useContentServer(server.port(), "/alt/", "tandrimo");
    const char* names[] = {"Lena", "Jonas", "Mia"};
    for (int i = 0; i < 3; ++i) ProfileFixture::player("p" + std::to_string(i) + "|fb", 1)->set("firstName", names[i]);
    players["deu"] = Value::array(
        {playerRow("p0|fb", 1), playerRow("p1|fb", 2, 1), playerRow("p2|fb", 3, -1), playerRow("100|fb", 12, 2)});
    open();
    ASSERT_TRUE(pumpUntil(run, [&] { return content.hits("sources/countries/deu.png") > 0; }));
    // Players without a stored country show the default country's flag.
    ASSERT_TRUE(pumpUntil(run, [&] { return content.hits("sources/countries/usa.png") > 0; }));
    // The condition stays false, so the loop runs for its whole limit. A hit proves that a flag
    // was requested, not that it has been drawn.
    pumpUntil(
        run, [] { return false; }, 300);
    settle();
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "leaderboard_nations"));
}

}  // namespace
