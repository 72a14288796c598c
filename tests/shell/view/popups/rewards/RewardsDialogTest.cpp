// The end-of-round rewards popup on the virtual clock: its chain of scenes,
// Next and Close tapped through the input router, the pause behind another
// popup, the scenes' flights and bars, and the scenes on screen.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "Framework.h"
#include "GameFacade.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/user/User.h"
#include "model/common/CommonVariables.h"
#include "model/game/slots/GameModel.h"
#include "model/game/slots/levels/LevelsModel.h"
#include "rt/library/ArtworkLibrary.h"
#include "rt/library/ClassRegistry.h"
#include "rt/tween/Tweens.h"
#include "support/ReferenceImage.h"
#include "support/SystemDialogFixture.h"
#include "view/popups/game/slots/RewardsDialog.h"
#include "view/popups/game/slots/rewards/RewardStates.h"

using rt::Value;

namespace {

const char* const OWN = "100|fb";

class RewardsDialogTest : public SystemDialogFixture {
protected:
    void SetUp() override {
        SystemDialogFixture::SetUp();
        auto lib = rt::library::ArtworkLibrary::loadFile(testsupport::contentDir() + "/artwork/Dialogs.art", "Dialogs");
        ASSERT_TRUE(lib->ok()) << lib->error();
        for (const auto& symbol : lib->symbolNames()) {
            auto cls = lib->getDefinition(symbol);
            rt::library::ClassRegistry::add(symbol, cls);
            Framework::libraryClasses().push(
                LibraryClass::define(symbol, [cls]() -> std::shared_ptr<void> { return cls->create().object; }));
        }
        libraries.push_back(lib);
        Value levels = Value::object();
        for (int n = 1; n <= 5; ++n)
            levels.set(std::to_string(n), Value::object({{"id", n},
                                                         {"idLevels", n},
                                                         {"bonus", n * 100},
                                                         {"ratingLowerLimit", (n - 1) * 1000},
                                                         {"ratingUpperLimit", n == 5 ? 4000 : n * 1000}}));
        CommonVariables::Levels = levels;
        GameFacade::initialize();
        User& own = Framework::user();
        own.set("externalID", OWN);
        own.setLevel(3);
        own.setRating(2500);
        model()->levelPrevious = 3;
        PopupManager::addPopup<RewardsDialog>();
    }

    static GameModel* model() { return GameFacade::model(); }
    static CurrentAwardData& award() { return *model()->currentAward; }
    std::shared_ptr<RewardsDialog> dialog() { return RewardsDialog::getInstance(); }

    void open() {
        PopupManager::showPopup(*dialog());
        settle();
        ASSERT_TRUE(dialog()->isVisible());
    }
    void seconds(double s) {
        run.advance(s * 1000);
        settle();
    }
    // The server's answer to the user refresh that the rewards scene asks for.
    void userDataArrives() {
        Framework::dispatchEventWith(FwEventType::USER_DATA_UPDATED);
        settle();
    }
    rt::vector::DisplayObjectPtr part(const std::string& path) { return BaseState::child(dialog()->MC.list, path); }
    rt::vector::DisplayObjectPtr scene(const std::string& path) { return BaseState::child(dialog()->content, path); }
    void tap(const std::string& path) {
        auto o = part(path);
        ASSERT_TRUE(o) << path;
        ASSERT_TRUE(seen(o)) << path;
        const rt::Rect b = o->getBounds(list.get());
        const double x = b.x + b.width / 2, y = b.y + b.height / 2;
        engine->input().mouseMove(x, y);
        engine->input().mouseDown(x, y);
        engine->input().mouseUp(x, y);
        settle();
    }
    template <class T>
    bool current() {
        return dynamic_cast<T*>(dialog()->curState.get()) != nullptr;
    }
    // Plays the rewards scene to its end: flights, refresh and star.
    void throughRewards() {
        seconds(3);
        seconds(1.5);
        userDataArrives();
        seconds(2);
    }
    void finished(bool yes) {
        EXPECT_EQ(seen(part("btnClose")), yes);
        EXPECT_EQ(seen(part("btnNext")), !yes);
        EXPECT_EQ(seen(part("txtNext")), !yes);
        EXPECT_EQ(seen(part("txtNextArrow")), !yes);
    }
};

TEST_F(RewardsDialogTest, CreditsAndCoinsOnlyPlayTheRewardsSceneAloneThenClose) {
    award().rewardsCredits = 40;
    award().rewardsCoins = 250;
    award().currentCredits = 1000;
    award().currentCoins = 5;
    open();
    ASSERT_TRUE(current<RewardsState>());
    finished(false);
    EXPECT_EQ(textOf(scene("statusBar/creditsValue")), "0");
    seconds(3);
    seconds(1.5);  // both flights have landed
    EXPECT_EQ(textOf(scene("statusBar/creditsValue")), "1040");
    EXPECT_EQ(textOf(scene("statusBar/coinsValue")), "255");
    userDataArrives();
    EXPECT_FALSE(dialog()->isLastStateComplete);  // the star flies, then the pause
    seconds(1.5);
    EXPECT_FALSE(dialog()->isLastStateComplete);
    seconds(2);
    EXPECT_TRUE(dialog()->isLastStateComplete);
    EXPECT_FALSE(dialog()->firstState->nextState);
    finished(true);
    tap("btnClose");
    EXPECT_TRUE(dialog()->isComplete);
    EXPECT_FALSE(dialog()->isVisible());
    EXPECT_FALSE(dialog()->content);
}

TEST_F(RewardsDialogTest, TheOrderIsLevelUpThenPlacesAndOnlyTheOwnEntriesArePlaces) {
    Framework::user().setLevel(4);
    model()->winners = Value::object({{"1", Value::object({{"user", OWN}, {"place", 1}})},
                                      {"2", Value::object({{"user", "7|fb"}, {"place", 2}})},
                                      {"3", Value::object({{"user", OWN}, {"place", 3}})}});
    open();
    userDataArrives();
    ASSERT_TRUE(dialog()->firstState->nextState);
    EXPECT_TRUE(dynamic_cast<LevelUpState*>(dialog()->firstState->nextState.get()));
    ASSERT_TRUE(dialog()->firstState->nextState->nextState);
    EXPECT_TRUE(dynamic_cast<WinBingoState*>(dialog()->firstState->nextState->nextState.get()));
    EXPECT_EQ(award().levelReached, 4);
    EXPECT_EQ(award().levelReachedCredits, 400);
    EXPECT_EQ(award().places, (std::vector<int>{1, 3}));
}

TEST_F(RewardsDialogTest, APreviousLevelThatIsNoNumberNeverLevelsUp) {
    Framework::user().setLevel(4);
    model()->levelPrevious = std::numeric_limits<double>::quiet_NaN();
    open();
    userDataArrives();
    EXPECT_FALSE(dialog()->firstState->nextState);
    EXPECT_EQ(award().levelReached, 0);
}

TEST_F(RewardsDialogTest, NextTwiceSkipsOneSceneOnly) {
    Framework::user().setLevel(4);
    model()->winners = Value::object({{"1", Value::object({{"user", OWN}, {"place", 2}})}});
    award().rewardsCredits = 40;
    award().currentCredits = 1000;
    open();
    tap("btnNext");
    // The skip wrote the balances at once and asked for the refresh.
    EXPECT_EQ(textOf(scene("statusBar/creditsValue")), "1040");
    tap("btnNext");  // the button takes no input until the next scene starts
    EXPECT_TRUE(current<RewardsState>());
    userDataArrives();
    ASSERT_TRUE(current<LevelUpState>());  // at once: the level-up follows
    EXPECT_FALSE(dialog()->curState->skipped);
    tap("btnNext");
    EXPECT_TRUE(current<WinBingoState>());
    EXPECT_EQ(textOf(scene("winBingo/bingo1/txtPlaceValue")), "2");
}

TEST_F(RewardsDialogTest, ASceneEndingBehindAnotherPopupWaitsForTheNextShow) {
    model()->winners = Value::object({{"1", Value::object({{"user", OWN}, {"place", 1}})}});
    open();
    seconds(3);
    userDataArrives();
    dialog()->hide();
    settle();
    seconds(4);
    EXPECT_TRUE(current<RewardsState>());
    EXPECT_TRUE(dialog()->isPaused);
    open();
    EXPECT_TRUE(current<WinBingoState>());
    EXPECT_FALSE(dialog()->isPaused);
    EXPECT_TRUE(seen(scene("winBingoLeftTitle")));
}

TEST_F(RewardsDialogTest, AShowAfterCloseStartsOverAndCloseStopsTheTweens) {
    open();
    throughRewards();
    ASSERT_TRUE(dialog()->isLastStateComplete);
    auto old = dialog()->content;
    tap("btnClose");
    EXPECT_FALSE(rt::tween::Tweens::isTweening(old.get()));
    open();
    EXPECT_FALSE(dialog()->isComplete);
    EXPECT_FALSE(dialog()->isLastStateComplete);
    EXPECT_NE(dialog()->content, old);
    EXPECT_TRUE(current<RewardsState>());
    finished(false);
}

TEST_F(RewardsDialogTest, TheBarFillHasAFloorAndEqualLimitsLeaveIt) {
    struct Case {
        int level;
        double rating;
        double scale;
        std::string text;
    };
    // Level 5's limits are equal: the bar keeps its first look.
    for (const Case& c : {Case{3, 2010, 0.03, "10/1000"}, Case{3, 2500, 0.5, "500/1000"}, Case{5, 4000, -1, ""}}) {
        Framework::user().setLevel(c.level);
        Framework::user().setRating(c.rating);
        open();
        seconds(1);
        auto line = scene("statusBar/xp/line");
        ASSERT_TRUE(line);
        if (c.scale >= 0) {
            EXPECT_NEAR(line->scaleX(), c.scale, 1e-6) << c.rating;
        }
        EXPECT_EQ(textOf(scene("statusBar/xp/txt")), c.text) << c.rating;
        dialog()->hide();
        settle();
        dialog()->isComplete = true;  // a fresh showing for the next case
    }
}

TEST(RewardPictures, CountsOutsideOneToFourTakeTheNearestPicture) {
    const std::pair<int, const char*> cases[] = {{0, "1"}, {1, "1"}, {3, "3"}, {4, "4"}, {7, "4"}, {-2, "1"}};
    for (const auto& c : cases) {
        EXPECT_EQ(RewardsState::cardsSymbol(c.first), std::string("cl_rewardsCard") + c.second);
        EXPECT_EQ(WinBingoState::placesSymbol(c.first), std::string("cl_rewardsWinBingo") + c.second);
    }
}

TEST_F(RewardsDialogTest, TheRewardsSceneOnScreen) {
    award().rewardsCredits = 40;
    award().rewardsCoins = 250;
    award().cardsCount = 3;
    award().currentCredits = 1000;
    open();
    seconds(3);
    seconds(2);
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "rewards_dialog"));
}

TEST_F(RewardsDialogTest, TheLevelUpSceneOnScreen) {
    Framework::user().setLevel(4);
    Framework::user().setRating(3100);
    award().rewardsCredits = 40;
    open();
    throughRewards();
    ASSERT_TRUE(current<LevelUpState>());
    seconds(1.5);
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "rewards_level_up"));
}

}  // namespace
