// The lobby's event center on the virtual clock: the rotation of the
// promotions' banners, the cross-fade, the timed banners' countdown over
// each window of their promotion, and a tap on a banner.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FontAssets.h"
#include "engine/classes/Locale.h"
#include "model/generated/BuiltinGameData.h"
#include "rt/library/ClassRegistry.h"
#include "rt/vector/Sprite.h"
#include "rt/vector/TextField.h"
#include "support/PromoFixture.h"
#include "view/gui/lobby/LobbyLinks.h"
#include "view/gui/lobby/eventcenter/EventBannerTimedDisplayList.h"
#include "view/gui/lobby/eventcenter/EventCenterBannersContainer.h"
#include "view/gui/lobby/eventcenter/EventCenterManager.h"
#include "view/gui/lobby/eventcenter/EventCenterViewDisplayList.h"
#include "view/gui/lobby/eventcenter/FactoryEventBanner.h"
#include "wiring/PromotionsWiring.h"

using namespace promofx;
using rt::Value;

namespace {

// A banner's face of 300 x 120; a timed one carries "counters" with "h", "m", "s".
rt::vector::DisplayObjectPtr face(uint32_t rgb, bool counters) {
    // Each call builds a new sprite, and its drawn rectangle is what gives the banner bounds to
    // fade, measure and click on.
    auto s = std::make_shared<rt::vector::Sprite>();
    s->graphics().beginFill(rgb);
    s->graphics().drawRect(0, 0, 300, 120);
    s->graphics().endFill();
    if (counters) {
        auto c = std::make_shared<rt::vector::Sprite>();
        c->setName("counters");
        c->setVisible(false);
        for (const char* n : {"h", "m", "s"}) {
            auto tf = std::make_shared<rt::vector::TextField>(40, 30);
            tf->setName(n);
            tf->setText("--");
            c->addChild(tf);
        }
        s->addChild(c);
    }
    return s;
}

// Tests call startWith() to load the promotions, registerView() to give the banners a home, and
// then move the virtual clock with ms() or seconds(). The manager and the container are
// singletons, so a test that runs several cases in one body has to reset them itself.
class EventCenterTest : public PromoFixture {
protected:
    void SetUp() override {
        PromoFixture::SetUp();
        FontAssets::init();
        Settings::GAME_TOKENS = BuiltinGameData::gameTokens();
        Locale::init();
        Settings::OFFLINE_BEHAVIOR = true;  // shows are only stamped unless a test goes online
        engine->start();
        // The records name their banner "banner_A" while the symbol is registered as
        // "Promos_banner_A". A record whose symbol is not registered here takes the path tested by
        // AMissingSymbolGivesANearlyInvisibleClickArea.
        rt::library::ClassRegistry::add("Promos_banner_A", [] { return face(0xc0392b, false); });
        rt::library::ClassRegistry::add("Promos_banner_B", [] { return face(0x27ae60, false); });
        rt::library::ClassRegistry::add("Promos_banner_C", [] { return face(0x2980b9, false); });
        rt::library::ClassRegistry::add("Promos_banner_T", [] { return face(0x8e44ad, true); });
        PromotionsWiring::eventCenter();
    }

    // "remind", "get_email", "community" with plain banners A, B, C; "spotters" with no banner unless told.
    void startWith(std::initializer_list<Value> extra = {}) {
        Value l =
            list({record("remind", {{"event_banner", "banner_A"}}), record("get_email", {{"event_banner", "banner_B"}}),
                  record("community", {{"event_banner", "banner_C"}})});
        // Extra records are stored under their own code, so timed("spotters") becomes the fourth
        // promotion beside the three plain ones.
        for (const auto& r : extra) l.set(r["code"].toString(), r);
        start(l);
    }
    // A timed record; its window runs once openWindow has written the history.
    static Value timed(const std::string& code, int window = 200000, const std::string& banner = "banner_T") {
        return record(code, {{"event_banner", banner}, {"active_interval", window}, {"show_period", 48}});
    }
    // The history of a window with `left` seconds to run.
    void openWindow(const std::string& code, int left, int window = 200000) {
        // The entry goes into a copy of the present history, so the entries of other promotions
        // are kept.
        Value h = history().isObject() ? history().shallowCopy() : Value::object();
        // The window's start is placed in the past: with a window of 60 and 5 s left, the entry is
        // stamped 55 s ago. The window given here must equal the record's active_interval, or the
        // time left comes out different.
        h.set(code, entry(PromoData::now() - (window - left)));
        setHistory(h);
    }
    // The banner is made on first use and kept in the promotion's data, so repeated calls return
    // the same object and tests can compare its parent and alpha over time. An unknown code gives
    // null. After PromoManager::reset() the lookup no longer leads to the earlier banner, so hide
    // a banner before such a reset.
    static std::shared_ptr<EventBanner> banner(const std::string& code) {
        auto promo = PromoManager::getPromoInstanceByCode(code);
        if (!promo) return nullptr;
        auto data = promo->promoData();
        if (!data->eventBanner) data->eventBanner = FactoryEventBanner::getEventBanner(promo);
        return data->eventBanner;
    }
    // The lobby's view, on the stage at (0, 70), registered as the lobby does.
    std::shared_ptr<EventCenterViewDisplayList> registerView() {
        auto view = LobbyLinks::get().createEventCenterView();
        view->setY(70);
        SceneFixture::list->addChild(view);
        LobbyLinks::get().registerEventCenterView(view);
        return std::dynamic_pointer_cast<EventCenterViewDisplayList>(view);
    }
    static std::string current() {
        // With nothing on display this gives an empty string, so a test can compare codes without
        // checking for null first.
        auto b = EventCenterBannersContainer::getInstance().currentBanner();
        return b ? b->promoCode : "";
    }
    // The codes of the banners standing in the view (or on the stage), bottom first.
    std::vector<std::string> standing(const rt::vector::Container& where) const {
        std::vector<std::string> out;
        // The result follows this fixed list of codes, whatever order the banners were added in,
        // so expected lists name "remind" before "get_email". Just direct children of the given
        // container count, and a code without a loaded promotion is skipped.
        for (const auto& code : {"remind", "get_email", "community", "spotters"})
            if (auto b = banner(code); b && b->container()->parent() == &where) out.push_back(code);
        return out;
    }
    static std::vector<std::string> rotation() {
        std::vector<std::string> out;
        for (const auto& b : EventCenterManager::banners()) out.push_back(b->promoCode);
        return out;
    }
    static std::string counter(const std::string& code, const char* part) {
        auto b = banner(code);
        auto c = std::dynamic_pointer_cast<rt::vector::Container>(
            std::dynamic_pointer_cast<rt::vector::Container>(b->container())->getChildByName("counters"));
        auto tf = c ? std::dynamic_pointer_cast<rt::vector::TextField>(c->getChildByName(part)) : nullptr;
        return tf ? tf->text() : "<none>";
    }
    static std::string countdown(const std::string& code) {
        return counter(code, "h") + ":" + counter(code, "m") + ":" + counter(code, "s");
    }
    void ms(double t) { run.advance(t); }
    // A click where the banner stands, through the input router.
    void tap(const std::shared_ptr<EventBanner>& b) {
        // A fatal assertion in a helper ends the helper and not the test that called it, so after
        // this failure the test goes on without the click.
        ASSERT_TRUE(b && b->container()->stage()) << "not on the stage";
        // The centre is measured in the list's coordinates and handed to the input as it is. A
        // face of 300 x 120 whose corner is at (0, 70) is pressed at (150, 130).
        const rt::Rect r = b->container()->getBounds(SceneFixture::list.get());
        const double x = r.x + r.width / 2, y = r.y + r.height / 2;
        engine->input().mouseMove(x, y);
        engine->input().mouseDown(x, y);
        engine->input().mouseUp(x, y);
    }
};

// Numbers and numeric text set the interval, with 2500.7 cut to 2500. Text that is no number, a
// zero or a negative value falls back to 5000.
TEST_F(EventCenterTest, TheRotationStepsAtTheSettingsIntervalOr5000Ms) {
    startWith();
    struct Case {
        Value setting;
        int expected;
    };
    for (const Case& c : {Case{nullptr, 5000}, Case{"10000", 10000}, Case{2500.7, 2500}, Case{"ten", 5000},
                          Case{"", 5000}, Case{"0", 5000}, Case{-300, 5000}}) {
        SCOPED_TRACE(c.setting.toString());
        // Both singletons start afresh for each case. The container loses its view with the reset,
        // which is why the view is registered again, and the setting is written before init() so
        // that the interval is taken from it.
        EventCenterManager::reset();
        EventCenterBannersContainer::reset();
        registerView();
        Settings::setSetting("EVENT_CENTER_UPDATE_INTERVAL", c.setting);
        EventCenterManager::init();
        EXPECT_EQ(EventCenterManager::updateInterval(), c.expected);
        EventCenterManager::addEvent(banner("remind"));
        EventCenterManager::addEvent(banner("get_email"));
        // The clock stops 50 ms before and 50 ms after the step. For 10000 the checks fall at
        // 9950, 10050 and 20050 ms, so a step that is early or late by more than that fails.
        ms(c.expected - 50);
        EXPECT_EQ(current(), "remind");
        ms(100);
        EXPECT_EQ(current(), "get_email");
        ms(c.expected);
        EXPECT_EQ(current(), "remind");
        // The promotions are loaded once for all cases, so the next case meets the same banner
        // objects. Hiding them takes them off the display before the view they stood in is
        // replaced.
        for (const char* code : {"remind", "get_email"}) banner(code)->hide();
    }
}

TEST_F(EventCenterTest, PlainBannersTakeTurnsInTheOrderTheyCameTheFirstAtOnce) {
    startWith();
    auto view = registerView();
    for (const char* code : {"remind", "get_email", "community"}) EventCenterManager::addEvent(banner(code));
    EXPECT_EQ(current(), "remind");
    std::vector<std::string> seen;
    // Five steps through three banners pass the end of the list once, which shows that the
    // rotation wraps round to "remind".
    for (int i = 0; i < 5; ++i) {
        ms(EventCenterManager::DEFAULT_UPDATE_INTERVAL);
        seen.push_back(current());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"get_email", "community", "remind", "get_email", "community"}));
    // One second is long enough for the last fade to end and short of the 5000 ms to the next
    // step, so a single banner is left.
    ms(1000);
    EXPECT_EQ(standing(*view), std::vector<std::string>{"community"}) << "the others faded out and went";
    // A banner already listed is not listed again.
    EventCenterManager::addEvent(banner("remind"));
    EXPECT_EQ(rotation(), (std::vector<std::string>{"remind", "get_email", "community"}));
}

TEST_F(EventCenterTest, TheCrossFadeEndsWithTheOldBannerHiddenAndTheNewOneOpaque) {
    startWith();
    auto view = registerView();
    EventCenterManager::addEvent(banner("remind"));
    EventCenterManager::addEvent(banner("get_email"));
    // The first banner has finished fading in by 600 ms. The next advance makes up the rest of the
    // interval, so the clock stands exactly on the step when the new fade is measured.
    ms(600);
    EXPECT_DOUBLE_EQ(banner("remind")->alpha(), 1);
    ms(EventCenterManager::DEFAULT_UPDATE_INTERVAL - 600);
    EXPECT_EQ(current(), "get_email");
    // A quarter of a second lands inside the fade, where both alphas lie between their ends. The
    // later 300 ms bring it to 550 ms after the step, when the old banner must have left its
    // parent.
    ms(250);
    EXPECT_EQ(standing(*view), (std::vector<std::string>{"remind", "get_email"})) << "both during the fade";
    EXPECT_GT(banner("remind")->alpha(), 0);
    EXPECT_LT(banner("remind")->alpha(), 1);
    EXPECT_LT(banner("get_email")->alpha(), 1);
    ms(300);
    EXPECT_EQ(standing(*view), std::vector<std::string>{"get_email"});
    EXPECT_DOUBLE_EQ(banner("get_email")->alpha(), 1);
}

TEST_F(EventCenterTest, ABannerChosenAgainWhileItFadesOutStaysOnDisplay) {
    startWith();
    auto view = registerView();
    // Calling update() directly leaves the manager's rotation empty, so no timed step can change
    // the banner during the long waits below.
    auto& container = EventCenterBannersContainer::getInstance();
    // Chosen again within the same frame (before its fade-out has begun) or 0.2 s into it.
    for (double after : {0.0, 200.0}) {
        SCOPED_TRACE(after);
        container.update(banner("remind"));
        ms(1000);
        ASSERT_EQ(standing(*view), std::vector<std::string>{"remind"});
        container.update(banner("get_email"));
        ms(after);
        container.update(banner("remind"));
        // The wait runs well past the end of the interrupted fade-out. If that fade were still
        // alive, its end would take "remind" off the display although it had been chosen again.
        ms(2000);
        EXPECT_EQ(current(), "remind");
        EXPECT_EQ(standing(*view), std::vector<std::string>{"remind"});
        EXPECT_DOUBLE_EQ(banner("remind")->alpha(), 1);
    }
}

TEST_F(EventCenterTest, EachBannerAnnouncesItsFirstArrivalAndFirstRemovalOnly) {
    auto added = recordBus(FwEventType::EVENT_BANNER_ADDED_ON_STAGE);
    auto removed = recordBus(FwEventType::EVENT_BANNER_REMOVED_FROM_STAGE);
    startWith();
    registerView();
    EventCenterManager::addEvent(banner("remind"));
    EventCenterManager::addEvent(banner("get_email"));
    // The second banner is in the rotation but has not had its turn, so a single arrival has been
    // announced.
    EXPECT_EQ(added->size(), 1u);
    // Six steps give each banner several turns, "remind" at steps 2, 4 and 6 and "get_email" at
    // steps 1, 3 and 5. Both counts must still end at two, one for each banner.
    for (int i = 0; i < 6; ++i) ms(EventCenterManager::DEFAULT_UPDATE_INTERVAL);
    EXPECT_EQ(added->size(), 2u);
    EXPECT_EQ(removed->size(), 2u);
}

TEST_F(EventCenterTest, RemovingTheBannerOnDisplayHidesItAndShowsTheNext) {
    startWith();
    auto view = registerView();
    for (const char* code : {"remind", "get_email", "community"}) EventCenterManager::addEvent(banner(code));
    // "remind" stood at index 0. Once it is gone the list is "get_email", "community", and the
    // step from 0 to 1 picks "community". No time passes before the checks, so the removed banner
    // leaves at once, without a fade.
    EventCenterManager::removeEvent(banner("remind"));
    EXPECT_FALSE(banner("remind")->container()->parent());
    EXPECT_EQ(rotation(), (std::vector<std::string>{"get_email", "community"}));
    EXPECT_EQ(current(), "community") << "the index moves on from where it stood";
    ms(600);
    EXPECT_EQ(standing(*view), std::vector<std::string>{"community"});
    // Removed from a list of one, nothing shows; added back, it shows again.
    EventCenterManager::removeEvent(banner("get_email"));
    EventCenterManager::removeEvent(banner("community"));
    EXPECT_TRUE(standing(*view).empty());
    EventCenterManager::addEvent(banner("community"));
    ms(600);
    EXPECT_EQ(standing(*view), std::vector<std::string>{"community"});
    // Nothing for no banner.
    EventCenterManager::addEvent(nullptr);
    EventCenterManager::removeEvent(nullptr);
    EXPECT_EQ(rotation(), std::vector<std::string>{"community"});
}

TEST_F(EventCenterTest, ClearKeepsOnlyRunningTimedBannersAndTheOneOnDisplayStays) {
    // No history is written for "spotters", so its window is not running and clear() treats it
    // like the plain banners.
    startWith({timed("spotters", 600)});
    auto view = registerView();
    for (const char* code : {"remind", "get_email", "spotters"}) EventCenterManager::addEvent(banner(code));
    ASSERT_TRUE(dynamic_cast<EventBannerTimedDisplayList*>(banner("spotters").get()));
    EXPECT_EQ(current(), "remind") << "a timed banner without a running window takes its turn";
    EventCenterManager::clear();
    EXPECT_TRUE(rotation().empty());
    ms(EventCenterManager::DEFAULT_UPDATE_INTERVAL * 2);
    EXPECT_EQ(standing(*view), std::vector<std::string>{"remind"}) << "an empty rotation changes nothing";
    // With its window running it holds the display and stays through clear.
    setHistory(Value::object({{"spotters", entry(PromoData::now() - 100)}}));
    // The lobby request is what puts the running banner into the emptied rotation. The second
    // clear() then has plain banners to drop and one running banner to keep.
    PromoManager::getNextPromoCode("lobby");
    EXPECT_EQ(current(), "spotters");
    EventCenterManager::addEvent(banner("get_email"));
    EventCenterManager::clear();
    EXPECT_EQ(rotation(), std::vector<std::string>{"spotters"});
}

TEST_F(EventCenterTest, ARunningTimedBannerTakesTheDisplayAndHoldsItUntilItsWindowEnds) {
    startWith({timed("spotters")});
    registerView();
    EventCenterManager::addEvent(banner("remind"));
    EventCenterManager::addEvent(banner("get_email"));
    ms(EventCenterManager::DEFAULT_UPDATE_INTERVAL);
    ASSERT_EQ(current(), "get_email");
    // The scheduler's lobby request brings the timed promotion with 12 s of its window left.
    openWindow("spotters", 12);
    PromoManager::getNextPromoCode("lobby");
    EXPECT_EQ(current(), "spotters");
    // "community" was not added by this test: the lobby request puts in the banners that were
    // still missing, behind those already listed.
    EXPECT_EQ(rotation(), (std::vector<std::string>{"remind", "get_email", "community", "spotters"}));
    // Ten seconds cover two steps of the default interval while the window still has 2 s left. The
    // next four seconds pass its end, at 12 s, and the banner must leave both the display and the
    // rotation.
    seconds(10);
    EXPECT_EQ(current(), "spotters") << "the rotation's steps keep it";
    seconds(4);
    EXPECT_NE(current(), "spotters");
    EXPECT_FALSE(banner("spotters")->container()->parent());
    EXPECT_EQ(rotation(), (std::vector<std::string>{"remind", "get_email", "community"}));
}

TEST_F(EventCenterTest, TheCountdownShowsHoursMinutesAndSecondsWithinTheDay) {
    struct Case {
        int left;
        const char* shown;  // a second later
    };
    // Each expected text is the time left after one second, with whole days dropped. 3726 becomes
    // 3725 s, which is 01:02:05; 25 h 8 s becomes 25:00:07 and shows 01:00:07; 49 h 61 s becomes
    // 49:01:00 and shows 01:01:00.
    for (const Case& c : {Case{3726, "01:02:05"}, Case{25 * 3600 + 8, "01:00:07"}, Case{49 * 3600 + 61, "01:01:00"}}) {
        SCOPED_TRACE(c.left);
        PromoManager::reset();
        EventCenterManager::reset();
        EventCenterBannersContainer::reset();
        // The entry of the case before is wiped, and the new window is written before the
        // promotions are loaded, so they start with it already open.
        setHistory(Value::object());
        openWindow("spotters", c.left);
        startWith({timed("spotters")});
        registerView();
        PromoManager::getNextPromoCode("lobby");
        ASSERT_EQ(current(), "spotters");
        seconds(1);
        EXPECT_EQ(countdown("spotters"), c.shown);
        // This has to come before the next pass resets PromoManager, because banner() finds the
        // object through it.
        banner("spotters")->hide();
    }
}

TEST_F(EventCenterTest, ALaterWindowIsCountedDownFromItsOwnTimeAndEndsTheBannersTurnAgain) {
    // The entry is stamped 55 s ago in a window of 60 s. After one second the countdown reads 4,
    // and after seven seconds in all the window is over.
    openWindow("spotters", 5, 60);
    startWith({timed("spotters", 60)});
    auto view = registerView();
    PromoManager::getNextPromoCode("lobby");
    ASSERT_EQ(current(), "spotters");
    seconds(1);
    EXPECT_EQ(countdown("spotters"), "00:00:04");
    seconds(6);
    EXPECT_EQ(rotation(), (std::vector<std::string>{"remind", "get_email", "community"}));
    EXPECT_NE(current(), "spotters");
    // The next window: shown anew 2 s ago (as the server's history says), 58 s to run.
    Value h = history().shallowCopy();
    h.set("spotters", entry(PromoData::now() - 2));
    setHistory(h);
    PromoManager::getNextPromoCode("lobby");
    EXPECT_EQ(current(), "spotters");
    // No time has passed since the request, so the countdown must be written when the banner is
    // shown and not just at its next tick.
    EXPECT_EQ(countdown("spotters"), "00:00:58") << "no frozen time of the last window";
    seconds(1);
    EXPECT_EQ(countdown("spotters"), "00:00:57");
    seconds(30);
    EXPECT_EQ(countdown("spotters"), "00:00:27");
    // By now 61 s have passed since the second window was opened with 58 s left, so the banner
    // must have been taken out by its own countdown.
    seconds(30);
    EXPECT_EQ(rotation(), (std::vector<std::string>{"remind", "get_email", "community"}))
        << "it leaves the rotation at the end of this window too, without a clear";
    ms(600);
    EXPECT_TRUE(standing(*view).size() == 1u && standing(*view)[0] != "spotters");
}

TEST_F(EventCenterTest, AClickMarksThePromotionShownBeforeItRuns) {
    // Turned off before the promotions load, so that the click's show is reported to the server
    // and can be counted there.
    Settings::OFFLINE_BEHAVIOR = false;
    startWith();
    registerView();
    size_t statsAtShow = 0;
    // The hook runs inside the promotion's show and notes how many "promo.show" statistics exist
    // at that moment. A count of 1 proves that the show was marked first; a count taken after the
    // click could not tell the order.
    instance<QuietPromo<0>>()->onShow = [&] { statsAtShow = statistics("promo.show").size(); };
    EventCenterManager::addEvent(banner("remind"));
    ms(600);
    tap(banner("remind"));
    EXPECT_EQ(instance<QuietPromo<0>>()->shows, 1);
    EXPECT_EQ(statsAtShow, 1u);
    ASSERT_TRUE(answered("promoForUserShowed", 1));
    EXPECT_EQ(api->calls("game", "promoForUserShowed")[0].param("promoCode"), "remind");
}

TEST_F(EventCenterTest, AMissingSymbolGivesANearlyInvisibleClickArea) {
    startWith({record("spotters", {{"event_banner", "banner_Missing"}})});
    registerView();
    auto b = banner("spotters");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->container()->name(), "banner_Missing");
    EventCenterManager::addEvent(b);
    ms(600);
    // Measured in the banner's own coordinates, so its place in the view does not matter. The 100
    // x 100 area is also what tap() aims at.
    const rt::Rect r = b->container()->getBounds(b->container().get());
    EXPECT_DOUBLE_EQ(r.width, 100);
    EXPECT_DOUBLE_EQ(r.height, 100);
    tap(b);
    EXPECT_EQ(instance<QuietPromo<3>>()->shows, 1);
}

TEST_F(EventCenterTest, ABannerShownBeforeTheViewIsRegisteredGoesOntoTheStage) {
    startWith();
    EventCenterManager::addEvent(banner("remind"));
    EXPECT_EQ(standing(*SceneFixture::list), std::vector<std::string>{"remind"});
    auto view = registerView();
    EventCenterManager::addEvent(banner("get_email"));
    // The banner already on the stage list is not moved when the view is registered. The next step
    // brings "get_email" into the view, and the extra 600 ms let "remind" fade out of the list.
    ms(EventCenterManager::DEFAULT_UPDATE_INTERVAL + 600);
    EXPECT_EQ(standing(*view), std::vector<std::string>{"get_email"});
    EXPECT_TRUE(standing(*SceneFixture::list).empty());
}

TEST_F(EventCenterTest, TheViewFollowsTheVisibilityAskedForLast) {
    auto& container = EventCenterBannersContainer::getInstance();
    // The container is hidden before it has a view, so it has to remember the request and apply it
    // at registration. The later show() then reaches the view directly.
    container.hide();
    auto view = LobbyLinks::get().createEventCenterView();
    SceneFixture::list->addChild(view);
    container.registrationView(std::dynamic_pointer_cast<IViewBanner>(view));
    EXPECT_FALSE(view->visible());
    container.show();
    EXPECT_TRUE(view->visible());
}

}  // namespace
