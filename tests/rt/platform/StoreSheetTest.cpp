// The store stand-in asks the player when no outcome is scripted: its sheet
// comes over the game on the engine's system layer, takes every tap and key,
// and its answer goes back as the store's.

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "rt/core/Runtime.h"
#include "rt/core/StaticState.h"
#include "rt/engine/Engine.h"
#include "rt/input/KeyboardEvent.h"
#include "rt/input/TouchEvent.h"
#include "rt/platform/DesktopStoreBilling.h"
#include "rt/scene/Quad.h"
#include "support/TempDir.h"
#include "support/VirtualRuntime.h"

namespace {

using Event = rt::StoreBillingService::Event;

class StoreSheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::StaticState::resetAll();
        dir.useAsStorageRoot();
        run = std::make_unique<rt::Runtime>(testsupport::virtualClock());
        rt::Engine::Options e;
        e.width = 1138;
        e.height = 640;
        engine = std::make_unique<rt::Engine>(*run, e);
        engine->start();
        // Made after the engine has started, because an unscripted purchase needs a screen to ask
        // on; without one it is cancelled, as the last test shows.
        store = std::make_unique<rt::DesktopStoreBilling>();
        store->setListener([this](const rt::StoreBillingService::Report& r) { events.push_back(r.event); });
        store->setUp("key");
        // Lets whatever setUp reports arrive and then forgets it, so that tests can compare
        // `events` with purchase outcomes alone.
        run->advance(20);
        events.clear();
    }
    void TearDown() override {
        // The reverse of SetUp: the store goes before the engine that shows its sheet, and the
        // engine before the Runtime it was built on.
        store.reset();
        engine.reset();
        run.reset();
        rt::StaticState::resetAll();
    }
    // Presses and releases at one point, then lets 20 ms pass so that callers can check the effect
    // straight away.
    void tap(double x, double y) {
        auto& router = engine->input();
        router.pointer({rt::PointerEvent::Type::Down, x, y, 0});
        router.pointer({rt::PointerEvent::Type::Up, x, y, 0});
        run->advance(20);
    }
    static rt::Point middle(const rt::Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

    TempDir dir;
    std::unique_ptr<rt::Runtime> run;
    std::unique_ptr<rt::Engine> engine;
    std::unique_ptr<rt::DesktopStoreBilling> store;
    std::vector<Event> events;
};

TEST_F(StoreSheetTest, AnUnscriptedPurchaseIsAnsweredByTheButtonTappedOnTheSheet) {
    struct Case {
        const char* name;
        bool buy;
        Event outcome;
        // How many purchases the case adds to the store's unconsumed list.
        size_t unconsumed;
    };
    for (const Case& c :
         {Case{"Buy", true, Event::PurchaseSucceeded, 1}, Case{"Cancel", false, Event::PurchaseCancelled, 0}}) {
        SCOPED_TRACE(c.name);
        events.clear();
        // The store is shared by both cases: the purchase made under "Buy" is still unconsumed
        // when "Cancel" starts, so only the difference counts.
        const size_t before = store->unconsumed().size();
        ASSERT_TRUE(store->makePurchase("credits_2", 1));
        // Time passes on purpose: with the sheet up, the store must go on waiting and not settle
        // the purchase itself.
        run->advance(20);
        auto sheet = store->sheet();
        ASSERT_TRUE(sheet);
        EXPECT_TRUE(events.empty()) << "nothing is decided before the player answers";
        EXPECT_FALSE(store->makePurchase("credits_3", 1)) << "one sheet at a time";
        // The sheet is asked where its buttons are, so the test does not depend on the layout.
        const rt::Point at = middle(c.buy ? sheet->buyBounds() : sheet->cancelBounds());
        tap(at.x, at.y);
        EXPECT_FALSE(store->sheet());
        // A layer left active would keep taking input meant for the game.
        EXPECT_FALSE(engine->systemLayer().active());
        EXPECT_EQ(events, std::vector<Event>{c.outcome});
        EXPECT_EQ(store->unconsumed().size(), before + c.unconsumed);
    }
}

TEST_F(StoreSheetTest, TheSheetTakesEveryTapAndKeyWhileItIsUpAndTheBackKeyCancels) {
    int gameTaps = 0, gameKeys = 0;
    // Covers the whole 1138 by 640 stage, so a tap that got past the sheet would be counted
    // wherever it landed.
    auto button = rt::make<rt::Quad>(1138, 640, 0x123456);
    engine->stage().addChild(button);
    button->addEventListener(rt::TouchEvent::TOUCH, [&](rt::Event&) { ++gameTaps; });
    engine->stage().addEventListener(rt::KeyboardEvent::KEY_DOWN, [&](rt::Event&) { ++gameKeys; });
    tap(20, 20);
    // Without this check, the zero expected later could just mean that the listener never worked.
    ASSERT_GT(gameTaps, 0) << "the game hears taps before the sheet";
    gameTaps = 0;
    ASSERT_TRUE(store->makePurchase("credits_2", 1));
    auto sheet = store->sheet();
    ASSERT_TRUE(sheet);
    tap(20, 20);  // on the dimmed game, off the sheet's buttons
    // In line with the middle of Buy but 40 above its top edge, so close to the buttons and on
    // neither.
    tap(middle(sheet->buyBounds()).x, sheet->buyBounds().y - 40);
    EXPECT_EQ(gameTaps, 0);
    EXPECT_TRUE(store->sheet()) << "a tap beside the buttons answers nothing";
    SDL_Event down{};
    down.type = SDL_KEYDOWN;
    // Escape serves as the back key. It enters as an SDL event through the engine, so the sheet
    // must take it before the stage's key listener hears it.
    down.key.keysym.sym = SDLK_ESCAPE;
    engine->handleSdlEvent(down);
    run->advance(20);
    EXPECT_EQ(gameKeys, 0);
    EXPECT_FALSE(store->sheet());
    EXPECT_EQ(events, std::vector<Event>{Event::PurchaseCancelled});
}

TEST_F(StoreSheetTest, TheSheetIsDrawnOverTheGameWithTheDescribersWordsAndFollowsTheSize) {
    // The describer is given the id of the product being bought, so "credits_2" turns up in the
    // sheet's product line below.
    store->setDescriber([](const std::string& id, int) {
        rt::StoreSheet::Words w;
        w.heading = "Kaufen?";
        w.product = "40.000 credits (" + id + ")";
        w.price = "0,99 EUR";
        w.buy = "Kaufen";
        w.cancel = "Abbrechen";
        return w;
    });
    engine->stage().addChild(rt::make<rt::Quad>(1138, 640, 0xff0000));
    ASSERT_TRUE(store->makePurchase("credits_2", 1));
    auto sheet = store->sheet();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->words().buy, "Kaufen");
    EXPECT_EQ(sheet->words().product, "40.000 credits (credits_2)");
    const rt::Rect buy = sheet->buyBounds();
    EXPECT_GT(buy.x, 1138 / 2.0) << "Buy on the right";
    // Half of 1138 is 569; the extra 1 allows for rounding, so Cancel's right edge must lie below
    // 570.
    EXPECT_LT(sheet->cancelBounds().x + sheet->cancelBounds().width, 1138 / 2.0 + 1) << "Cancel on the left";
    rt::PixelBuffer px = engine->drawToPixels();
    EXPECT_NE(px.pixel(5, 5), 0xffff0000u) << "the game is dimmed";
    // Pixels are 0xAARRGGBB, so this mask picks out red, the colour of the quad beneath the sheet.
    EXPECT_NE(px.pixel(5, 5) & 0xff0000, 0u) << "and still seen";
    EXPECT_EQ(px.pixel(static_cast<int>(buy.x + 4), static_cast<int>(buy.y + 4)) & 0xffffff, 0x1a73e8u);
    // A smaller window: the sheet stays inside it.
    engine->systemLayer().setSize(569, 320);
    // Asked again because `buy` is a copy taken at the old size. The new size is half the old one,
    // so the button must shrink and not merely move.
    const rt::Rect small = sheet->buyBounds();
    EXPECT_LE(small.x + small.width, 569);
    EXPECT_LE(small.y + small.height, 320);
    EXPECT_LT(small.width, buy.width);
}

// A plain TEST, since the fixture would build an engine. The purchase still starts and returns
// true; the cancellation comes as an event, like one made by the player.
TEST(StoreSheetWithoutEngine, AnUnscriptedPurchaseWithNoScreenToAskOnIsCancelled) {
    rt::StaticState::resetAll();
    TempDir dir;
    dir.useAsStorageRoot();
    rt::Runtime run(testsupport::virtualClock());
    rt::DesktopStoreBilling store;
    std::vector<Event> events;
    store.setListener([&](const rt::StoreBillingService::Report& r) { events.push_back(r.event); });
    ASSERT_TRUE(store.makePurchase("credits_2", 1));
    run.advance(20);
    EXPECT_FALSE(store.sheet());
    EXPECT_EQ(events, std::vector<Event>{Event::PurchaseCancelled});
    rt::StaticState::resetAll();
}

}  // namespace
