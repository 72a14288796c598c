// The daily wheel over the lobby with the demo content's art, against the
// test server's "spinWheel" on the virtual clock: the start, the spin's
// timing, the stop, the pointer, the day track, the claim and the collect.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "Dialogs/WheelOfFortuneDialogSB.h"
#include "FontAssets.h"
#include "FrameworkGpu.h"
#include "GameFacade.h"
#include "engine/classes/Locale.h"
#include "engine/display/scene/Scene.h"
#include "engine/display/scene/SceneGpu.h"
#include "model/game/slots/GameModel.h"
#include "model/generated/BuiltinGameData.h"
#include "network/WheelDailyBonus.h"
#include "rt/library/ArtworkLibrary.h"
#include "rt/library/ClassRegistry.h"
#include "rt/scene/Image.h"
#include "rt/scene/Quad.h"
#include "rt/scene/Sprite.h"
#include "rt/text/TextField.h"
#include "support/DemoAtlas.h"
#include "support/DemoLibrary.h"
#include "support/GameDataFixtures.h"
#include "support/PromoFixture.h"
#include "support/ReferenceImage.h"
#include "support/SourceTree.h"
#include "testserver/SpinResultServer.h"
#include "testserver/WheelServer.h"
#include "view/gui/lobby/LobbyLinks.h"
#include "view/gui/lobby/eventcenter/EventCenterBannersContainer.h"
#include "view/gui/lobby/eventcenter/EventCenterManager.h"
#include "view/popups/system/Message.h"
#include "wiring/CoreWiring.h"
#include "wiring/PromotionsWiring.h"

namespace {

using Wheel = WheelOfFortuneDialogSB;
// One revolution in radians, the unit of the reel's angle; the wheel divides it into sixteen
// sectors.
constexpr double kTurn = 2 * 3.14159265358979323846;

class WheelDialogTest : public PromoFixture {
protected:
    void SetUp() override {
        PromoFixture::SetUp();
        Settings::setSetting("PNAME", "tandrimo");
        FontAssets::init();
        Settings::GAME_TOKENS = BuiltinGameData::gameTokens();
        Locale::init();
        // The message box's artwork.
        auto lib = testsupport::registerDemoLibrary("Messages");
        ASSERT_TRUE(lib->ok()) << lib->error();
        messages = lib;
        Framework::applicationIsReady = true;
        ASSERT_TRUE(addDemoAtlas(*FrameworkGpu::assetManager, "Wheel/WheelOfFortuneDialogSB")) << "no demo content";
        gamedatafx::useGameData(gamedatafx::serverGameData());
        // VIP status 2 gives the 10 % extra of the claim test. A bonus count of 2 means two days
        // are done and the third is current, so it has to agree with the server's day 3 below.
        Framework::user().set("vipStatus", 2);
        Framework::user().set("dailyBonusCount", 2);
        CoreWiring::engines();
        GameFacade::initialize();
        // The wheel's server is built on the player's server, so this one comes first.
        player = std::make_unique<testserver::SpinResultServer>(*api);
        wheelServer = std::make_unique<testserver::WheelServer>(*api, *player);
        wheelServer->setNow(NOW);
        wheelServer->setDay(3);
        PromoManager::random().seed(1);
        // The dialog draws its starting sector from this named generator; a fixed seed gives the
        // same opening position in every run, which the reference images need.
        rt::Random::named("WheelOfFortuneDialogSB").seed(5);
        PopupManager::addPopup<Wheel>();
        // The lobby behind, on the GPU tree under the dialog (the vector list draws above it).
        Scene::hideChild("lobby");
        auto back = SceneElementGpu::create("lobbyGpu", "PRIMARY", 0);
        back->addChild(rt::make<rt::Quad>(854, 640, 0x1f6f8b));
        SceneGpu::showChild("lobbyGpu");
        engine->start();
    }
    std::shared_ptr<Wheel> wheel() { return UIContainerSB::getInstance<Wheel>(); }
    // Goes through the popup manager as the game does, then lets the opening finish before a test
    // touches anything.
    void open() {
        PopupManager::showPopup(Wheel::QUALIFIED_NAME);
        settle();
        ASSERT_TRUE(wheel()->isShow);
    }
    // Taps the middle of the element: bounds from x 100 with width 40 are touched at 120. The same
    // touch id begins and ends at one point. A failed ASSERT leaves this helper but not the
    // calling test.
    void touch(const rt::DisplayObjectPtr& e) {
        ASSERT_TRUE(e);
        rt::Rect r = e->getBounds(nullptr);
        engine->touches().begin(1, r.x + r.width / 2, r.y + r.height / 2);
        engine->touches().end(1, r.x + r.width / 2, r.y + r.height / 2);
    }
    // Touches "spin" and waits for the answer without moving the clock.
    void spinAndAnswer() {
        touch(wheel()->getDialogElement("spin"));
        ASSERT_TRUE(wheel()->spinning());
        ASSERT_TRUE(waitFor([&] { return !answerPending(); }));
        // Moves the mark past this answer, so that a second spin in the same test waits for its
        // own.
        spinsBefore_ = api->calls("game", "spinWheel").size();
    }
    // Both conditions are needed. Right after the touch no request may be under way yet, so the
    // server's count has to grow first; and once the server has counted the call, the client may
    // still be reading the answer.
    bool answerPending() const {
        return api->calls("game", "spinWheel").size() <= spinsBefore_ || rt::HttpClient::current().pending() > 0;
    }
    void ms(double t) { run.advance(t); }
    // A missing element counts as not visible, so an expectation of false holds for a wrong path
    // as well.
    bool visible(const std::string& path) {
        auto e = wheel()->getDialogElement(path);
        return e && e->visible();
    }
    // A path that leads to no text field gives a marker that cannot be mistaken for an empty text.
    std::string text(const std::string& path) {
        auto tf = std::dynamic_pointer_cast<rt::TextField>(wheel()->getDialogElement(path));
        return tf ? tf->text() : "<none>";
    }
    // fmod keeps the sign of its first argument, so a turn is added and the remainder taken again:
    // minus half a sector becomes 15.5 sectors, and the result lies within one turn.
    static double within(double a) { return std::fmod(std::fmod(a, kTurn) + kTurn, kTurn); }

    std::shared_ptr<rt::library::ArtworkLibrary> messages;
    // Declared before the wheel's server, since members are destroyed in reverse order and that
    // one is built on this.
    std::unique_ptr<testserver::SpinResultServer> player;
    std::unique_ptr<testserver::WheelServer> wheelServer;
    size_t spinsBefore_ = 0;
};

TEST_F(WheelDialogTest, BeforeASpin) {
    open();
    for (int s = 1; s <= 16; ++s) EXPECT_EQ(text("reel|pos" + std::to_string(s) + "|tf"), std::to_string(250 * s));
    EXPECT_FALSE(visible("claimMenu"));
    EXPECT_FALSE(visible("shadow"));
    EXPECT_EQ(text("dayRewardMenu|day1|value"), "SPIN");
    EXPECT_EQ(text("dayRewardMenu|day3|value"), "1.5x");
    EXPECT_EQ(text("dayRewardMenu|day5|value"), "2x");
    EXPECT_EQ(text("dayRewardMenu|day2|day"), "DAY 2");
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "daily_wheel"));
}

TEST_F(WheelDialogTest, TheDayTrackForCountsZeroAndFour) {
    // The two ends of the track: with 0 the first day is current and the other four are next, with
    // 4 the first four are old and the fifth is current. A day shows exactly one of its three
    // states.
    for (int count : {0, 4}) {
        Framework::user().set("dailyBonusCount", count);
        open();
        for (int i = 1; i <= 5; ++i) {
            const std::string day = "dayRewardMenu|day" + std::to_string(i);
            EXPECT_EQ(visible(day + "|old"), count > i - 1) << count << " day " << i;
            EXPECT_EQ(visible(day + "|current"), count == i - 1) << count << " day " << i;
            EXPECT_EQ(visible(day + "|next"), count < i - 1) << count << " day " << i;
        }
        wheel()->hide();
        settle();
    }
}

TEST_F(WheelDialogTest, AnAnswerDuringTheWindUpStopsNoEarlierThanTwoSecondsAfterTheTouch) {
    open();
    wheelServer->setNextSlot(5);
    const double start = wheel()->reelAngle();
    spinAndAnswer();
    ASSERT_TRUE(wheel()->spinResult().isObject());
    EXPECT_EQ(wheel()->spinResult()["slotNum"].toNumber(), 5);
    ms(1000);
    EXPECT_NEAR(wheel()->reelAngle(), start + Wheel::sectorAngle, 1e-9) << "the wind-up: one sector in 1 s";
    ms(1000);
    EXPECT_NEAR(wheel()->reelAngle(), start + Wheel::sectorAngle + kTurn, 1e-9) << "one revolution in 1 s";
    const int c = Wheel::sectorAt(wheel()->reelAngle());
    const int k = Wheel::stopDistance(c, 5);
    // From the two-second mark the stop takes (k + 10) / 16 s plus 2 s. With k = 2 that is 2750
    // ms, so the menu is looked for at 2730 and again at 2770.
    ms(1000.0 * (k + 10) / 16 + 2000 - 20);  // a frame before the end
    EXPECT_FALSE(visible("claimMenu"));
    ms(40);
    EXPECT_TRUE(visible("claimMenu"));
    // The reel's angle keeps growing over the revolutions, so it is brought into one turn before
    // it is compared with the middle of sector 5.
    EXPECT_NEAR(within(wheel()->reelAngle()), 5.5 * Wheel::sectorAngle, 1e-9) << "mid-sector";
    EXPECT_EQ(Wheel::sectorAt(wheel()->reelAngle()), 5);
}

TEST_F(WheelDialogTest, TheStopTravelsFromTheCurrentToTheWinningSector) {
    struct {
        // The distance counts forward and wraps at sixteen, so 10 to 2 is 8. It runs from 1 to 16:
        // an equal sector means a whole revolution, not a stop on the spot.
        int current, target, distance;
    } cases[] = {{3, 5, 2}, {5, 5, 16}, {15, 0, 1}, {0, 15, 15}, {10, 2, 8}, {0, 0, 16}};
    for (const auto& c : cases)
        EXPECT_EQ(Wheel::stopDistance(c.current, c.target), c.distance) << c.current << " -> " << c.target;
    EXPECT_EQ(Wheel::sectorAt(0.5 * Wheel::sectorAngle), 0);
    EXPECT_EQ(Wheel::sectorAt(15.5 * Wheel::sectorAngle), 15);
    // Angles outside one turn are valid input: a negative one counts back from the last sector,
    // and whole revolutions drop out.
    EXPECT_EQ(Wheel::sectorAt(-0.5 * Wheel::sectorAngle), 15);
    EXPECT_EQ(Wheel::sectorAt(kTurn * 3 + 4.5 * Wheel::sectorAngle), 4);
}

TEST_F(WheelDialogTest, ThePointerTiltsAndTicksOncePerBoundary) {
    open();
    EXPECT_DOUBLE_EQ(wheel()->cursorRotation(), 0) << "mid-sector: upright";
    spinAndAnswer();
    ms(1000);  // the wind-up
    const int before = wheel()->ticks();
    // The tilt is a negative angle, so the strongest lean is the smallest value seen, and
    // cursorTilt is the lower limit.
    double least = 0;
    for (int f = 0; f < 60; ++f) {
        frames(1);
        least = std::min(least, wheel()->cursorRotation());
        EXPECT_GE(wheel()->cursorRotation(), Wheel::cursorTilt - 1e-9);
    }
    EXPECT_LT(least, Wheel::cursorTilt * 0.5) << "near a boundary the pointer leans";
    // The count begins in the middle of a sector, which leaves half a sector of slack at either
    // end: any travel between 15.5 and 16.5 sectors crosses sixteen boundaries.
    EXPECT_EQ(wheel()->ticks() - before, 16) << "one revolution, sixteen boundaries";
}

TEST_F(WheelDialogTest, TheClaimAndTheCollect) {
    Settings::OFFLINE_BEHAVIOR = false;
    open();
    wheelServer->setNextSlot(8);
    spinAndAnswer();
    // Long enough for any starting sector: the longest stop distance is 16, which ends 2000 + 1625
    // + 2000 = 5625 ms after the touch.
    ms(8000);
    ASSERT_TRUE(visible("claimMenu"));
    // Sector 8 pays 2000; day 3 is 150 % and VIP status 2 gives 10 %.
    EXPECT_EQ(text("claimMenu|rewTf"), "2000");
    // The daily line shows the extra alone: 150 % of 2000 is 3000, less the 2000 already shown.
    // The VIP extra is 10 % of the base 2000, not of 3000, and the three add up to 3200.
    EXPECT_EQ(text("claimMenu|dailyTf"), "1000");
    EXPECT_EQ(text("claimMenu|vipTf"), "200");
    EXPECT_EQ(text("claimMenu|totalTf"), "3200");
    EXPECT_EQ(text("claimMenu|btnTf"), "Claim");
    EXPECT_TRUE(visible("shadow"));
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "daily_wheel_claim"));
    touch(wheel()->getDialogElement("spin"));
    EXPECT_EQ(wheelServer->spins(), 1) << "touches during a spin are ignored";
    // A known balance just before the collect makes the result exact: 100 + 3200 = 3300.
    GameFacade::model()->setCredits(100);
    touch(wheel()->getDialogElement("claimMenu|collectBtn"));
    // The dialog closes and the credits change on the touch itself; the server's answer is awaited
    // afterwards.
    EXPECT_FALSE(wheel()->isShow);
    EXPECT_EQ(GameFacade::model()->credits(), 3300);
    ASSERT_TRUE(answered("promoForUserCompleted", 1));
    EXPECT_EQ(api->calls("game", "promoForUserCompleted")[0].param("promoCode"), "wheel_daily_bonus");
    // Shown again in the same run: the winning sector under the pointer.
    open();
    // After a paid spin the reel opens on its last result, where a refused spin leads to a fresh
    // draw.
    EXPECT_EQ(Wheel::sectorAt(wheel()->reelAngle()), 8);
    EXPECT_FALSE(wheel()->spinning());
}

// The lobby's banners would stand above the wheel: their view goes while it is open.
TEST_F(WheelDialogTest, TheEventCentersBannersHideWhileTheWheelIsOpen) {
    PromotionsWiring::eventCenter();
    auto view = LobbyLinks::get().createEventCenterView();
    SceneFixture::list->addChild(view);
    LobbyLinks::get().registerEventCenterView(view);
    ASSERT_TRUE(view->visible());
    open();
    EXPECT_FALSE(view->visible());
    wheel()->hide();
    frames(2);
    EXPECT_TRUE(view->visible());
    // Hidden before the wheel came, it stays hidden after.
    EventCenterBannersContainer::getInstance().hide();
    open();
    wheel()->hide();
    frames(2);
    EXPECT_FALSE(view->visible());
}

TEST_F(WheelDialogTest, AFailedSpinClosesAfterTheRevolutionUnderWay) {
    open();
    wheelServer->refuse();
    spinAndAnswer();
    EXPECT_TRUE(wheel()->spinResult().isNil());
    // The wind-up and the revolution take 1 s each, so the dialog is still open at 1900 ms and may
    // close from 2000 ms on.
    ms(1900);
    EXPECT_TRUE(wheel()->isShow);
    ms(100);
    settle();
    EXPECT_FALSE(wheel()->isShow);
    // Without a result there is nothing to collect, so the completion is not reported.
    EXPECT_EQ(api->calls("game", "promoForUserCompleted").size(), 0u);
}

TEST_F(WheelDialogTest, AfterAFailedSpinItOpensOnADrawnSector) {
    open();
    wheelServer->refuse();
    spinAndAnswer();
    ms(2000);
    settle();
    ASSERT_FALSE(wheel()->isShow);
    // Nothing of the failed answer is kept: each opening draws its start afresh.
    std::vector<int> starts;
    for (uint64_t seed : {3u, 11u, 29u}) {
        rt::Random reference(seed);
        // Repeats the dialog's own draw from an equal seed: 0.4 would give 6.4, cut to sector 6,
        // and the reel then stands at 6.5 sectors, in the middle of it.
        const int p = static_cast<int>(reference.uniform() * 16);
        // Seeded again just before the opening, so that the starting sector is the generator's
        // first draw, as in the reference.
        rt::Random::named("WheelOfFortuneDialogSB").seed(seed);
        open();
        EXPECT_NEAR(within(wheel()->reelAngle()), within((p + 0.5) * Wheel::sectorAngle), 1e-9) << seed;
        EXPECT_FALSE(wheel()->spinning());
        starts.push_back(p);
        wheel()->hide();
        settle();
    }
    // Two equal sectors are accepted. Three would leave it open whether the reel was drawn anew or
    // simply stayed where it was.
    EXPECT_FALSE(starts[0] == starts[1] && starts[1] == starts[2]) << "the seeds draw different sectors";
}

TEST_F(WheelDialogTest, AMessageBoxStaysAndAPopupAskedMeanwhileWaitsForTheWheel) {
    Message::showMessage("Hello", "Title");
    settle();
    ASSERT_TRUE(Message::getInstance()->isVisible());
    open();
    EXPECT_TRUE(Message::getInstance()->isVisible());
    auto other = registered<PopupA>();
    // The request is kept while the wheel is open, and hiding the wheel is what lets this popup
    // appear. The message box, shown earlier, does not hold the wheel back in the same way.
    PopupManager::showPopup(PopupA::QUALIFIED_NAME);
    settle();
    EXPECT_FALSE(other->isVisible());
    EXPECT_TRUE(wheel()->isShow);
    wheel()->hide();
    settle();
    EXPECT_TRUE(other->isVisible());
}

// The backdrop routine stays uncalled: opening makes none; called, it lays
// the blurred vector stage just below the top child of the dialog's parent.
TEST_F(WheelDialogTest, TheBackdropIsMadeOnlyWhenCalledAndLiesBelowTheTopChild) {
    open();
    ASSERT_TRUE(wheel()->MC.gpu);
    rt::Sprite* holder = wheel()->MC.gpu->parent();
    ASSERT_TRUE(holder);
    EXPECT_FALSE(holder->getChildByName("wheelBackdrop")) << "nothing calls the routine";
    // The backdrop is a picture of the vector stage, so there has to be one before the routine is
    // called.
    ASSERT_TRUE(Scene::stage());
    auto quad = std::dynamic_pointer_cast<rt::Image>(wheel()->createBackdrop());
    ASSERT_TRUE(quad);
    EXPECT_EQ(quad->parent(), holder);
    // The top child has index count - 1, so the place just below it is count - 2, with the new
    // image already counted.
    EXPECT_EQ(holder->getChildIndex(quad.get()), holder->numChildren() - 2);
    ASSERT_TRUE(quad->texture());
    EXPECT_GT(quad->width(), 0);
    EXPECT_GT(quad->height(), 0);
    // The image was added to the dialog's parent, not to the dialog, so the test takes it out
    // itself.
    quad->removeFromParent();
}

}  // namespace
