// The five promotions without a window of their own: the dialog each opens,
// the timer of a timed record, the daily wheel's own condition, the money
// box's completion and the video spots' reward readers.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "Dialogs/WheelOfFortuneDialogSB.h"
#include "engine/billing/ProductFactory.h"
#include "engine/utils/StringUtils.h"
#include "support/PromoFixture.h"
#include "support/SpinFixture.h"
#include "view/gui/lobby/PlaceholderDialog.h"
#include "view/gui/lobby/eventcenter/EventBanner.h"
#include "view/gui/lobby/eventcenter/EventCenterManager.h"
#include "view/gui/lobby/eventcenter/IEventBannerTimed.h"
#include "view/popups/promos/CrossPromos.h"
#include "view/popups/promos/DialogPromo.h"
#include "view/popups/promos/MoneyBoxPromo.h"
#include "view/popups/promos/NoticePromos.h"
#include "view/popups/promos/VideoSpotsPromo.h"
#include "view/popups/promos/WheelDailyBonusPromo.h"
#include "wiring/PromotionsWiring.h"

using rt::Value;

namespace {

// These names serve both as popup names and as keys to the placeholder instances, so registering a
// dialog and reading its count must use the same string.
constexpr const char* NOT_ENOUGH_CREDITS = "view.popups.common::NotEnoughCreditsDialog";
constexpr const char* MONEY_BOX = "view.popups.common::MoneyBoxDialog";
constexpr const char* VIP = "view.popups.common::VIPDialog";

// Puts placeholders that count show requests in the place of four dialogs, so a test can tell
// which dialog a promotion opened without building the real view.
class WindowlessPromosTest : public PromoFixture {
protected:
    void SetUp() override {
        PromoFixture::SetUp();
        for (const char* name : {NOT_ENOUGH_CREDITS, MONEY_BOX, VIP, WheelOfFortuneDialogSB::QUALIFIED_NAME})
            PopupManager::addPopup(name, [n = std::string(name)] { return PlaceholderDialog::getInstance(n); });
    }
    // Placeholders are shared by name and their counts keep growing, so a caller has to compare
    // the values before and after. A dialog that is no placeholder gives -1.
    static int opened(const std::string& dialog) {
        auto p = std::dynamic_pointer_cast<PlaceholderDialog>(PlaceholderDialog::getInstance(dialog));
        return p ? p->showRequests() : -1;
    }
    // Makes the promotion straight from its class, without a list or a start(). The result is null
    // when no class is joined under the name derived from the code.
    static std::shared_ptr<IPromo> promoOf(const std::string& code) {
        const PromoClasses::Maker* make = PromoClasses::find(PromoClasses::classNameOf(code));
        return make ? (*make)() : nullptr;
    }
    static void online(bool on) { Settings::OFFLINE_BEHAVIOR = !on; }
};

// Five codes with windows of 600, 0 and -1 make fifteen clicks. The dialog opens in the same way
// for all three windows, but only 600 starts the timer.
TEST_F(WindowlessPromosTest, EachOpensItsDialogOnceAndStartsTheTimerOnlyForAPositiveWindow) {
    struct Case {
        const char* code;
        const char* dialog;  // none for the video spots
    };
    for (const Case& c :
         {Case{"out_of_credits", NOT_ENOUGH_CREDITS}, Case{"wheel_daily_bonus", WheelOfFortuneDialogSB::QUALIFIED_NAME},
          Case{"money_box", MONEY_BOX}, Case{"vip", VIP}, Case{"video_spots", nullptr}}) {
        for (int window : {600, 0, -1}) {
            SCOPED_TRACE(std::string(c.code) + " " + std::to_string(window));
            auto promo = promoOf(c.code);
            ASSERT_TRUE(promo);
            EXPECT_EQ(promo->code(), c.code);
            EXPECT_TRUE(dynamic_cast<EmptyPromo*>(promo.get()));
            promo->setPromoData(std::make_shared<PromoData>(record(c.code, {{"active_interval", window}})));
            // Read anew for each click, because the placeholders go on counting from one run to
            // the next.
            std::map<std::string, int> before;
            for (const char* d : {NOT_ENOUGH_CREDITS, MONEY_BOX, VIP, WheelOfFortuneDialogSB::QUALIFIED_NAME})
                before[d] = opened(d);
            promo->onBannerClicked();
            // All four dialogs are checked, so opening a wrong one fails as well. c.dialog is null
            // for the video spots and has to be tested first, since comparing a std::string with a
            // null pointer is undefined.
            for (const auto& [d, n] : before) EXPECT_EQ(opened(d), n + (c.dialog && d == c.dialog ? 1 : 0)) << d;
            EXPECT_EQ(promo->promoData()->timerRunning(), window > 0);
            frames(5);
        }
    }
}

// The limit is strict: 86400 s after the last bonus is still too early and 86401 s is enough,
// while offline the answer stays no. The last two rows repeat the limit on the device's clock.
TEST_F(WindowlessPromosTest, TheWheelWaitsAFullDayOnlineMeasuredByTheDeviceClockUntilTheServersIsSet) {
    auto wheel = promoOf("wheel_daily_bonus");
    struct Case {
        double ago;
        bool online, serverClock, eligible;
    };
    for (const Case& c :
         {Case{86400, true, true, false}, Case{86401, true, true, true}, Case{86401, false, true, false},
          Case{86400, true, false, false}, Case{86401, true, false, true}}) {
        SCOPED_TRACE(std::to_string(c.ago) + (c.online ? " online" : " offline") +
                     (c.serverClock ? "" : " before the server clock"));
        online(c.online);
        if (c.serverClock) {
            Time::updateTimes(Value::object({{"stime", NOW}}));
        } else {
            Time::reset();
        }
        // lastDailyBonusTime is counted back from `now`, so `now` must be exactly the time the
        // condition will read. The device clock gives milliseconds and the comparison is in whole
        // seconds, hence the floor. The assertion after it stops a case whose clock was not set up
        // as intended.
        const double now = c.serverClock ? NOW : std::floor(rt::Runtime::wallClockMs() / 1000);
        ASSERT_DOUBLE_EQ(Time::serverUnixTime(), now);
        Framework::user().set("lastDailyBonusTime", now - c.ago);
        EXPECT_EQ(wheel->isConditionsFulfilled("lobby"), c.eligible);
    }
}

// The promotion hands over its callback when it is shown, and that callback must go on working
// after the showing has ended. The test calls it by hand with purchase results.
TEST_F(WindowlessPromosTest, TheMoneyBoxCompletesForAMoneyBoxPurchaseWhereverTheDialogWasOpened) {
    online(true);
    // The dialog's one callback, as the money box dialog keeps it.
    std::function<void(const PayResultPtr&)> kept;
    // The hook has to be replaced before showPromo(), which is when the callback is handed over.
    PromoLinks::get().addMoneyBoxCompleteCallback = [&](std::function<void(const PayResultPtr&)> cb) {
        kept = std::move(cb);
    };
    start(list({record("money_box", {{"place_to_show", "lobby"}})}));
    ASSERT_TRUE(PromoManager::showPromo("money_box"));
    ASSERT_TRUE(kept);
    // Both products have the type "credits", so the type cannot be what decides; the box differs
    // by its group.
    ProductPtr box = ProductFactory::createProduct(Value::object(
        {{"type", "credits"}, {"group", "money_box"}, {"code", "money_box_1"}, {"id", 7}, {"price", 4.99}}));
    ProductPtr credits = ProductFactory::createProduct(
        Value::object({{"type", "credits"}, {"group", "credits"}, {"code", "credits_1"}, {"id", 8}, {"price", 0.99}}));
    struct Case {
        const char* name;
        ProductPtr product;
        bool completes;
    };
    size_t completions = 0;
    for (bool later : {false, true}) {
        if (later) {
            // The showing is over; the dialog opens again from the lobby's button.
            PlaceholderDialog::getInstance(MONEY_BOX)->hide();
            frames(10);
            // The dialog is opened past the promotion this time, yet a money box purchase must
            // still complete the promotion.
            PopupManager::showPopup(MONEY_BOX);
        }
        for (const Case& c : {Case{"money box", box, true}, Case{"another group", credits, false},
                              Case{"no product", nullptr, false}}) {
            SCOPED_TRACE(std::string(c.name) + (later ? " later" : " during its showing"));
            kept(std::make_shared<PayResult>(c.product));
            // answered() waits for the running total and sent() compares the exact count, so a
            // completion caused by the other group or by a null product shows up as one too many.
            // The total stays at 1 through the first round and at 2 through the second.
            if (c.completes) ++completions;
            ASSERT_TRUE(answered("promoForUserCompleted", completions));
            EXPECT_EQ(sent("promoForUserCompleted"), completions);
        }
    }
    // Runs to its limit to let a late extra request turn up. One completion per round makes 2.
    pumpUntil(
        run, [] { return false; }, 200);
    EXPECT_EQ(sent("promoForUserCompleted"), 2u);
    for (const auto& call : api->calls("game", "promoForUserCompleted"))
        EXPECT_EQ(call.param("promoCode"), "money_box");
    auto stats = statistics("promo.complit");
    ASSERT_EQ(stats.size(), 2u);
    Value row = JsonUtil::decode(stats[0]);
    // The price of the purchased product, 4.99, reaches the statistic as JSON inside base64, so it
    // takes two decodings to read it.
    Value data = JsonUtil::decode(StringUtils::B64Decode(row["data"].toString()));
    EXPECT_EQ(data["price"].toNumber(), 4.99) << stats[0];
}

// The reward is not the first key of the settings: "credits" wins over "coins" whichever is
// written first. Counts may be numbers or text, and text is read as far as its leading digits go,
// so "12abc" gives 12 and "x" gives 0 while the code stays. "levels" with an array and null
// settings both give an empty code and 0.
TEST_F(WindowlessPromosTest, TheVideoSpotsReadTheFirstRewardOfTheirCustomSettings) {
    struct Case {
        const char* settings;
        const char* code;
        int count;
    };
    for (const Case& c :
         {Case{R"({"coins": "5", "credits": "250"})", "credits", 250},
          Case{R"({"credits": "250", "coins": "5"})", "credits", 250}, Case{R"({"boosters": "x"})", "boosters", 0},
          Case{R"({"coins": "12abc"})", "coins", 12}, Case{R"({"coins": 40})", "coins", 40},
          Case{R"({"levels": [1, 2]})", "", 0}, Case{"null", "", 0}}) {
        SCOPED_TRACE(c.settings);
        auto spots = VideoSpotsPromo::getInstance();
        // The instance is shared by the cases, so each one replaces the data left by the case
        // before.
        spots->setPromoData(
            std::make_shared<PromoData>(record("video_spots", {{"custom_settings", JsonUtil::decode(c.settings)}})));
        EXPECT_EQ(spots->getItemsCode(), c.code);
        EXPECT_EQ(spots->getItemsCount(), c.count);
    }
}

// The test server's promo list: the five windowless promotions, each of its
// own class, and the banners the scheduler makes at the lobby, plain and timed.
TEST_F(WindowlessPromosTest, TheServersFixtureListMakesTheFiveAndTheirBanners) {
    // Wired ahead of start(), so that the event center is there when the scheduler makes its
    // banners.
    PromotionsWiring::eventCenter();
    const Value fixture = testserver::PromoServer::fixtureList(testserver::GameApiServer::defaultFixturesDir());
    ASSERT_TRUE(fixture.isObject());
    // The notices' records make their own window classes, as the program joins them, over the
    // fixture's windowless stand-ins of the same names.
    PromoClasses::join("RemindPromo", &promoInstanceOf<RemindPromo>);
    PromoClasses::join("GetEmailPromo", &promoInstanceOf<GetEmailPromo>);
    PromoClasses::join("SpottersPromo", &promoInstanceOf<SpottersPromo>);
    start(fixture);
    // DialogPromo serves both "out_of_credits" and "vip" with an instance for each, so identity is
    // compared; the type alone would not tell the two apart.
    EXPECT_EQ(PromoManager::getPromoInstanceByCode("out_of_credits"),
              std::static_pointer_cast<IPromo>(DialogPromo::getInstance(DialogPromo::OUT_OF_CREDITS)));
    EXPECT_TRUE(
        std::dynamic_pointer_cast<WheelDailyBonusPromo>(PromoManager::getPromoInstanceByCode("wheel_daily_bonus")));
    EXPECT_TRUE(std::dynamic_pointer_cast<MoneyBoxPromo>(PromoManager::getPromoInstanceByCode("money_box")));
    EXPECT_EQ(PromoManager::getPromoInstanceByCode("vip"),
              std::static_pointer_cast<IPromo>(DialogPromo::getInstance(DialogPromo::VIP)));
    EXPECT_TRUE(std::dynamic_pointer_cast<VideoSpotsPromo>(PromoManager::getPromoInstanceByCode("video_spots")));
    // The list's offers are made only where their windows' classes are joined.
    for (const auto& code : PromoManager::activeCodes()) EXPECT_TRUE(fixture.has(code)) << code;
    for (const char* code : {"cross_pdr", "cross_velmaran", "play_mobile", "unlock_episode", "spotters", "get_email",
                             "push_notification_permission", "remind"}) {
        // For a code that is not active the pointer is null and dynamic_cast yields null as well,
        // so the first check reports the code instead of the test crashing.
        auto promo = PromoManager::getPromoInstanceByCode(code);
        EXPECT_TRUE(dynamic_cast<IPromoPopup*>(promo.get())) << code;
        EXPECT_FALSE(dynamic_cast<EmptyPromo*>(promo.get())) << code;
    }
    // Offline the wheel's own condition fails however long ago the last bonus was.
    online(true);
    // Called for its side effect: asking at the lobby makes the banners, and the chosen code does
    // not matter here.
    PromoManager::getNextPromoCode("lobby");
    std::map<std::string, std::string> banners;
    // The kind is read from the banner's type: one that implements IEventBannerTimed counts as
    // timed, which in this list is the money box alone.
    for (const auto& b : EventCenterManager::banners())
        banners[b->promoCode] = dynamic_cast<IEventBannerTimed*>(b.get()) ? "timed" : "plain";
    // The community record's banner comes with the fixture's stand-in of that class here.
    EXPECT_EQ(banners,
              (std::map<std::string, std::string>{
                  {"community", "plain"}, {"money_box", "timed"}, {"vip", "plain"}, {"wheel_daily_bonus", "plain"}}));
    EXPECT_EQ(VideoSpotsPromo::getInstance()->getItemsCode(), "credits");
    EXPECT_EQ(VideoSpotsPromo::getInstance()->getItemsCount(), 250);
}

// The spin without the credits for its stake, with "out_of_credits" in the promo list.
class OutOfCreditsRoad : public slotfx::SpinFixture {};

// Here the promotion and the fallback lead to the same dialog, so the test guards against opening
// it twice. The fixture's own popup list stays empty, and the one request the placeholder counts
// comes from the promotion.
TEST_F(OutOfCreditsRoad, TheNotEnoughCreditsDialogOpensOnceAsThePromotion) {
    using namespace slotfx;
    Settings::OFFLINE_BEHAVIOR = true;
    // The spin fixture is used as it is, so the scheduler is wired and the placeholder registered
    // here, both before initPromos().
    PromotionsWiring::promoManager();
    PopupManager::addPopup(NOT_ENOUGH_CREDITS, [] { return PlaceholderDialog::getInstance(NOT_ENOUGH_CREDITS); });
    CommonVariables::Promo =
        PromoFixture::list({PromoFixture::record("out_of_credits", {{"place_to_show", "out_of_credits"}})});
    PromoManager::initPromos();
    player(10, 6);
    open(lineMachine(4, 3, {{rowsOf(3, {5}), 10}}), 0);
    game->tryStartSpin();
    EXPECT_TRUE(game->callsStarting("startSpin").empty());
    EXPECT_TRUE(popups.empty()) << "the waiting task leaves it to the promotion";
    EXPECT_EQ(std::dynamic_pointer_cast<PlaceholderDialog>(PlaceholderDialog::getInstance(NOT_ENOUGH_CREDITS))
                  ->showRequests(),
              1);
    // The recorded place shows that the dialog came through the scheduler and not from the spin
    // itself.
    EXPECT_EQ(DialogPromo::getInstance(DialogPromo::OUT_OF_CREDITS)->placeFromPopupShowed(), "out_of_credits");
}

}  // namespace
