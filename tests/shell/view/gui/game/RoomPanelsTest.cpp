// The bingo room's panels with the demo content's "GamePanels" artwork, made
// through the dialog base's maker (the product gives no instance): the
// counter strip, on the virtual clock, tapped where it stands on screen.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameFacade.h"
#include "model/game/slots/GameModel.h"
#include "rt/library/ArtworkLibrary.h"
#include "rt/vector/MovieClip.h"
#include "rt/vector/TextField.h"
#include "support/ReferenceImage.h"
#include "support/SourceTree.h"
#include "view/gui/common/AnimationsPrimary.h"
#include "view/gui/game/slots/CounterPanel.h"
#include "view/popups/game/slots/Patterns.h"
#include "view/popups/profile/ProfileFixture.h"

using rt::Value;
using rt::vector::Container;
using rt::vector::DisplayObjectPtr;

namespace {

DisplayObjectPtr in(const DisplayObjectPtr& o, const std::string& path) {
    DisplayObjectPtr at = o;
    size_t from = 0;
    while (at) {
        auto* c = dynamic_cast<Container*>(at.get());
        if (!c) return nullptr;
        const size_t slash = path.find('/', from);
        at = c->getChildByName(path.substr(from, slash == std::string::npos ? slash : slash - from));
        if (slash == std::string::npos) return at;
        from = slash + 1;
    }
    return nullptr;
}

class RoomPanelsTest : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        GameFacade::initialize();
        auto lib =
            rt::library::ArtworkLibrary::loadFile(testsupport::contentDir() + "/artwork/GamePanels.art", "GamePanels");
        ASSERT_TRUE(lib->ok()) << lib->error();
        for (const auto& symbol : lib->symbolNames()) {
            auto cls = lib->getDefinition(symbol);
            rt::library::ClassRegistry::add(symbol, cls);
            Framework::libraryClasses().push(
                LibraryClass::define(symbol, [cls]() -> std::shared_ptr<void> { return cls->create().object; }));
        }
        libraries.push_back(lib);
        AnimationsPrimary::getInstance()->show();
        PopupManager::addPopup<Patterns>();
        Settings::MOBILE = true;
        model()->currentHallData = nullptr;
        Framework::user().set("uid", 100);
        for (int i = 1; i <= 12; ++i)
            player(std::to_string(200 + i) + "|fb", 1)->set("firstName", "Player " + std::to_string(i));
    }

    static GameModel* model() { return GameFacade::model(); }
    static void winnersAt(std::initializer_list<int> places) {
        Value w = Value::object();
        for (int p : places)
            w.set(std::to_string(p), Value::object({{"user", std::to_string(200 + p) + "|fb"}, {"place", p}}));
        model()->winners = w;
    }
    static void players(int count) {
        model()->userList.clear();
        for (int i = 1; i <= count; ++i) model()->userList.push_back(std::to_string(200 + i) + "|fb$rio");
    }
    // The panels the product never makes, through the dialog base's maker.
    template <class T>
    static std::shared_ptr<T> made() {
        return UIContainer::getInstance<T>();
    }
    std::shared_ptr<CounterPanel> counter() {
        auto p = made<CounterPanel>();
        p->show();
        settle();
        return p;
    }
    void pointAt(const DisplayObjectPtr& o) {
        ASSERT_TRUE(o);
        const rt::Rect b = o->getBounds(list.get());
        engine->input().mouseMove(b.x + b.width / 2, b.y + b.height / 2);
    }
    static DisplayObjectPtr look(const UIContainer& d) { return d.MC.list; }
    static std::string bingosText(const CounterPanel& p) {
        return textOf(in(p.counterPanelMC, "bingosLeft/bingosLeft"));
    }
    static std::shared_ptr<Container> coinLayer() { return AnimationsPrimary::container; }
};

// ---- the counter strip

TEST_F(RoomPanelsTest, TheProductMakesNoCounterStrip) {
    EXPECT_FALSE(CounterPanel::getInstance());
    EXPECT_FALSE(UIContainer::instances().count(CounterPanel::QUALIFIED_NAME));
}

TEST_F(RoomPanelsTest, TheCountersShowPlayersAndCardsOnlyWhenBothAreThere) {
    auto p = counter();
    struct Case {
        int players, cards;
        const char *shownPlayers, *shownCards;
    } cases[] = {{5, 0, "", ""}, {5, 12, "5", "12"}, {0, 12, "", ""}, {1, 1, "1", "1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.players) + " players, " + std::to_string(c.cards) + " cards");
        model()->usersCount = c.players;
        model()->cardsCount = c.cards;
        p->updatePlayersAndCardCountText();
        EXPECT_EQ(textOf(in(p->counterPanelMC, "playersCounter")), c.shownPlayers);
        EXPECT_EQ(textOf(in(p->counterPanelMC, "cardsCounter")), c.shownCards);
    }
}

TEST_F(RoomPanelsTest, BingosLeftCountDownStepByStepWithinASecondAndZeroEmptiesAtOnce) {
    auto p = counter();
    EXPECT_EQ(bingosText(*p), "") << "the clear state";
    model()->bingosLeft = 10;
    p->updateBingoLeftText();
    frames(70);
    EXPECT_EQ(bingosText(*p), "Bingos left: 10");
    EXPECT_DOUBLE_EQ(in(p->counterPanelMC, "bingosLeft")->scaleX(), 1);

    model()->bingosLeft = 7;
    p->updateBingoLeftText();
    std::vector<std::string> seen;
    for (int i = 0; i < 61; ++i) {
        const std::string t = bingosText(*p);
        if (seen.empty() || seen.back() != t) seen.push_back(t);
        frames(1);
        if (i == 0) {
            EXPECT_GT(in(p->counterPanelMC, "bingosLeft")->scaleX(), 1.2) << "the clip pops up, shrinks back";
        }
    }
    EXPECT_EQ(seen,
              (std::vector<std::string>{"Bingos left: 10", "Bingos left: 9", "Bingos left: 8", "Bingos left: 7"}));
    EXPECT_EQ(p->tweenValue, 7);
    EXPECT_DOUBLE_EQ(in(p->counterPanelMC, "bingosLeft")->scaleX(), 1);

    model()->bingosLeft = 0;
    p->updateBingoLeftText();
    EXPECT_EQ(bingosText(*p), "");
    frames(70);
    EXPECT_EQ(bingosText(*p), "") << "no tween writes it back";
}

TEST_F(RoomPanelsTest, ThePatternsButtonLightsUnderThePointerAndATapOpensThePatterns) {
    auto p = counter();
    auto holder = std::dynamic_pointer_cast<Container>(in(p->counterPanelMC, "iconPatternsContainer"));
    ASSERT_TRUE(holder);
    ASSERT_EQ(holder->numChildren(), 1);
    auto button = std::dynamic_pointer_cast<rt::vector::MovieClip>(holder->getChildAt(0));
    ASSERT_TRUE(button);
    EXPECT_EQ(button->currentFrame(), 1);
    EXPECT_DOUBLE_EQ(holder->scaleX(), 0.8);
    pointAt(holder);
    EXPECT_EQ(button->currentFrame(), 3);
    engine->input().mouseMove(5, 5);
    EXPECT_EQ(button->currentFrame(), 1);
    tap(holder);
    EXPECT_EQ(button->currentFrame(), 3);
    EXPECT_TRUE(Patterns::getInstance()->isVisible());
    // Each show starts from a fresh button.
    p->hide();
    p->show();
    settle();
    holder = std::dynamic_pointer_cast<Container>(in(p->counterPanelMC, "iconPatternsContainer"));
    ASSERT_EQ(holder->numChildren(), 1);
    EXPECT_NE(holder->getChildAt(0), button);
}

TEST_F(RoomPanelsTest, TheCoinAnimationIsSmallerWithMoreThanOneCard) {
    auto p = counter();
    struct Case {
        int cards;
        double scale;
    } cases[] = {{0, 0.75}, {1, 0.75}, {3, 0.5}};
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.cards) + " cards");
        model()->cards = Value::object();
        for (int i = 1; i <= c.cards; ++i) model()->cards.set(std::to_string(i), Value::object());
        p->showAnimationCoins("bingo", rt::Point(300, 200));
        auto anim = coinLayer()->getChildByName("animCoins" + std::to_string(n++));
        ASSERT_TRUE(anim);
        EXPECT_DOUBLE_EQ(anim->scaleX(), c.scale);
        EXPECT_DOUBLE_EQ(anim->x(), 300);
        EXPECT_DOUBLE_EQ(anim->y(), 200);
    }
    EXPECT_EQ(p->animCoinsCounter, 3);
    p->showAnimationCoins("missing", rt::Point(0, 0));
    EXPECT_EQ(p->animCoinsCounter, 3) << "no symbol, nothing made";
}

TEST_F(RoomPanelsTest, ATouchedCoinFliesOnceAndTheRestFlyAfterASecond) {
    auto p = counter();
    p->showAnimationCoins("bingo", rt::Point(300, 200));
    auto anim = std::dynamic_pointer_cast<rt::vector::MovieClip>(coinLayer()->getChildByName("animCoins0"));
    ASSERT_TRUE(anim);
    EXPECT_EQ(anim->currentFrameLabel(), "frameEnd");
    EXPECT_LT(anim->alpha(), 1) << "fading in";
    auto coin1 = in(anim, "coin1"), coin2 = in(anim, "coin2");
    const double y2 = coin2->y();
    run.advance(200);
    pointAt(coin1);  // the player's pointer touches one coin
    run.advance(1050);
    EXPECT_FALSE(coin1->parent()) << "flown off a second after the touch, and not again at 1000 ms";
    EXPECT_TRUE(coin2->parent());
    EXPECT_LT(coin2->y(), y2) << "the untouched coins rise after 1000 ms";
    run.advance(800);
    EXPECT_FALSE(coin2->parent());
    EXPECT_FALSE(coin2->visible());
    EXPECT_TRUE(anim->parent());
    run.advance(1000);
    EXPECT_FALSE(anim->parent()) << "gone after 3000 ms";
}

TEST_F(RoomPanelsTest, AHideCancelsTheAutomaticFlightButTheAnimationStillGoesAfterThreeSeconds) {
    auto p = counter();
    p->showAnimationCoins("bingo", rt::Point(300, 200));
    auto anim = coinLayer()->getChildByName("animCoins0");
    auto coin2 = in(anim, "coin2");
    const double y2 = coin2->y();
    EXPECT_EQ(p->pendingTimers().size(), 1u);
    run.advance(500);
    p->hide();
    EXPECT_TRUE(p->pendingTimers().empty());
    EXPECT_FALSE(coinLayer()->mouseChildren()) << "the layer's children stop taking the mouse";
    run.advance(1500);
    EXPECT_DOUBLE_EQ(coin2->y(), y2) << "no roll-over came";
    EXPECT_TRUE(anim->parent());
    run.advance(1000);
    EXPECT_FALSE(anim->parent());
}

TEST_F(RoomPanelsTest, WithoutAnimationTheCoinsStandAtTheirEndAtOnce) {
    Settings::DISABLE_ANIMATION = true;
    auto p = counter();
    p->showAnimationCoins("bingo", rt::Point(300, 200));
    auto anim = coinLayer()->getChildByName("animCoins0");
    EXPECT_DOUBLE_EQ(anim->alpha(), 1);
    for (int i = 1; i <= 4; ++i) {
        auto coin = std::dynamic_pointer_cast<rt::vector::MovieClip>(in(anim, "coin" + std::to_string(i)));
        ASSERT_TRUE(coin);
        EXPECT_EQ(coin->currentFrameLabel(), "frameEnd");
    }
    Settings::DISABLE_ANIMATION = false;
}

TEST_F(RoomPanelsTest, TheCounterStripAsDrawn) {
    auto p = counter();
    model()->usersCount = 48;
    model()->cardsCount = 4;
    model()->bingosLeft = 3;
    p->updatePlayersAndCardCountText();
    p->updateBingoLeftText();
    frames(70);
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "counter_panel"));
}

}  // namespace
