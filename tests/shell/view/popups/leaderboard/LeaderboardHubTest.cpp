/*
 * Taps through the leaderboard hub and checks which popup is on screen after each step and whether
 * the scripted server was asked for data. A tile leads to its board either directly or by way of
 * the flag dialog and the country chooser, depending on the administrator flag, the enabled
 * setting and the player's country. The popups are shared instances, so a board keeps its identity
 * when different tiles open it. The leagues info dialog and the drawn hub are checked separately.
 */
#include <gtest/gtest.h>

#include "engine/classes/Countries.h"
#include "support/ContentServerSettings.h"
#include "support/ReferenceImage.h"
#include "testserver/ContentServer.h"
#include "view/popups/leaderboard/LeaderboardFixture.h"

namespace {

class LeaderboardHubTest : public LeaderboardFixture {
protected:
    // The administrator flag and the enabled setting are put in place before this call in the
    // tests that need them.
    void openHub() {
        hub = LeaderBoard::getInstance();
        PopupManager::showPopup(*hub);
        settle();
        ASSERT_TRUE(hub->isVisible());
    }
    bool soonShown(int tile) { return seen(hub->part("top" + std::to_string(tile) + "/soon")); }
    // Names come in the order of the calls below, not in stacking order. A hidden popup is left
    // out, so a result of "players" alone also says that the hub is not visible behind the board.
    std::string onScreen() {
        std::string out;
        auto add = [&](const std::shared_ptr<UIContainer>& d, const char* name) {
            if (d->isVisible()) out += std::string(out.empty() ? "" : " ") + name;
        };
        add(LeaderBoard::getInstance(), "hub");
        add(TopBingos::getInstance(), "players");
        add(TopNations::getInstance(), "nations");
        add(SetupFlagConfirmDialog::getInstance(), "flag");
        add(ChooseCountry::getInstance(), "countries");
        add(LeaguesInfoDialog::getInstance(), "leagues");
        return out;
    }

    std::shared_ptr<LeaderBoard> hub;
};

TEST_F(LeaderboardHubTest, SwitchedOffAnOrdinaryPlayerSeesComingSoonAndTheTilesDoNothing) {
    openHub();
    EXPECT_EQ(hub->textOf("title"), "LEADERBOARD");
    EXPECT_EQ(hub->textOf("titleColor"), "LEADERBOARD");
    EXPECT_EQ(hub->textOf("top2/txt"), "NATIONS");
    for (int tile = 1; tile <= 3; ++tile) {
        SCOPED_TRACE(tile);
        EXPECT_TRUE(soonShown(tile));
        tap(hub->part("top" + std::to_string(tile)));
        EXPECT_EQ(onScreen(), "hub");
    }
    // The taps must not have reached the server either, not just left the screen unchanged.
    EXPECT_TRUE(readLog().empty());
    tap(hub->part("btnClose"));
    EXPECT_EQ(onScreen(), "");
}

TEST_F(LeaderboardHubTest, AnAdministratorGetsTheSimulatedBoardsAndTheFlagDialogOnEveryTile) {
    // Also switches on simulation, so the boards make their own rows and the request log stays
    // empty to the end of this test.
    becomeAdmin();
    openHub();
    for (int tile = 1; tile <= 3; ++tile) EXPECT_FALSE(soonShown(tile)) << tile;

    tap(hub->part("top1"));
    EXPECT_EQ(onScreen(), "flag") << "the flag first, the board waits";
    tap(SetupFlagConfirmDialog::getInstance()->part("btnYes"));
    EXPECT_EQ(onScreen(), "players");
    auto players = TopBingos::getInstance();
    EXPECT_EQ(players->subtype, "credits");
    EXPECT_GE(players->items().size(), 5u) << "simulated rows, without a request";
    EXPECT_TRUE(readLog().empty());
    tap(players->part("btnClose"));
    EXPECT_EQ(onScreen(), "hub");

    tap(hub->part("top2"));
    EXPECT_EQ(onScreen(), "flag");
    // Closing the flag dialog leads on to the board just as btnYes does; the dialog delays the
    // board but cannot cancel it.
    tap(SetupFlagConfirmDialog::getInstance()->part("btnClosed"));
    EXPECT_EQ(onScreen(), "nations");
    EXPECT_EQ(TopNations::getInstance()->countryRows().size(), Countries::definitions().size());
    tap(TopNations::getInstance()->part("btnBack"));

    tap(hub->part("top3"));
    tap(SetupFlagConfirmDialog::getInstance()->part("btnYes"));
    // Tiles 1 and 3 open the same TopBingos instance, told apart by subtype: "credits" before,
    // "bingos" now.
    EXPECT_EQ(players->subtype, "bingos");
    EXPECT_EQ(players->textOf("title"), "TOP BINGOS");
    EXPECT_TRUE(readLog().empty());
}

TEST_F(LeaderboardHubTest, APlayerOnTheDefaultCountryConfirmsOrChangesTheFlagAboveTheBoard) {
    Settings::LEADERBOARD_ENABLED = true;
    // Replaces the "deu" chosen by the fixture, with which the flag dialog would not come up.
    Framework::user().setGameCountry(Countries::defaultCountry());
    openHub();
    tap(hub->part("top1"));
    EXPECT_EQ(onScreen(), "flag");
    auto flag = SetupFlagConfirmDialog::getInstance();
    EXPECT_EQ(flag->textOf("title"), "YOUR FLAG");
    EXPECT_EQ(flag->textOf("txtSetupFlag"), "CHANGE FLAG");
    EXPECT_EQ(flag->part("txtSetupFlag")->y(), SetupFlagConfirmDialog::ONE_LINE_Y) << "one line";
    EXPECT_TRUE(flag->part("flag/countryFlagHolder/countryFlagHolderSprite")) << "the own flag is bound";

    tap(flag->part("btnSetupFlag"));
    EXPECT_EQ(onScreen(), "countries");
    // The chooser is closed without picking a country, and the waiting board still has to appear.
    tap(LeaderboardPopup::childAt(ChooseCountry::getInstance()->MC.list, "btnClose"));
    EXPECT_EQ(onScreen(), "players") << "the board follows the country choice";
    // No answer is scripted here, so each read gets "[]"; the board opens with empty data.
    readRequests(2);
    EXPECT_EQ(readLog(),
              (std::vector<std::string>{"getData currentweek credits level=3", "getData currentweek credits level=3"}))
        << "the first show, then the return from the queue";

    // A player who chose a country is not asked.
    tap(TopBingos::getInstance()->part("btnClose"));
    // Changed while the hub is already in use: the country counts at the moment of the tap, not
    // when the hub was opened.
    Framework::user().setGameCountry("deu");
    tap(hub->part("top2"));
    EXPECT_EQ(onScreen(), "nations");
}

TEST_F(LeaderboardHubTest, TheLeaguesInfoOpensOnItsOverviewEveryTime) {
    auto info = LeaguesInfoDialog::getInstance();
    // The first pass ends on the Rules tab, so only the second one shows that reopening goes back
    // to Overview.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        PopupManager::showPopup(*info);
        settle();
        ASSERT_TRUE(info->tabs());
        EXPECT_EQ(info->tabs()->currentValue(), "Overview");
        EXPECT_TRUE(seen(info->part("overviewContent")));
        EXPECT_FALSE(seen(info->part("rulesContent")));
        EXPECT_EQ(info->textOf("overviewContent/silver/level"), "Level 15-34");
        EXPECT_EQ(info->textOf("overviewContent/diamond/level"), "Level 100+");
        EXPECT_EQ(info->textOf("overviewContent/gold/prize"), "Prize: 3500");
        tap(info->part("tabRules"));
        EXPECT_EQ(info->tabs()->currentValue(), "Rules");
        EXPECT_TRUE(seen(info->part("rulesContent")));
        EXPECT_FALSE(seen(info->part("overviewContent")));
        tap(info->part("btnClose"));
        EXPECT_FALSE(info->isVisible());
    }
}

// Same conditions as in the first test, so the picture includes the coming-soon marks on the three
// tiles.
TEST_F(LeaderboardHubTest, TheHubOnScreen) {
    openHub();
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "leaderboard_hub"));
}

}  // namespace
