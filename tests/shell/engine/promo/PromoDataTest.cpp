/*
 * Checks the data of a single promotion: how a server record is parsed, and how the conditions on
 * level, weekday, audience, history, period and compatibility decide whether it may show. The
 * history entry kept under the promotion's code feeds the period, count and skin rules, so tests
 * set it before they ask. The period check does more than answer: it sets time_left and may start
 * a timer, whose ticks a PromoTimer passes on. The test clock is moved by hand with seconds().
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/utils/Time.h"
#include "model/promos/PromoTimer.h"
#include "support/PromoFixture.h"

using rt::Value;

namespace {

using Names = std::vector<std::string>;

class PromoDataTest : public PromoFixture {};

TEST_F(PromoDataTest, EachKeyIsParsedAndAbsentKeysKeepTheirValues) {
    PromoData d;
    EXPECT_EQ(d.type, "simple");
    EXPECT_EQ(d.audience, "all");
    EXPECT_EQ(d.weekdays, Names{"all"});
    EXPECT_EQ(d.max_complete_count, -1);
    EXPECT_EQ(d.active_interval, -1);
    EXPECT_EQ(d.time_left, -1);
    // The values come in mixed forms, numbers as text or as numbers and objects as JSON text, and
    // each has to end up in its field's own type.
    d.update(Value::object({{"id", "17"},
                            {"code", "sale"},
                            {"type", "monetized"},
                            {"priority", "3"},
                            {"levels_interval", "(9,~]"},
                            {"place_to_show", "lobby, login,out_of_credits"},
                            {"incompatibility", "4,5"},
                            {"audienceExpression", "not_payer OR spend_low"},
                            {"weekdays", "1,3"},
                            {"show_period", "24.5"},
                            {"custom_settings", R"({"levels":[3,7]})"},
                            {"skins", R"({"default":1,"gold":"1"})"},
                            {"max_complete_count", "2"},
                            {"show_sale_button", "1"},
                            {"active_interval", 3600},
                            {"event_banner", "Promos_banner_Sale"}}));
    EXPECT_EQ(d.id, 17);
    EXPECT_EQ(d.code, "sale");
    EXPECT_EQ(d.type, "monetized");
    EXPECT_EQ(d.priority, 3);
    EXPECT_EQ(d.levels_interval.left, '(');
    EXPECT_EQ(d.levels_interval.from, 9);
    // The "~" stands for an open end and is stored as a number, so the level check can compare it
    // like any other bound.
    EXPECT_EQ(d.levels_interval.to, PromoData::LEVEL_UNBOUNDED);
    EXPECT_EQ(d.levels_interval.right, ']');
    EXPECT_EQ(d.place_to_show, (Names{"lobby", " login", "out_of_credits"})) << "blanks stay part of an entry";
    EXPECT_EQ(d.incompatibility, (Names{"4", "5"}));
    EXPECT_EQ(d.audience, "not_payer OR spend_low");
    EXPECT_EQ(d.weekdays, (Names{"1", "3"}));
    EXPECT_DOUBLE_EQ(d.show_period, 24.5);
    EXPECT_EQ(d.getCustomSetting("levels"), Value::array({3, 7}));
    EXPECT_TRUE(d.hasCustomSetting("levels"));
    EXPECT_FALSE(d.hasCustomSetting("other"));
    // A missing setting reads as null, so hasCustomSetting is the clear way to ask whether it is
    // there.
    EXPECT_TRUE(d.getCustomSetting("other").isNull());
    // A skin's flag is kept as it was sent, here the text "1", and is judged when a skin is
    // chosen.
    EXPECT_EQ(d.skins["gold"], Value("1"));
    EXPECT_EQ(d.max_complete_count, 2);
    EXPECT_TRUE(d.show_sale_button);
    EXPECT_EQ(d.active_interval, 3600);
    EXPECT_EQ(d.eventBannerSourceName, Value("Promos_banner_Sale"));

    // Bad JSON, empty and null values and texts that are no numbers.
    d.update(Value::object({{"custom_settings", "{levels:"},
                            {"skins", "[1,2]"},
                            {"place_to_show", ""},
                            {"weekdays", nullptr},
                            {"audienceExpression", ""},
                            {"priority", "high"},
                            {"id", "x1"},
                            {"show_sale_button", 2},
                            {"event_banner", nullptr}}));
    EXPECT_EQ(d.getCustomSetting("levels"), Value::array({3, 7})) << "the previous value stays";
    EXPECT_EQ(d.skins["gold"], Value("1"));
    const std::string log = Debug::getAllLog("\n");
    EXPECT_NE(log.find("Cannot parse custom_settings for promo [sale]"), std::string::npos) << log;
    EXPECT_NE(log.find("Cannot parse skins for promo [sale]"), std::string::npos);
    // An empty text does not clear a list, so the three places from the first update are still
    // there. The null weekdays and the empty audience keep their values in the same way.
    EXPECT_EQ(d.place_to_show.size(), 3u);
    EXPECT_EQ(d.weekdays, (Names{"1", "3"}));
    EXPECT_EQ(d.audience, "not_payer OR spend_low");
    // Numbers behave differently from lists: text that is no number gives 0 and replaces the old
    // value.
    EXPECT_EQ(d.priority, 0);
    EXPECT_EQ(d.id, 0);
    // The flag was true before, and the value 2 turns it off: it neither counts as true nor leaves
    // the old value standing.
    EXPECT_FALSE(d.show_sale_button);
    // A null banner does overwrite the old one, unlike the null weekdays.
    EXPECT_TRUE(d.eventBannerSourceName.isNull());
    d.update(Value("no object"));  // nothing
    EXPECT_EQ(d.code, "sale");
}

// Round brackets leave the bound out and square ones take it in. The open end counts as 1000000,
// so "(5,~]" still passes 1000000 while "[1,~)" stops at 999999. A "levels" setting replaces the
// interval altogether: with [3,7], level 3 passes outside "[5,20)" and level 5 fails inside it.
// Entries are compared with their type, so the text "3" does not match level 3.
TEST_F(PromoDataTest, TheLevelCheckAtItsEdges) {
    struct Case {
        const char* interval;  // null: the default
        const char* settings;  // custom_settings, or null
        std::vector<int> pass, fail;
    } cases[] = {
        {"[5,20)", nullptr, {5, 19}, {4, 20}},
        {"(5,~]", nullptr, {6, 1000000}, {5, 1000001}},
        {nullptr, nullptr, {1, 999999}, {0, 1000000}},
        {"[1,~)", nullptr, {1, 999999}, {0, 1000000}},
        {"[5,20)", R"({"levels":[3,7]})", {3, 7}, {5, 4, 19}},
        {"[5,20)", R"({"levels":["3",7]})", {7}, {3}},
    };
    for (const auto& c : cases) {
        PromoData d;
        if (c.interval) d.update(Value::object({{"levels_interval", c.interval}}));
        if (c.settings) d.update(Value::object({{"custom_settings", c.settings}}));
        for (int l : c.pass) EXPECT_TRUE(d.checkLevelCondition(l)) << (c.interval ? c.interval : "default") << " " << l;
        for (int l : c.fail)
            EXPECT_FALSE(d.checkLevelCondition(l)) << (c.interval ? c.interval : "default") << " " << l;
    }
}

TEST_F(PromoDataTest, WeekdaysAreTheDevicesLocalDays) {
    // NOW is 10:00 on a Friday in the device's zone (UTC+2); Saturday starts at 22:00 UTC.
    PromoData friday(Value::object({{"weekdays", "5"}}));
    PromoData padded(Value::object({{"weekdays", "1, 5"}}));
    PromoData saturday(Value::object({{"weekdays", "6,0"}}));
    PromoData all;
    EXPECT_TRUE(friday.checkWeekdaysCondition());
    EXPECT_FALSE(padded.checkWeekdaysCondition()) << "\" 5\" is no day";
    EXPECT_FALSE(saturday.checkWeekdaysCondition());
    EXPECT_TRUE(all.checkWeekdaysCondition());
    // From 10:00 this leads to 23:59:59 local time, the last second of Friday. One more second
    // makes it Saturday.
    seconds(14 * 3600 - 1);
    EXPECT_TRUE(friday.checkWeekdaysCondition());
    seconds(1);
    EXPECT_FALSE(friday.checkWeekdaysCondition());
    EXPECT_TRUE(saturday.checkWeekdaysCondition()) << "still Friday in UTC, Saturday on the device";
}

// The words of the expression are looked up among the payer's operands, and a word that is not
// there counts as false. In the second case not_payer is false, but spend_low is true and
// pur_cnt_1 is false, so the bracket holds and so does the whole. An absent expression falls back
// to "all", which is true for this payer.
TEST_F(PromoDataTest, TheAudienceExpressionOverThePayersOperands) {
    Value payer = Value::object(
        {{"operands",
          Value::object({{"all", true}, {"not_payer", false}, {"spend_low", true}, {"pur_cnt_1", false}})}});
    struct {
        const char* expression;
        bool holds;
    } cases[] = {{nullptr, true},
                 {"not_payer OR (spend_low AND NOT pur_cnt_1)", true},
                 {"not_payer", false},
                 {"spend_high", false},
                 {"no_such_word OR false", false},
                 {"true", true}};
    for (const auto& c : cases) {
        PromoData d;
        if (c.expression) d.update(Value::object({{"audienceExpression", c.expression}}));
        EXPECT_EQ(d.checkAudienceCondition(payer), c.holds) << (c.expression ? c.expression : "absent");
    }
    PromoData d(Value::object({{"audienceExpression", "spend_low"}}));
    // Without operands every word is unknown, so even a promotion that could suit the player is
    // held back.
    EXPECT_FALSE(d.checkAudienceCondition(Value::object())) << "no operands";
}

// The count must be below the maximum: with a maximum of 2, one completion passes and "2" does
// not. A maximum of -1 means no limit, so 5 passes, while a maximum of 0 blocks even a count of 0.
// For dontShowAgain, 0 and "0" allow the promotion; 1 and the text "never" both forbid it.
TEST_F(PromoDataTest, NeverAgainAndTheCompleteCountReadNumbersSentAsText) {
    struct {
        Value entry;  // undefined: no entry
        int max;
        bool dontShowAgain, completeCount;
    } cases[] = {
        {Value(), 2, true, true},
        {Value::object({{"dontShowAgain", "0"}, {"completeCount", "1"}}), 2, true, true},
        {Value::object({{"dontShowAgain", 0}, {"completeCount", "2"}}), 2, true, false},
        {Value::object({{"dontShowAgain", 1}, {"completeCount", 5}}), -1, false, true},
        {Value::object({{"completeCount", 0}}), 0, false, false},
        {Value::object({{"dontShowAgain", "never"}}), 1, false, true},
    };
    for (const auto& c : cases) {
        // An undefined entry stands for a promotion with no history at all, which is different
        // from an entry with empty fields.
        setHistory(c.entry.isUndefined() ? Value::object() : Value::object({{"sale", c.entry}}));
        PromoData d(Value::object({{"code", "sale"}, {"max_complete_count", c.max}}));
        EXPECT_EQ(d.checkDontShowAgainCondition(), c.dontShowAgain) << c.entry.dump();
        EXPECT_EQ(d.checkCompleteCountCondition(), c.completeCount) << c.entry.dump();
    }
}

// The period is in hours and the active interval in seconds. A showing 86399 seconds old is one
// second short of 24 hours and blocks. Inside a timed window the promotion may show again: 600
// seconds into 3600 leaves 3000 and starts the timer. At 3601 seconds the window is over and the
// period decides: 24 hours still block, while 1 hour has passed and allows a new showing.
TEST_F(PromoDataTest, ThePeriodAndTheTimedWindow) {
    struct {
        const char* name;
        double period;
        int active;
        Value entry;  // undefined: none
        bool holds;
        // The time left after the check, where -1 means that no window is running. That holds for
        // allowed promotions as well, since a first showing has not opened a window yet.
        int timeLeft;
        bool timer;
    } cases[] = {
        {"no period", 0, -1, Value::object({{"last_showed_date", NOW}}), true, -1, false},
        {"shown a second too recently", 24, -1, Value::object({{"last_showed_date", NOW - 86399}}), false, -1, false},
        {"shown a period ago", 24, -1, Value::object({{"last_showed_date", "1799913600"}}), true, -1, false},
        {"timed, no entry", 24, 3600, Value(), true, -1, false},
        {"inside the window", 24, 3600, Value::object({{"last_showed_date", NOW - 600}}), true, 3000, true},
        {"completed inside the window", 24, 3600,
         Value::object({{"last_showed_date", NOW - 600}, {"last_completed_date", NOW - 600}}), false, -1, false},
        {"window over", 24, 3600, Value::object({{"last_showed_date", NOW - 3601}}), false, -1, false},
        {"window and period over", 1, 3600, Value::object({{"last_showed_date", NOW - 3601}}), true, -1, false},
        // Dates of no sane time are taken as never; one far ahead of the clock holds the longest window.
        {"shown at 1e300", 24, 3600, Value::object({{"last_showed_date", 1e300}}), true, -1, false},
        {"shown at -1e300", 24, 3600, Value::object({{"last_showed_date", -1e300}}), true, -1, false},
        {"shown at NaN", 24, 3600, Value::object({{"last_showed_date", "NaN"}}), true, -1, false},
        {"completed at 1e300", 24, 3600,
         Value::object({{"last_showed_date", NOW - 600}, {"last_completed_date", 1e300}}), true, 3000, true},
        {"shown far ahead", 24, 3600, Value::object({{"last_showed_date", NOW + 5e9}}), true, INT32_MAX, true},
    };
    // A completion dated at the showing itself already closes the window, but one of 1e300 is
    // ignored and the window goes on. A showing 5e9 seconds ahead would leave more seconds than an
    // int can hold, so the time left stops at INT32_MAX.
    for (const auto& c : cases) {
        setHistory(c.entry.isUndefined() ? Value::object() : Value::object({{"sale", c.entry}}));
        // A new object for each case, so a time left or a timer from the case before cannot leak
        // into this one.
        PromoData d(Value::object({{"code", "sale"}, {"show_period", c.period}, {"active_interval", c.active}}));
        EXPECT_EQ(d.checkPeriodCondition(), c.holds) << c.name;
        EXPECT_EQ(d.time_left, c.timeLeft) << c.name;
        EXPECT_EQ(d.timerRunning(), c.timer) << c.name;
    }
}

TEST_F(PromoDataTest, TheTimedWindowTicksUntilATickFindsItOver) {
    // Shown 3598 seconds ago in a window of 3600, so two seconds are left when the check starts
    // the timer.
    setHistory(Value::object({{"sale", Value::object({{"last_showed_date", NOW - 3598}})}}));
    PromoData d(Value::object({{"code", "sale"}, {"show_period", 24}, {"active_interval", 3600}}));
    std::vector<int> ticks;
    d.events().addEventListener(PromoData::EVENT_TIMER_TICK, [&](const FwEvent&) { ticks.push_back(d.time_left); });
    ASSERT_TRUE(d.checkPeriodCondition());
    EXPECT_EQ(d.time_left, 2);
    // Five seconds pass but four ticks are heard. The extra second shows that the timer is quiet
    // once it has stopped.
    for (int i = 0; i < 5; ++i) seconds(1);
    // Since the show: 3599, 3600 (time left 0), 3601 (over), 3602 (stops, still tells).
    EXPECT_EQ(ticks, (std::vector<int>{1, 0, -1, -1}));
    EXPECT_FALSE(d.timerRunning());

    // A completion reported at that moment ends a running window at the next check.
    setHistory(Value::object({{"sale", Value::object({{"last_showed_date", PromoData::now() - 600}})}}));
    ASSERT_TRUE(d.checkPeriodCondition());
    EXPECT_EQ(d.time_left, 3000);
    ticks.clear();
    seconds(1);
    EXPECT_EQ(ticks, (std::vector<int>{2999}));
    // This is the same showing as before, now 601 seconds old after the tick; the completion is
    // the one new fact.
    setHistory(Value::object({{"sale", Value::object({{"last_showed_date", PromoData::now() - 601},
                                                      {"last_completed_date", PromoData::now()}})}}));
    EXPECT_FALSE(d.checkPeriodCondition());
    EXPECT_EQ(d.time_left, -1);
    // The check resets the time left but leaves the timer going. Listeners therefore get one last
    // tick, with -1, and learn that the window has closed.
    EXPECT_TRUE(d.timerRunning());
    seconds(1);
    EXPECT_FALSE(d.timerRunning()) << "the tick after that check stops the timer";
    EXPECT_EQ(ticks.back(), -1);
}

// Skins that are allowed and have plain names are sorted, and the rotation modulo their number
// picks one; "default" is returned as an empty text. With "default" and "gold", rotation 3 gives 3
// % 2 = 1, "gold". A change more than a day old moves the rotation on by one: 4 % 2 = 0, the
// default. Exactly 86400 seconds is not yet more than a day. The sort puts capitals first, so "Z",
// "a", "b" at rotation 1 gives "a".
TEST_F(PromoDataTest, TheSkinByRotationAndByADayOldChange) {
    const char* skins = R"({"default":1,"gold":1,"silver":0})";
    struct {
        const char* name;
        const char* skins;
        Value entry;
        std::string skin;
    } cases[] = {
        {"no entry", skins, Value(), ""},
        {"rotation 3 changed two days ago", skins,
         Value::object({{"skinsRotation", 3}, {"last_skin_changed_date", NOW - 2 * 86400}}), ""},
        {"rotation 3 changed today", skins,
         Value::object({{"skinsRotation", "3"}, {"last_skin_changed_date", NOW - 60}}), "gold"},
        {"exactly a day old", skins, Value::object({{"skinsRotation", 0}, {"last_skin_changed_date", NOW - 86400}}),
         ""},
        {"a day and a second old", skins,
         Value::object({{"skinsRotation", 0}, {"last_skin_changed_date", NOW - 86401}}), "gold"},
        {"capitals first", R"({"b":true,"Z":"1","a":1})",
         Value::object({{"skinsRotation", 1}, {"last_skin_changed_date", NOW}}), "a"},
        {"none allowed", R"({"gold":0})", Value::object({{"skinsRotation", 5}}), ""},
        {"no plain names", R"({"../x":1,"a b":1,"ok-1_x":1})",
         Value::object({{"skinsRotation", 0}, {"last_skin_changed_date", NOW}}), "ok-1_x"},
    };
    for (const auto& c : cases) {
        setHistory(c.entry.isUndefined() ? Value::object() : Value::object({{"sale", c.entry}}));
        PromoData d(Value::object({{"code", "sale"}, {"skins", c.skins}}));
        EXPECT_EQ(d.getNextSkin(), c.skin) << c.name;
    }
}

TEST_F(PromoDataTest, TwoPromotionsThatExcludeEachOtherAreBothBlockedWhileBothAreListed) {
    // Ids are matched whether they come as the number 1 or the text "2". The 99 belongs to no
    // listed promotion and has no effect.
    start(list({record("rate_us", {{"id", 1}, {"incompatibility", "2,99"}}),
                record("sale", {{"id", "2"}, {"incompatibility", "1"}})}));
    auto rate = PromoManager::getPromoInstanceByCode("rate_us")->promoData();
    auto sale = PromoManager::getPromoInstanceByCode("sale")->promoData();
    EXPECT_FALSE(rate->checkCompatibilityCondition());
    EXPECT_FALSE(sale->checkCompatibilityCondition());
    // Now the sale is gone from the list, while the other record still names its id 2.
    promos->setPromos(list({record("rate_us", {{"id", 1}, {"incompatibility", "2,99"}})}));
    PromoManager::loadPromos();
    // The new list takes effect with the server's answer, so the check has to wait for it. The
    // data object fetched before the reload stays in use.
    ASSERT_TRUE(answered("loadPromos", 1));
    EXPECT_TRUE(rate->checkCompatibilityCondition()) << "an id no current promotion has is ignored";
}

// A PromoTimer does not start anything. It reports the state of the promotion's own timer and
// passes its ticks on.
TEST_F(PromoDataTest, APromoTimerHandsTheTicksToItsListenersInOrder) {
    setHistory(Value::object({{"sale", Value::object({{"last_showed_date", NOW - 10}})}}));
    start(list({record("sale", {{"show_period", 24}, {"active_interval", 3600}})}));
    auto promo = PromoManager::getPromoInstanceByCode("sale");
    PromoTimer timer(promo);
    EXPECT_FALSE(timer.isActive());
    std::vector<std::string> heard;
    // The returned number is the handle for taking this listener out again; the second listener is
    // not kept track of and goes with the timer's remove().
    int first = timer.addTickListener([&](const FwEvent&) { heard.push_back("first"); });
    timer.addTickListener([&](const FwEvent&) { heard.push_back("second " + std::to_string(timer.getTimeLeft())); });
    // The period check is what starts the promotion's timer. The showing is 10 seconds old, so
    // 3590 are left, and the first tick reports 3589.
    ASSERT_TRUE(promo->promoData()->checkPeriodCondition());
    EXPECT_TRUE(timer.isActive());
    seconds(1);
    EXPECT_EQ(heard, (Names{"first", "second 3589"}));
    timer.removeTickListener(first);
    seconds(1);
    EXPECT_EQ(heard.back(), "second 3588");
    // Two entries from the first tick and one from the second, since the first listener was taken
    // out between them.
    EXPECT_EQ(heard.size(), 3u);
    // After this the remaining listener hears nothing, though the promotion's window still has
    // most of its hour to run.
    timer.remove();
    seconds(1);
    EXPECT_EQ(heard.size(), 3u);
}

}  // namespace
