// The bingo room's panels with the demo content's "GamePanels" artwork, made
// through the dialog base's maker (the product gives no instance): the
// counter strip, the winners panel and the wide touch caller with its
// winners preview, on the virtual clock, tapped where they stand on screen.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameFacade.h"
#include "model/game/slots/GameModel.h"
#include "rt/library/ArtworkLibrary.h"
#include "rt/vector/MovieClip.h"
#include "rt/vector/TextField.h"
#include "support/DemoLibrary.h"
#include "support/ReferenceImage.h"
#include "support/SourceTree.h"
#include "view/gui/common/AnimationsPopups.h"
#include "view/gui/common/AnimationsPrimary.h"
#include "view/gui/game/slots/CounterPanel.h"
#include "view/gui/game/slots/GamePanelsCaller.h"
#include "view/gui/game/slots/GamePanelsCallerTouch169.h"
#include "view/gui/game/slots/WinnersPanel.h"
#include "view/gui/game/slots/WinnersPanelSmall.h"
#include "view/popups/game/slots/Patterns.h"
#include "view/popups/profile/ProfileFixture.h"
#include "wiring/CoreWiring.h"

using rt::Value;
using rt::vector::Container;
using rt::vector::DisplayObjectPtr;

namespace {

// Checks the bingo room's panels by writing to the shared GameModel, calling a panel's show or
// update method and reading the display tree that results. The model has to be filled before that
// call, since changing it does not by itself redraw a panel in these tests. in() follows a
// slash-separated path of child names and gives null where a step is missing, and namesIn() lists
// direct children in their order. Animations run on the virtual clock through frames() and
// run.advance(), so positions in the middle of a tween can be checked exactly. RoomCallerTest
// reuses the fixture for the touch caller and its preview.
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

std::vector<std::string> namesIn(const DisplayObjectPtr& o) {
    std::vector<std::string> out;
    if (auto* c = dynamic_cast<Container*>(o.get()))
        for (const auto& k : c->children()) out.push_back(k->name());
    return out;
}

class RoomPanelsTest : public ProfileFixture {
protected:
    // The two animation layers are shown here because coins and winner captions are put into them
    // and not into the panels. The mobile setting makes winner entries stand at once, and a test
    // that wants the animation switches it off before it makes the panel. Ids 201 to 212 become
    // "Player 1" to "Player 12", and uid 100 is the own player.
    void SetUp() override {
        ProfileFixture::SetUp();
        CoreWiring::engines();
        GameFacade::initialize();
        auto lib = testsupport::registerDemoLibrary("GamePanels");
        ASSERT_TRUE(lib->ok()) << lib->error();
        libraries.push_back(lib);
        AnimationsPrimary::getInstance()->show();
        AnimationsPopups::getInstance()->show();
        PopupManager::addPopup<Patterns>();
        Settings::MOBILE = true;
        model()->currentHallData = nullptr;
        Framework::user().set("uid", 100);
        for (int i = 1; i <= 12; ++i)
            player(std::to_string(200 + i) + "|fb", 1)->set("firstName", "Player " + std::to_string(i));
    }

    static GameModel* model() { return GameFacade::model(); }
    // Replaces the whole winners record, so places left out are gone. Place 4 becomes the key "4"
    // with user "204|fb". No panel is told: the test calls show() or update() itself.
    static void winnersAt(std::initializer_list<int> places) {
        Value w = Value::object();
        for (int p : places)
            w.set(std::to_string(p), Value::object({{"user", std::to_string(200 + p) + "|fb"}, {"place", p}}));
        model()->winners = w;
    }
    // Clears the list first, so an own player has to be added after this call. A count of 2 gives
    // "201|fb$rio" and "202|fb$rio"; the panels name their entries by the part before the "$".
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
    std::shared_ptr<WinnersPanel> winnersPanel() {
        auto p = made<WinnersPanel>();
        p->show();
        settle();
        return p;
    }
    // Moves the pointer without pressing, which is enough for roll-over effects such as a lit
    // button or a touched coin.
    void pointAt(const DisplayObjectPtr& o) {
        ASSERT_TRUE(o);
        const rt::Rect b = o->getBounds(list.get());
        engine->input().mouseMove(b.x + b.width / 2, b.y + b.height / 2);
    }
    static DisplayObjectPtr look(const UIContainer& d) { return d.MC.list; }
    static std::string bingosText(const CounterPanel& p) {
        return textOf(in(p.counterPanelMC, "bingosLeft/bingosLeft"));
    }
    // The coins live in this layer and not in the counter panel, so they can outlast the panel's
    // hide().
    static std::shared_ptr<Container> coinLayer() { return AnimationsPrimary::container; }
};

// ---- the counter strip

TEST_F(RoomPanelsTest, TheProductMakesNoneOfThePanels) {
    EXPECT_FALSE(CounterPanel::getInstance());
    EXPECT_FALSE(WinnersPanel::getInstance());
    EXPECT_FALSE(GamePanelsCaller::getInstance());
    EXPECT_FALSE(GamePanelsCallerTouch169::getInstance());
    // Looked at after the four calls above, so it also shows that asking for an instance left none
    // behind.
    for (const char* name : {CounterPanel::QUALIFIED_NAME, WinnersPanel::QUALIFIED_NAME,
                             GamePanelsCaller::QUALIFIED_NAME, GamePanelsCallerTouch169::QUALIFIED_NAME})
        EXPECT_FALSE(UIContainer::instances().count(name)) << name;
}

// The third row, without players, follows a row that filled both texts, so it proves that the old
// numbers are wiped and not just left unwritten.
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

// Before each of the 61 frames the text is read and kept if it differs from the last one kept, so
// the list holds the steps 10, 9, 8, 7 without repeats. The 70 frames elsewhere outlast the
// one-second count, and after the zero they give a tween still running the time to overwrite the
// empty text.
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

// Frame 1 is the plain button and frame 3 the lit one. A tap leaves the pointer over the button,
// so it is still lit afterwards.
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
    // `button` keeps the old object alive, so the new one cannot have the same address by chance.
    EXPECT_NE(holder->getChildAt(0), button);
}

// Animations are named "animCoins" and a running number from 0, so the three rows make animCoins0
// to animCoins2 and leave the counter at 3. Zero cards count like one, with scale 0.75.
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

// The times add up from the start: coin1 is touched at 200 ms and gone by 1250. The others start
// at 1000, so coin2 has risen at 1250 but is still there, and by 2050 its one-second flight is
// over. At 3050 the whole animation has been taken away. A second flight of coin1 at 1000 ms would
// show in its parent still being set.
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

// The one pending timer is the automatic flight due at 1000 ms, and the hide at 500 cancels it, so
// coin2 has not moved at 2000. The removal after 3000 ms is not among the panel's timers, which is
// why it still takes place.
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

// The timer is set although the panel was not shown yet. The show in between must not lose track
// of it, or the hide could not cancel it and coin2 would rise after 1000 ms.
TEST_F(RoomPanelsTest, CoinsStartedWhileHiddenAreStillStoppedByTheNextHide) {
    auto p = made<CounterPanel>();
    p->showAnimationCoins("bingo", rt::Point(300, 200));
    auto coin2 = in(coinLayer()->getChildByName("animCoins0"), "coin2");
    const double y2 = coin2->y();
    p->show();
    p->hide();
    run.advance(1500);
    EXPECT_DOUBLE_EQ(coin2->y(), y2);
}

TEST_F(RoomPanelsTest, WithoutAnimationTheCoinsStandAtTheirEndAtOnce) {
    // A static setting that outlives the panel, so the test puts it back at its end.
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
    // Lets the bingos count and the pop of the clip finish, so the picture does not catch them
    // halfway.
    frames(70);
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "counter_panel"));
}

// ---- the winners panel

TEST_F(RoomPanelsTest, PlayersStandInRoomOrderUnderTheirTitleAndTheOwnUidIsTheOwnPlayer) {
    players(3);
    model()->userList.push_back("100$rio");  // the own player by uid
    auto p = winnersPanel();
    EXPECT_EQ(textOf(in(look(*p), "winnersPanelMC/playerTitle")), "Players");
    EXPECT_FALSE(p->superWinners->visible());
    EXPECT_DOUBLE_EQ(p->userContainerHeight, 36);
    EXPECT_EQ(namesIn(p->winners), (std::vector<std::string>{"201|fb", "202|fb", "203|fb", OWN}));
    for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(p->winners->getChildAt(i)->y(), 35.0 * i) << i;
    EXPECT_EQ(textOf(in(p->winners->getChildAt(0), "nameHolder")), "Player 1");
    EXPECT_EQ(textOf(in(p->winners->getChildAt(3), "nameHolder")), "Robin");
    // One more player joins; the others keep their entries.
    auto first = p->winners->getChildAt(0);
    // This list no longer holds the own player, yet 5 entries remain: the update adds 204|fb and
    // takes nobody away.
    players(4);
    p->update();
    EXPECT_EQ(p->winners->numChildren(), 5);
    EXPECT_EQ(p->winners->getChildAt(0), first);
}

// Entries of winners are named by id and place. Places 1 to 3 go to the top block, and place 4
// starts the scrolling list at 0. The list itself moves down to 105, which is three entries of 35.
TEST_F(RoomPanelsTest, TheFirstWinnerClearsThePlayersAndTakesTheTopBlock) {
    players(5);
    auto p = winnersPanel();
    ASSERT_EQ(p->winners->numChildren(), 5);
    winnersAt({1, 2, 3, 4});
    p->update();
    EXPECT_EQ(textOf(in(look(*p), "winnersPanelMC/playerTitle")), "Winners");
    EXPECT_TRUE(p->superWinners->visible());
    EXPECT_EQ(namesIn(p->superWinners), (std::vector<std::string>{"201|fb_1", "202|fb_2", "203|fb_3"}));
    for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(p->superWinners->getChildAt(i)->y(), 35.0 * i);
    EXPECT_EQ(namesIn(p->winners), (std::vector<std::string>{"204|fb_4"}));
    EXPECT_DOUBLE_EQ(p->winners->getChildAt(0)->y(), 0);
    EXPECT_DOUBLE_EQ(p->listWithScrolling->y(), 105) << "the list starts below the three places";
    EXPECT_EQ(textOf(in(p->superWinners->getChildAt(0), "place")), "1");
    EXPECT_EQ(textOf(in(p->winners->getChildAt(0), "place")), "4");
}

// The saved pointers show that the entries are the same objects after the second show and were not
// built again. Their block must also hang in the mask of the panel's present scroll list, or it
// would not scroll with it.
TEST_F(RoomPanelsTest, WinnersKeepTheirEntriesOverAHideAndTheListStaysBelowTheTopBlock) {
    winnersAt({1, 2, 3, 4});
    auto p = winnersPanel();
    auto first = p->superWinners->getChildAt(0), fourth = p->winners->getChildAt(0);
    p->hide();
    p->show();
    settle();
    EXPECT_EQ(p->superWinners->getChildAt(0), first);
    EXPECT_EQ(p->winners->getChildAt(0), fourth);
    EXPECT_TRUE(p->superWinners->visible());
    EXPECT_DOUBLE_EQ(p->listWithScrolling->y(), 105) << "not over the three places";
    EXPECT_EQ(p->winners->parent(), p->listWithScrolling->mainMask.get());
}

// The keys "x", "0", "-2" and "1.5" give no entry. The key "1" is a valid place, so it is kept
// though its value is a plain text: the user is empty and the name becomes "_1".
TEST_F(RoomPanelsTest, PlacesThatAreNoWholeNumbersAreLeftOut) {
    Value w = Value::object();
    for (const char* key : {"x", "0", "-2", "1.5", "2"}) w.set(key, Value::object({{"user", "202|fb"}}));
    w.set("1", "not a record");
    model()->winners = w;
    auto p = winnersPanel();
    EXPECT_EQ(namesIn(p->superWinners), (std::vector<std::string>{"_1", "202|fb_2"})) << "a record without a user";
    EXPECT_EQ(p->winners->numChildren(), 0);
}

// Of 11 winners three go to the top block and 8 to the list. A repeated update changes neither the
// count nor the position, while a twelfth winner makes 9 and moves the list to its end. Scrolling
// down lowers y, hence the last check.
TEST_F(RoomPanelsTest, TheSameWinnersAddNothingAndANewPlaceScrollsTheListToItsEnd) {
    winnersAt({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    auto p = winnersPanel();
    ASSERT_EQ(p->winners->numChildren(), 8);
    // From here on `list` is the panel's scrolling list and hides the fixture's member of the same
    // name.
    auto list = p->listWithScrolling;
    frames(60);
    const double before = list->itemsContainer->y();
    p->update();
    frames(60);
    EXPECT_EQ(p->winners->numChildren(), 8);
    EXPECT_DOUBLE_EQ(list->itemsContainer->y(), before);
    winnersAt({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    p->update();
    EXPECT_EQ(p->winners->numChildren(), 9);
    frames(60);
    EXPECT_DOUBLE_EQ(list->itemsContainer->y(), list->getMaxPosition());
    EXPECT_LT(list->itemsContainer->y(), before);
}

// Both captions exist at once, while the entries take turns of half a second, 30 frames. After 40
// frames the first is done and the second is about a third in, so its alpha lies between 0 and 1.
// After 70 it is done too and stands at 35.
TEST_F(RoomPanelsTest, OffMobileEntriesAppearOneAfterAnotherAndEachWinnerIsAnnounced) {
    Settings::MOBILE = false;
    auto p = winnersPanel();
    winnersAt({1, 2});
    p->update();
    auto layer = AnimationsPopups::container;
    auto caption = layer->getChildByName("textfield1");
    ASSERT_TRUE(caption);
    EXPECT_EQ(textOf(in(caption, "txt")), "1st place!");
    ASSERT_TRUE(layer->getChildByName("textfield2"));
    auto second = p->superWinners->getChildAt(1);
    EXPECT_DOUBLE_EQ(second->alpha(), 0) << "waits for the first";
    frames(40);  // past the first entry's half second
    EXPECT_DOUBLE_EQ(p->superWinners->getChildAt(0)->alpha(), 1);
    EXPECT_GT(second->alpha(), 0);
    EXPECT_LT(second->alpha(), 1);
    frames(30);
    EXPECT_DOUBLE_EQ(second->y(), 35);
    EXPECT_DOUBLE_EQ(second->alpha(), 1);
    frames(60 * 4);
    EXPECT_FALSE(layer->getChildByName("textfield1"));
    EXPECT_FALSE(layer->getChildByName("textfield2")) << "the captions follow one another, then go";
    // Place 5 is announced with a general text, unlike the first place above.
    winnersAt({1, 2, 3, 4, 5});
    p->update();
    EXPECT_EQ(textOf(in(layer->getChildByName("textfield5"), "txt")), "BINGO!");
}

// No frame is run after the update, so the entries must have their final alpha and place from the
// start: the third stands at 2 times 35.
TEST_F(RoomPanelsTest, OnAMobileBuildNothingAnimates) {
    auto p = winnersPanel();
    winnersAt({1, 2, 3, 4});
    p->update();
    EXPECT_EQ(AnimationsPopups::container->numChildren(), 0);
    for (const auto& e : p->superWinners->children()) EXPECT_DOUBLE_EQ(e->alpha(), 1);
    EXPECT_DOUBLE_EQ(p->superWinners->getChildAt(2)->y(), 70);
}

// clearAll() empties the panel but not the model, so the winners are set to null before the
// update; with them still there it would show winners again. The list then returns from 105 to 0.
TEST_F(RoomPanelsTest, ClearAllEmptiesBothBlocksAndPlayersBringTheListBackToTheTop) {
    winnersAt({1, 2, 3, 4});
    auto p = winnersPanel();
    p->clearAll();
    EXPECT_EQ(p->winners->numChildren(), 0);
    EXPECT_EQ(p->superWinners->numChildren(), 0);
    EXPECT_FALSE(p->superWinners->visible());
    model()->winners = Value::null();
    players(2);
    p->update();
    EXPECT_DOUBLE_EQ(p->listWithScrolling->y(), 0);
    EXPECT_EQ(p->winners->numChildren(), 2);
}

TEST_F(RoomPanelsTest, TheWinnersPanelAsDrawn) {
    winnersAt({1, 2, 3, 4, 5});
    auto p = winnersPanel();
    settle();
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "winners_panel"));
}

// ---- the wide touch caller and the winners preview

class RoomCallerTest : public RoomPanelsTest {
protected:
    std::shared_ptr<GamePanelsCallerTouch169> caller() {
        auto c = made<GamePanelsCallerTouch169>();
        c->show();
        settle();
        return c;
    }
    // Tests in this class call caller() before they use the preview, as the caller's show brings
    // it up.
    static std::shared_ptr<WinnersPanelSmall> preview() { return WinnersPanelSmall::getInstance(); }
    static std::vector<std::pair<std::string, double>> entries() {
        std::vector<std::pair<std::string, double>> out;
        for (const auto& e : preview()->winners->children()) out.emplace_back(e->name(), e->y());
        return out;
    }
};

TEST_F(RoomCallerTest, TheButtonsStandAtTheRightEdge) {
    auto c = caller();
    EXPECT_EQ(c->buttonsX, 790) << "854 - 60 - 4";
    for (const auto& name : GamePanelsCallerTouch169::BUTTONS) EXPECT_DOUBLE_EQ(in(look(*c), name)->x(), 790) << name;
}

// Entries stand 78 apart and there is room for four. When places 5 and 6 come in, the fourth spot
// goes to the latest, place_6 at 234, and place_4 leaves. The first entry stays the same object.
TEST_F(RoomCallerTest, ThePreviewShowsTheTopThreeAndTheLastPlace) {
    winnersAt({1, 2, 3, 4});
    auto c = caller();
    EXPECT_EQ(preview()->state, "WINNERS");
    EXPECT_EQ(entries(), (std::vector<std::pair<std::string, double>>{
                             {"place_1", 0}, {"place_2", 78}, {"place_3", 156}, {"place_4", 234}}));
    auto first = preview()->winners->getChildByName("place_1");
    winnersAt({1, 2, 3, 4, 5, 6});
    preview()->update();
    EXPECT_EQ(entries(), (std::vector<std::pair<std::string, double>>{
                             {"place_1", 0}, {"place_2", 78}, {"place_3", 156}, {"place_6", 234}}));
    EXPECT_EQ(preview()->winners->getChildByName("place_1"), first) << "reused by name";
    auto* crown = dynamic_cast<rt::vector::MovieClip*>(in(first, "crown").get());
    ASSERT_TRUE(crown);
    EXPECT_EQ(crown->currentFrame(), 1);
    EXPECT_EQ(textOf(in(preview()->winners->getChildByName("place_6"), "place")), "6");
    EXPECT_FALSE(in(preview()->winners->getChildByName("place_6"), "dummy")->visible());
}

// Players are named by their index from 0, so the last four of seven are user_3 to user_6. With
// neither winners nor players, four dummies fill the places. A single winner then replaces them
// all and is not padded with dummies.
TEST_F(RoomCallerTest, ThePreviewShowsTheLastFourPlayersOrFourEmptyPlaces) {
    players(7);
    auto c = caller();
    EXPECT_EQ(preview()->state, "USERS");
    EXPECT_EQ(entries(), (std::vector<std::pair<std::string, double>>{
                             {"user_3", 0}, {"user_4", 78}, {"user_5", 156}, {"user_6", 234}}));
    EXPECT_FALSE(in(preview()->winners->getChildAt(0), "place")->visible());
    model()->userList.clear();
    // Repeated so that an update which adds dummies without removing the old ones would show more
    // than four.
    for (int i = 0; i < 3; ++i) preview()->update();
    EXPECT_EQ(preview()->state, "DUMMY");
    ASSERT_EQ(preview()->winners->numChildren(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(preview()->winners->getChildAt(i)->y(), 78.0 * i);
        EXPECT_TRUE(in(preview()->winners->getChildAt(i), "dummy")->visible());
    }
    // The full panel's update refreshes the preview too.
    winnersAt({1});
    winnersPanel()->update();
    EXPECT_EQ(preview()->state, "WINNERS");
    EXPECT_EQ(entries(), (std::vector<std::pair<std::string, double>>{{"place_1", 0}}));
}

// The panel is made first, because the product's getInstance() gives none for the button to slide
// in. The button can only open: a second tap keeps both the panel and its display list.
TEST_F(RoomCallerTest, TheWinnersButtonSlidesThePanelInOnceAndCloseSlidesItOut) {
    auto panel = made<WinnersPanel>();
    auto c = caller();
    tap(in(look(*c), "winnersPanelPreview"));
    // tap() settles a second: the slide is over.
    ASSERT_TRUE(panel->isVisible());
    EXPECT_DOUBLE_EQ(look(*panel)->x(), 0) << "back at its own place";
    EXPECT_TRUE(panel->interactionTurnedOn());
    panel->hide();
    engine->input().mouseMove(0, 0);
    // Slid in again, watched frame by frame.
    auto b = in(look(*c), "winnersPanelPreview")->getBounds(list.get());
    // Raw input in place of tap(), whose settling would let the slide end before its start at 854
    // could be seen.
    engine->input().mouseMove(b.x + 5, b.y + 5);
    engine->input().mouseDown(b.x + 5, b.y + 5);
    engine->input().mouseUp(b.x + 5, b.y + 5);
    ASSERT_TRUE(panel->isVisible());
    EXPECT_DOUBLE_EQ(look(*panel)->x(), 854) << "starts at the right edge";
    EXPECT_FALSE(panel->interactionTurnedOn()) << "deaf while it slides";
    frames(9);
    EXPECT_GT(look(*panel)->x(), 0);
    EXPECT_LT(look(*panel)->x(), 854);
    frames(20);
    EXPECT_DOUBLE_EQ(look(*panel)->x(), 0);
    EXPECT_TRUE(panel->interactionTurnedOn());
    auto shown = look(*panel);
    tap(in(look(*c), "winnersPanelPreview"));
    EXPECT_TRUE(panel->isVisible()) << "a second tap does not close it";
    EXPECT_EQ(look(*panel), shown) << "nor builds it again";

    c->buttonClosePanelsClick();
    EXPECT_TRUE(panel->isVisible()) << "slides out first";
    frames(30);
    EXPECT_FALSE(panel->isVisible());
    c->buttonClosePanelsClick();
    EXPECT_FALSE(panel->isVisible()) << "a hidden panel stays as it is";
}

// `before` holds the old container, so the new one cannot share its address. The rebuilt preview
// must also hang in the caller's current button, not in the one of the first show.
TEST_F(RoomCallerTest, HidingTheCallerHidesThePreviewFirstAndAShowBuildsItAgain) {
    players(2);
    auto c = caller();
    ASSERT_TRUE(preview()->isVisible());
    auto before = preview()->winners;
    c->hide();
    EXPECT_FALSE(preview()->isVisible());
    EXPECT_FALSE(c->isVisible());
    c->show();
    settle();
    EXPECT_TRUE(preview()->isVisible());
    EXPECT_NE(preview()->winners, before);
    EXPECT_EQ(preview()->winners->parent(), in(look(*c), "winnersPanelPreview").get());
}

TEST_F(RoomCallerTest, TheCallerWithItsPreviewAsDrawn) {
    winnersAt({1, 2, 3, 4, 5, 6});
    caller();
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "panels_caller"));
}

}  // namespace
