/*
 * Opens the congratulation dialog with hand-written data, taps its parts and reads back what is
 * visible and what the texts say. The tests go through one helper that sets the data first, then
 * shows the popup and lets the run loop settle. One test walks a table of states, one counts the
 * posts that leave through a stub network, and one compares the drawn picture with a reference.
 * The dialog is a single shared instance, so what one opening leaves behind could show in the
 * next, and several checks reopen it for that reason.
 */
#include <gtest/gtest.h>

#include "controller/viral/ViralManager.h"
#include "engine/social/SNProcessor.h"
#include "support/ContentServerSettings.h"
#include "support/ReferenceImage.h"
#include "testserver/ContentServer.h"
#include "testserver/ViralServer.h"
#include "view/popups/leaderboard/LeaderboardFixture.h"

namespace {

using rt::Value;

// The network: counts the posts it is asked for; every permission granted.
class PostCountingNetwork : public SNProcessor {
public:
    // Arguments are dropped, so the tests can tell how many posts were made but not what they
    // contained.
    void feed(const rt::Value&, const rt::Value&, const rt::Value&, const rt::Value&, unsigned) override { ++posts; }
    bool hasPermission(const std::string&) const override { return true; }
    int posts = 0;
};

class CongratulationDialogTest : public LeaderboardFixture {
protected:
    // The base set-up comes first because it registers the dialog with PopupManager; only then is
    // the instance fetched.
    void SetUp() override {
        LeaderboardFixture::SetUp();
        dialog = CongratulationDialog::getInstance();
    }
    // A failed ASSERT leaves only this helper, not the calling test, so the checks after the call
    // still run.
    void open(const Value& data) {
        dialog->setData(data);
        PopupManager::showPopup(*dialog);
        settle();
        ASSERT_TRUE(dialog->isVisible());
    }
    // Joins the names of the visible panels with spaces, in the order of the list. Comparing with
    // a single name therefore also proves the other four hidden: "user" passes, "user battle"
    // would not, and "" means no panel at all.
    std::string shownPanels() {
        std::string out;
        for (const char* p : {"user", "country", "userMoveUp", "countryMoveUp", "battle"})
            if (seen(dialog->part(p))) out += std::string(out.empty() ? "" : " ") + p;
        return out;
    }
    std::string text(const std::string& path) { return dialog->textOf(path); }

    std::shared_ptr<CongratulationDialog> dialog;
};

TEST_F(CongratulationDialogTest, EachStateFillsItsOwnPanel) {
    struct Case {
        Value data;
        const char* panel;
        std::vector<std::pair<const char*, const char*>>
            texts;  // path, text (its "Color" twin the same where it has one)
    };
    // In the first row place 2 becomes "2nd", "currentweek" becomes "this week" and "topWinnings"
    // gives both the heading and the unit CREDITS. The last row has an unknown state: no panel may
    // show, yet the title, share group and close button are still checked. The photo checks after
    // the loop reopen cases[5], the battle row, so a new row belongs after it or the index must
    // move too.
    const Case cases[] = {
        {Value::object({{"state", "user"},
                        {"place", 2},
                        {"typeLocationWin", "world"},
                        {"period", "currentweek"},
                        {"typeOfTop", "topWinnings"},
                        {"score", 4500}}),
         "user",
         {{"user/txtTookPlace", "You took 2nd place in the world this week TOP WINNINGS"},
          {"user/winAmount", "4500 CREDITS"},
          {"user/userName", "Robin "}}},  // the own player's full name
        {Value::object({{"state", "user"},
                        {"place", 1},
                        {"typeLocationWin", "myLeague"},
                        {"period", "today"},
                        {"typeOfTop", "topBongos"},
                        {"score", 12}}),
         "user",
         {{"user/winAmount", "12 BINGOS"}}},
        {Value::object({{"state", "country"}, {"place", 3}, {"winAmount", 900}, {"iso3code", "ita"}}),
         "country",
         {{"country/txtTookPlace", "Your country took 3rd place!"},
          {"country/winAmount", "900 CREDITS"},
          {"country/countryName", "Italy"}}},
        {Value::object({{"state", "userMoveUp"}, {"typeOfTop", "topBingos"}, {"upTo", 5}}),
         "userMoveUp",
         {{"userMoveUp/txtTookPlace", "You moved up in TOP BINGOS"}, {"userMoveUp/upTo", "5"}}},
        {Value::object({{"state", "countryMoveUp"}, {"iso3code", "fra"}, {"upTo", 3}}),
         "countryMoveUp",
         {{"countryMoveUp/txtTookPlace", "Your country moved up!"}, {"countryMoveUp/upTo", "+3"}}},
        {Value::object({{"state", "battle"},
                        {"friendsName", "Kim"},
                        {"userPlace", 4},
                        {"friendPlace", 6},
                        {"userScore", 300},
                        {"friendScore", 250},
                        {"iserId", "nobody|fb"},
                        {"friendId", "f1|fb"}}),
         "battle",
         {{"battle/txtYouBeat", "You beat Kim"},
          {"battle/userPlace", "4"},
          {"battle/friendPlace", "6"},
          {"battle/txtUserWinAmount", "300"},
          {"battle/txtFriendWinAmount", "250"}}},
        {Value::object({{"state", "somethingElse"}}), "", {}},
    };
    // Makes the friend of the battle row known before the dialog opens; "nobody|fb" gets no such
    // call, which is why the two photo checks at the end differ.
    player("f1|fb", 1);
    for (const auto& c : cases) {
        // The place is part of the trace because two rows share the state "user"; they read "user
        // 2" and "user 1".
        SCOPED_TRACE(c.data.get("state").toString() + " " + c.data.get("place").toString());
        open(c.data);
        EXPECT_EQ(shownPanels(), c.panel);
        for (const auto& [path, value] : c.texts) {
            EXPECT_EQ(text(path), value) << path;
            // Not every text has a twin, so the part is looked up first; "user/winAmount" would
            // pair with "user/winAmountColor".
            if (dialog->part(std::string(path) + "Color")) {
                EXPECT_EQ(text(std::string(path) + "Color"), value) << path;
            }
        }
        EXPECT_EQ(text("txtLeaderboard"), "LEADERBOARD");
        EXPECT_EQ(text("checkShare/txtShare"), "Share with friends");
        auto group = dialog->part("checkShare");
        // The band starts at 68 and is 662 wide. A group 162 wide would leave 500 over, half on
        // each side, so its x would be 68 + 250 = 318.
        EXPECT_DOUBLE_EQ(group->x(), 68 + (662 - group->width()) / 2) << "centred in the band";
        EXPECT_TRUE(seen(dialog->part("checkShare/checkbox/checked"))) << "the tick shows at every opening";
        tap(dialog->part("btnClosed"));
        EXPECT_FALSE(dialog->isVisible());
    }
    // The battle's photos: a known player is bound, an unknown one leaves the holder as drawn.
    open(cases[5].data);
    // A bound photo shows up as a photoHolderSprite child inside photoHolder; without it the
    // lookup gives nothing.
    EXPECT_FALSE(LeaderboardPopup::childAt(dialog->part("userPhoto"), "photoHolder/photoHolderSprite"));
    EXPECT_TRUE(LeaderboardPopup::childAt(dialog->part("friendPhoto"), "photoHolder/photoHolderSprite"));
}

TEST_F(CongratulationDialogTest, SharingPostsThePlaceOnlyWhileTheTickShows) {
    auto network = std::make_shared<PostCountingNetwork>();
    network->setReady(true);
    // The test keeps its own pointer to the network besides the registered one, to read the
    // counter later.
    SocialNetwork::initializedNetworks()["fb"] = network;
    ViralManager::init(BuiltinGameData::viralTexts());
    testserver::ViralServer viral(*api);  // the post's id
    const Value data = Value::object({{"state", "user"}, {"place", 1}, {"typeOfTop", "topWinnings"}});
    open(data);
    tap(dialog->part("checkShare/checkbox"));
    EXPECT_FALSE(seen(dialog->part("checkShare/checkbox/checked")));
    tap(dialog->part("btnLeaderBoard"));
    EXPECT_FALSE(dialog->isVisible());
    // The result is ignored on purpose: running into the time limit is the expected outcome, and
    // the wait gives a late post the chance to arrive and be counted.
    pumpUntil(
        run, [&] { return network->posts > 0; }, 1000);
    EXPECT_EQ(network->posts, 0) << "no post without the tick";

    // The tick is back at this opening, so two taps take it off and put it on again; sharing must
    // follow the final state.
    open(data);
    tap(dialog->part("checkShare/checkbox"));
    tap(dialog->part("checkShare/checkbox"));
    EXPECT_TRUE(seen(dialog->part("checkShare/checkbox/checked")));
    tap(dialog->part("btnLeaderBoard"));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(pumpUntil(run, [&] { return network->posts > 0; }));
    // The counter stood at 0 after the first half, so exactly one post comes from this
    // confirmation.
    EXPECT_EQ(network->posts, 1);
}

TEST_F(CongratulationDialogTest, TheDialogOnScreen) {
    // Declared before the content server, so the storage directory is destroyed after it.
    TempDir storage;
    storage.useAsStorageRoot();
    testserver::ContentServer content(server, testsupport::contentDir());
    testsupport::useContentServer(server.port(), "/alt/", "tandrimo");
    open(Value::object({{"state", "country"}, {"place", 2}, {"winAmount", 125000}, {"iso3code", "fra"}}));
    // A hit only proves that the flag was requested, not that it is drawn yet.
    ASSERT_TRUE(pumpUntil(run, [&] { return content.hits("sources/countries/fra.png") > 0; }));
    // The condition never holds, so this simply runs the loop for the whole time limit, letting
    // the flag arrive before the picture is taken.
    pumpUntil(
        run, [] { return false; }, 300);
    settle();
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "leaderboard_congratulation"));
}

}  // namespace
