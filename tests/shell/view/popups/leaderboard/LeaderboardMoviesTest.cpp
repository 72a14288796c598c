#include <gtest/gtest.h>

#include "engine/user/FwUser.h"
#include "support/ContentServerSettings.h"
#include "support/TempDir.h"
#include "testserver/ContentServer.h"
#include "view/popups/common/leaderboard/LeaderboardsController.h"
#include "view/popups/common/leaderboard/TopBingos.h"
#include "view/popups/common/leaderboard/TopNations.h"
#include "view/popups/profile/ProfileFixture.h"

namespace {

// Without the "LeaderBoard" library loaded, as in the program: each board
// fetches its own movie from the content server, and its rows come with it.
class LeaderboardMoviesTest : public ProfileFixture {};

TEST_F(LeaderboardMoviesTest, EachBoardFetchesItsMovieWithItsRows) {
    TempDir storage;
    storage.useAsStorageRoot();
    testserver::ContentServer content(server, testsupport::contentDir());
    testsupport::useContentServer(server.port(), "/alt/", "tandrimo");
    FwUser::own().set("admin", 1);  // simulated rows, without a leaderboard server
    Framework::dispatchEventWith(FwUser::EXTERNAL_USER_DATA_LOADED);
    ASSERT_TRUE(LeaderboardsController::simulation());
    Framework::user().setGameCountry("deu");
    PopupManager::addPopup<TopBingos>();
    PopupManager::addPopup<TopNations>();

    auto players = TopBingos::getInstance();
    PopupManager::showPopup(*players);
    ASSERT_TRUE(pumpUntil(run, [&] { return players->isVisible(); }));
    settle();
    EXPECT_FALSE(players->items().empty()) << "the row symbol came with the board's movie";
    players->hide();
    settle();

    auto nations = TopNations::getInstance();
    PopupManager::showPopup(*nations);
    ASSERT_TRUE(pumpUntil(run, [&] { return nations->isVisible(); }));
    settle();
    EXPECT_FALSE(nations->countryRows().empty());
    EXPECT_FALSE(nations->playerRows().empty());
}

}  // namespace
