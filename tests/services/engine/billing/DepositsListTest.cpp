/*
 * Exercises how DepositsList fetches, refreshes, stores and announces the product catalogue, using
 * a test server and a virtual clock. A test first prepares the device copy, the server's answer
 * and the mode, then calls init, which reads the copy and sends the first request at once. It then
 * moves the clock by an update period and looks at the requests, the groups and the device copy.
 * The state is static, so a test that starts again within its own body has to call reset first.
 * The last two tests pass their own data to sortProducts and offerSuffix and need no fixture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/billing/BillingLinks.h"
#include "engine/billing/DepositsList.h"
#include "engine/billing/ProductFactory.h"
#include "engine/data/DeviceSettingsManager.h"
#include "engine/debug/Exception.h"
#include "engine/events/FwEventType.h"
#include "engine/utils/Time.h"
#include "model/common/GameData.h"
#include "model/generated/BuiltinGameData.h"
#include "rt/core/Json.h"
#include "support/TempDir.h"
#include "support/TransportFixture.h"

using rt::Value;
using testserver::Fault;

namespace {

// A small catalogue of the test's own.
Value entry(const std::string& code, const std::string& type = "credits", const std::string& group = "kassa") {
    // The type serves twice: as the value of "type" and as the key inside "data", so the two agree
    // whatever type is passed.
    return Value::object({{"code", code},
                          {"type", type},
                          {"group", group},
                          {"tier", "t1"},
                          {"data", Value::object({{type, Value::object({{"amount", 10}})}})}});
}
// With the default codes this gives credits_1 and credits_2, both at tier t1 for 0.99 USD. Two
// calls that differ only in the version have equal tiers, which the logging test relies on.
std::string catalogue(const std::string& version, std::vector<std::string> codes = {"credits_1", "credits_2"}) {
    Value list = Value::array();
    for (const auto& c : codes) list.push(entry(c));
    return rt::json::stringify(Value::object({{"depositsList", list},
                                              {"depositsSettings", Value::object({{"VERSION_DEPOSIT", version}})},
                                              {"tiers", Value::object({{"t1", Value::object({{"USD", 0.99}})}})}}));
}

class DepositsListTest : public TransportTest {
protected:
    void SetUp() override {
        TransportTest::SetUp();
        Debug::setEcho(false);
        // Comes before the catalogue is saved below, so that the device copy lands in this test's
        // own directory.
        dir.useAsStorageRoot();
        // Without an authentication key no catalogue request goes out, so each test starts with
        // one and the test of a missing key clears it.
        Framework::user().set("authKey", "key-1");
        Framework::user().set("currencyCode", "USD");
        api->answer("general", "exception", R"({"CONFIG":{},"SRV_PARAMS":""})");
        // The copy the first start seeds from the built-in catalogue.
        DeviceSettingsManager::saveDeposits(GameData::decodeCatalogue(BuiltinGameData::catalogueBytes()));
    }
    // Counts from the start of the test and is not cleared by DepositsList::reset, so tests that
    // restart or loop take the size beforehand and compare the difference.
    std::vector<testserver::Received> requests() const { return api->calls("game", "depositData"); }
    // Returns nothing because ASSERT_TRUE can only be used in a void function. The wait ends at n
    // or more requests; tests that need an exact number check it themselves.
    void waitForRequests(size_t n) {
        ASSERT_TRUE(pumpUntil(run, [&] { return requests().size() >= n; })) << requests().size();
    }
    // Lets every answer on its way arrive.
    void waitForAnswers() {
        ASSERT_TRUE(pumpUntil(run, [&] { return rt::HttpClient::current().pending() == 0; }));
        settle();
    }
    // Reports made: sent, or waiting for their turn.
    static size_t reports() { return static_cast<size_t>(Exception::sentCount()) + Exception::QUEUE().size(); }
    // Advances the virtual clock; the reports go out one per second.
    void later(double ms) {
        // Timers that fall due are run by the advance; the wait then lets the requests they sent
        // be answered. After this call a test can check both the number of requests and what the
        // answers changed.
        run.advance(ms);
        waitForAnswers();
    }
    // Keeps the order of the list, so comparing the result checks the order of the products as
    // well as which ones are there.
    static std::vector<std::string> codes(const ProductList& list) {
        std::vector<std::string> out;
        for (const auto& p : list) out.push_back(p->code());
        return out;
    }
    // Belongs before DepositsList::init in a test that wants no traffic, since init sends its
    // first request straight away. Setting OFFLINE_BEHAVIOR back to false is the way online again.
    void offline() {
        Settings::OFFLINE_BEHAVIOR = true;
        HttpChecker::reset();
    }
    TempDir dir;
};

TEST_F(DepositsListTest, TheFirstRequestForcesAndLaterOnesSendTheVersion) {
    // Replaces the copy saved in SetUp. With no copy there is no version to send, which is why the
    // first request carries "force" and no "vd".
    DeviceSettingsManager::saveDeposits(Value());  // no device copy
    api->answer("game", "depositData", catalogue("7"));
    DepositsList::init();
    waitForRequests(1);
    waitForAnswers();
    EXPECT_EQ(requests()[0].param("force"), "true");
    EXPECT_FALSE(requests()[0].hasParam("vd"));
    EXPECT_EQ(requests()[0].param("user_currency"), "USD");
    EXPECT_EQ(requests()[0].param("simple_list"), "true");
    EXPECT_EQ(requests()[0].param("pv"), "2");
    EXPECT_EQ(DepositsList::getSetting("VERSION_DEPOSIT").toString(), "7");
    // The version has to reach the device copy too, not only memory, because the next start reads
    // it from there.
    EXPECT_EQ(DeviceSettingsManager::getDeposits()["depositsSettings"]["VERSION_DEPOSIT"].toString(), "7");

    // One period later the version 7 just received is known, so "vd" takes the place of "force".
    later(DepositsList::UPDATE_INTERVAL_DEBUG);
    ASSERT_EQ(requests().size(), 2u);
    EXPECT_FALSE(requests()[1].hasParam("force"));
    EXPECT_EQ(requests()[1].param("vd"), "7");
}

// The refresh brings the same catalogue every ten seconds in test mode; its
// settings and tiers go to the log when they change, not on every answer.
TEST_F(DepositsListTest, TheSettingsAndTiersAreLoggedWhenTheyChange) {
    // Counts the places where the text occurs in the whole log so far. The log is never cleared
    // here, so the checks compare with an earlier count.
    const auto times = [](const std::string& what) {
        const std::string log = Debug::getAllLog("\n");
        size_t n = 0;
        for (size_t at = log.find(what); at != std::string::npos; at = log.find(what, at + 1)) ++n;
        return n;
    };
    api->answer("game", "depositData", catalogue("7"));
    DepositsList::init();
    waitForRequests(1);
    waitForAnswers();
    // The counts are taken after the first answer because reading the seeded copy in init may log
    // the same lines. Hence at least one is expected here, and exact numbers only from this point
    // on.
    const size_t settings = times("parseDeposits = has settings");
    const size_t tiers = times("parseDeposits = has tiers");
    EXPECT_GE(settings, 1u);
    EXPECT_GE(tiers, 1u);
    // Three periods with the same version 7 bring three more requests, four in all, and no new log
    // lines.
    for (int i = 0; i < 3; ++i) later(DepositsList::UPDATE_INTERVAL_DEBUG);
    ASSERT_EQ(requests().size(), 4u);
    EXPECT_EQ(times("parseDeposits = has settings"), settings);
    EXPECT_EQ(times("parseDeposits = has tiers"), tiers);

    // Only the version differs from the previous answer. The settings are logged once more, while
    // the tiers, still t1 at 0.99 USD, are not.
    api->answer("game", "depositData", catalogue("8"));
    later(DepositsList::UPDATE_INTERVAL_DEBUG);
    EXPECT_EQ(times("parseDeposits = has settings"), settings + 1);
    EXPECT_EQ(times("Version deposits = 8"), 1u);
    EXPECT_EQ(times("parseDeposits = has tiers"), tiers);
    EXPECT_EQ(DepositsList::getSetting("VERSION_DEPOSIT").toString(), "8");
}

TEST_F(DepositsListTest, ThePeriodFollowsTheMode) {
    for (const char* mode : {"PRODUCTION", "DEBUG"}) {
        SCOPED_TRACE(mode);
        // Ends the previous pass before the mode changes, so that its refresh does not add to the
        // requests counted in this one.
        DepositsList::reset();
        const size_t before = requests().size();
        Settings::setSetting("MODE", mode);
        DepositsList::init();
        waitForRequests(before + 1);
        waitForAnswers();
        later(DepositsList::UPDATE_INTERVAL_DEBUG);
        const size_t afterTen = requests().size() - before;
        // Together with the step above this makes exactly one production period. In PRODUCTION
        // that is the first request and one tick, 2 in all. In DEBUG it is the first request and
        // 30 ticks, 31 in all, so the production period is 30 times the debug one.
        later(DepositsList::UPDATE_INTERVAL - DepositsList::UPDATE_INTERVAL_DEBUG);
        if (std::string(mode) == "PRODUCTION") {
            EXPECT_EQ(afterTen, 1u);
            EXPECT_EQ(requests().size() - before, 2u);
        } else {
            EXPECT_EQ(afterTen, 2u);
            EXPECT_EQ(requests().size() - before, 31u);
        }
    }
}

TEST_F(DepositsListTest, NothingLeavesOfflineOrWithoutAnAuthKey) {
    Framework::user().set("authKey", "");
    DepositsList::init();
    // Two periods cover the request at the start as well as the ticks after it: neither may send
    // anything without the key.
    later(DepositsList::UPDATE_INTERVAL_DEBUG * 2);
    EXPECT_TRUE(requests().empty());
    // The seeded copy was read: the shop works offline.
    EXPECT_FALSE(DepositsList::list().empty());
}

// Follows a start that has nothing to show: no copy and no connection. The missing copy is
// reported once, the retry passes without a request, and the catalogue arrives only after the
// connection is back.
TEST_F(DepositsListTest, WithNoCopyAndOfflineOneReportAndOneRetryThenTheFirstTickOnline) {
    DeviceSettingsManager::saveDeposits(Value());
    offline();
    DepositsList::init();
    // Longer than the one second between reports, so a report that did not wait for the connection
    // would have had its turn.
    later(1500);
    EXPECT_TRUE(requests().empty());
    EXPECT_EQ(reports(), 1u) << "the report waits while offline";
    later(DepositsList::RETRY_DELAY);  // the retry sends nothing while offline
    EXPECT_TRUE(requests().empty());
    // The flag is cleared before the event, so that whoever hears HTTP_AVAILABLE already finds the
    // program online.
    Settings::OFFLINE_BEHAVIOR = false;
    EventDispatcherFW::dispatchEventWith(FwEventType::HTTP_AVAILABLE);
    later(DepositsList::UPDATE_INTERVAL_DEBUG);
    // Exactly one request shows that the retry made while offline was not kept and sent in
    // addition to the tick.
    EXPECT_EQ(requests().size(), 1u);
    // Leaves time for a waiting report to go out. The total stays 1 because reports() adds the
    // sent ones to the queued ones.
    later(2000);
    EXPECT_EQ(reports(), 1u) << "one report for the missing copy";
    EXPECT_FALSE(DepositsList::list().empty());
}

TEST_F(DepositsListTest, EntriesAsAListAnObjectOrABareDocument) {
    // Gives the settings version 3 and a price for t1. The documents below carry neither, so
    // finding both after each case proves that they were kept.
    api->answer("game", "depositData", catalogue("3", {"credits_1"}));
    DepositsList::init();
    waitForRequests(1);
    waitForAnswers();
    struct Case {
        const char* name;
        Value document;
        std::vector<std::string> codes;
    };
    // The bare forms have no "depositsList" key, so the document itself is taken as the entries.
    // The string in the bare list is no entry and is skipped, which leaves credits_7 alone.
    const Case cases[] = {
        {"a list",
         Value::object({{"depositsList", Value::array({entry("credits_4"), entry("credits_5")})}}),
         {"credits_4", "credits_5"}},
        {"an object", Value::object({{"depositsList", Value::object({{"a", entry("credits_6")}})}}), {"credits_6"}},
        {"a bare list", Value::array({entry("credits_7"), Value("junk")}), {"credits_7"}},
        {"a bare object",
         Value::object({{"x", entry("credits_8")}, {"y", entry("credits_9")}}),
         {"credits_8", "credits_9"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        api->answer("game", "depositData", rt::json::stringify(c.document));
        const size_t n = requests().size();
        later(DepositsList::UPDATE_INTERVAL_DEBUG);
        ASSERT_EQ(requests().size(), n + 1);
        // The comparison is exact, so each case also shows that the new groups replace the old
        // ones: after the second case credits_4 and credits_5 are gone and only credits_6 is
        // listed.
        EXPECT_EQ(codes(DepositsList::getListByGroupAndType("kassa", "credits")), c.codes);
        // A document without "depositsList" leaves the settings and tiers.
        EXPECT_EQ(DepositsList::getSetting("VERSION_DEPOSIT").toString(), "3");
        EXPECT_DOUBLE_EQ(DepositsList::tiers()->getPrice("t1", "USD"), 0.99);
    }
}

TEST_F(DepositsListTest, AnswersThatAreNoCatalogueLeaveGroupsSettingsAndTheCopy) {
    api->answer("game", "depositData", catalogue("4"));
    DepositsList::init();
    waitForRequests(1);
    waitForAnswers();
    // Taken after version 4 was stored, as the state that each bad answer below has to leave
    // untouched.
    const Value copy = DeviceSettingsManager::getDeposits();
    struct Case {
        const char* name;
        std::string body;
        bool reported;
    };
    // An answer that arrives but holds no catalogue is reported, while a request that fails on the
    // way is not. The object with {"code":"x"} shows that a code alone does not make a product
    // entry.
    const Case cases[] = {
        {"an error object", R"({"error":{"code":"31","message":"no"}})", true},
        {"null", "null", true},
        {"true", "true", true},
        {"other text", "<html>busy</html>", true},
        {"an object without a product entry", R"({"a":1,"b":{"code":"x"}})", true},
        {"a failure", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.body.empty())
            api->fault("game", "depositData", Fault{Fault::Kind::Fail, 0, 500, 1});
        else
            api->answer("game", "depositData", c.body);
        // Reports add up from case to case, so only the difference belongs to the current one.
        const size_t before = reports();
        later(DepositsList::UPDATE_INTERVAL_DEBUG);
        EXPECT_EQ(codes(DepositsList::getListByGroupAndType("kassa", "credits")),
                  (std::vector<std::string>{"credits_1", "credits_2"}));
        EXPECT_EQ(DepositsList::getSetting("VERSION_DEPOSIT").toString(), "4");
        EXPECT_TRUE(DeviceSettingsManager::getDeposits().deepEquals(copy));
        EXPECT_EQ(reports() - before, c.reported ? 1u : 0u);
    }
    // An empty "depositsList" is a catalogue: the groups empty out.
    api->answer("game", "depositData", R"({"depositsList":[]})");
    later(DepositsList::UPDATE_INTERVAL_DEBUG);
    EXPECT_TRUE(DepositsList::getGroup("kassa").empty());
    // The lookup by code does not depend on the groups: credits_2 is still found although no group
    // lists it any more.
    EXPECT_TRUE(DepositsList::getProductByCode("credits_2")) << "products stay known";
}

TEST_F(DepositsListTest, OneRetryAfterTenSecondsOnlyWhileNoProductIsKnown) {
    // The production period is much longer than the retry delay, so the requests in the first two
    // steps can only come from retries.
    Settings::setSetting("MODE", "PRODUCTION");
    DeviceSettingsManager::saveDeposits(Value());
    api->answer("game", "depositData", "null");
    DepositsList::init();  // the missing copy and the answer: one retry armed
    waitForRequests(1);
    waitForAnswers();
    // The missing copy and the "null" answer are both reasons to retry, yet only one request
    // follows: 2 in all, not 3.
    later(DepositsList::RETRY_DELAY);
    EXPECT_EQ(requests().size(), 2u);
    api->answer("game", "depositData", catalogue("5"));
    // The second answer was "null" as well, so another retry was armed. This one, the third
    // request, brings the catalogue.
    later(DepositsList::RETRY_DELAY);
    EXPECT_EQ(requests().size(), 3u);
    // Products known: a failure arms no retry.
    api->answer("game", "depositData", "null");
    // Two retry delays have passed already, so this completes one full period and the fourth
    // request is the regular tick.
    later(DepositsList::UPDATE_INTERVAL - 2 * DepositsList::RETRY_DELAY);
    EXPECT_EQ(requests().size(), 4u);
    // Three delays are enough for a retry to show itself but too short for the next tick, so the
    // number stays at 4.
    later(DepositsList::RETRY_DELAY * 3);
    EXPECT_EQ(requests().size(), 4u);
}

TEST_F(DepositsListTest, TheCopyIsReadAtTheNextStartAndSeededOnTheFirst) {
    DeviceSettingsManager::saveDeposits(Value());
    // Lets the init below run as on a first start, when the device has no catalogue yet.
    GameData::reset();
    GameData::init();  // seeds the built-in catalogue
    offline();
    DepositsList::init();
    // Version 1 marks the built-in catalogue and version 2 the one the test server gives by
    // default, so the version tells which of them was read.
    EXPECT_EQ(DepositsList::getSetting("VERSION_DEPOSIT").toString(), "1");
    // The suffixes are the three that offerSuffix can return; each of the nine combinations must
    // have credits, or some player would find an empty shop.
    for (const char* group : {"kassa", "out_of_credits", "first_time_kassa"})
        for (const char* suffix : {"_s", "_h", "_w"})
            EXPECT_FALSE(DepositsList::getListByGroupAndType(std::string(group) + suffix, "credits").empty())
                << group << suffix;
    EXPECT_FALSE(DepositsList::getListByGroupAndType("money_box", "item").empty());

    // Online, the server's catalogue replaces the copy; the next start reads it.
    DepositsList::reset();
    // Forgets the products as well as the groups, as a real restart would, so that what is found
    // afterwards comes from the copy or the server.
    ProductFactory::reset();
    Settings::OFFLINE_BEHAVIOR = false;
    DepositsList::init();
    waitForRequests(1);
    waitForAnswers();
    EXPECT_EQ(DepositsList::getSetting("VERSION_DEPOSIT").toString(), "2");
    DepositsList::reset();
    ProductFactory::reset();
    offline();
    DepositsList::init();
    // Nothing can be fetched now, so version 2 can only come from the device, where the online
    // start stored it.
    EXPECT_EQ(DepositsList::getSetting("VERSION_DEPOSIT").toString(), "2");
}

TEST_F(DepositsListTest, AnnouncedOnTheBillingReadinessAndAfterACurrencyChangeOnly) {
    // The billing service is not ready at once here.
    BillingLinks::get().updateBillingService = [] {};
    auto events = recordEvents({FwEventType::DEPOSITS_LOADED_AND_UPDATED});
    offline();
    Framework::user().set("currencyCode", "EUR");  // before the first announcement: not heard
    DepositsList::init();
    // Changes the currency after init but still before the announcement, which must not raise the
    // event either.
    Framework::user().set("currencyCode", "RUB");
    EXPECT_TRUE(events->empty());
    EXPECT_FALSE(DepositsList::loaded());
    EventDispatcherFW::dispatchEventWith(FwEventType::DEPOSITS_LOADED);
    EXPECT_EQ(events->size(), 1u);
    EXPECT_TRUE(DepositsList::loaded());
    EventDispatcherFW::dispatchEventWith(FwEventType::DEPOSITS_LOADED);
    EXPECT_EQ(events->size(), 1u) << "the listener went with the announcement";

    // The EUR price must be in the table before the currency changes, because the change is what
    // gives the products their new price. The 0.95 expected below comes from here.
    DepositsList::tiers()->parse(Value::object({{"t1", Value::object({{"USD", 0.99}, {"EUR", 0.95}})}}));
    Framework::user().set("currencyCode", "EUR");
    EXPECT_EQ(events->size(), 2u);
    ProductPtr p = DepositsList::getProductByCode("credits_1");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->currency(), "EUR");
    EXPECT_DOUBLE_EQ(p->price(), 0.95);
    Framework::user().set("currencyCode", "EUR");
    EXPECT_EQ(events->size(), 2u) << "no change, no event";
}

TEST_F(DepositsListTest, ProductsByCodeWithTheStorePrefixAndListsOfMissingGroups) {
    offline();
    DepositsList::init();
    Settings::setSetting("DEPOSITS_PREFIX", "com.demo.");
    ASSERT_TRUE(DepositsList::getProductByCode("credits_1"));
    // Compares the pointers: the store's code leads to the same product object, not to a second
    // one. Only the configured prefix is removed, so "com.other." finds nothing.
    EXPECT_EQ(DepositsList::getProductByCode("com.demo.credits_1"), DepositsList::getProductByCode("credits_1"));
    EXPECT_FALSE(DepositsList::getProductByCode("com.other.credits_1"));
    Settings::setSetting("DEPOSITS_PREFIX", "");
    EXPECT_FALSE(DepositsList::getProductByCode("com.demo.credits_1"));

    ProductList missing = DepositsList::getListByGroupAndType("no_such_group", "credits");
    EXPECT_TRUE(missing.empty());
    // Adds to the returned lists and then asks for them again. A caller may change what it was
    // given without the product turning up in the stored groups.
    missing.push_back(DepositsList::getProductByCode("credits_1"));
    ProductList kassa = DepositsList::getListByGroupAndType("kassa", "lives");
    kassa.push_back(missing[0]);
    EXPECT_TRUE(DepositsList::getListByGroupAndType("no_such_group", "credits").empty());
    EXPECT_TRUE(DepositsList::getListByGroupAndType("kassa", "lives").empty());
    EXPECT_TRUE(DepositsList::getGroup("no_such_group").empty());
    EXPECT_TRUE(DepositsList::getSetting("NO_SUCH_KEY").isUndefined());
}

TEST_F(DepositsListTest, TheOfferSuffixReadsThePlayersLevelTheServerClockAndTheDevicesZone) {
    // Sunday 2026-12-27 23:30 UTC is Monday at UTC+3.
    Time::updateTimes(Value::object({{"stime", 1798414200}}));
    // The offset is in minutes and is subtracted from UTC, so -180 means three hours ahead: Sunday
    // 23:30 becomes Monday 02:30, a weekday.
    Time::timezoneOffsetMinutes = [] { return -180.0; };
    // Level 4 gives "_s" whatever the day; from level 5 the weekday decides between "_w" and "_h".
    Framework::user().setLevel(4);
    EXPECT_EQ(DepositsList::offerSuffix(), "_s");
    Framework::user().setLevel(5);
    EXPECT_EQ(DepositsList::offerSuffix(), "_w");
    Time::timezoneOffsetMinutes = [] { return 0.0; };
    EXPECT_EQ(DepositsList::offerSuffix(), "_h");
    // A clock or zone from outside of no sane size gives a suffix still.
    for (double clock : {1e300, -1e300, std::nan("")}) {
        // No weekday can be expected for such values, so the check accepts either suffix. Level 5
        // rules out "_s".
        SCOPED_TRACE(clock);
        const std::string suffix = DepositsList::offerSuffix(5, clock, 0);
        EXPECT_TRUE(suffix == "_w" || suffix == "_h") << suffix;
    }
    const std::string zoned = DepositsList::offerSuffix(5, 1798414200, 1e300);
    EXPECT_TRUE(zoned == "_w" || zoned == "_h") << zoned;
}

TEST(DepositsOrder, EachTypeByItsRule) {
    // Price and coins default to 0, so in the lists built from codes alone the code decides the
    // order.
    auto make = [](const char* code, double price = 0, int coins = 0) {
        ProductPtr p = ProductFactory::makeKind("credits");
        p->parseData(Value::object({{"code", code}, {"price", price}, {"priceCoins", coins}}));
        return p;
    };
    DepositGroups groups;
    groups["kassa"]["credits"] = {make("c_1"), make("c_2"), make("c_10"), make("c_6")};
    groups["kassa"]["pack"] = {make("p_2"), make("p_10"), make("P_3")};
    groups["kassa"]["boosters"] = {make("b_a", 4.99, 100), make("b_b", 9.99, 50), make("b_c", 4.99, 300)};
    groups["kassa"]["lives"] = {make("l_b"), make("l_a")};
    DepositsList::sortProducts(groups);
    auto codes = [&](const char* type) {
        std::vector<std::string> out;
        for (const auto& p : groups["kassa"][type]) out.push_back(p->code());
        return out;
    };
    // Codes compare as text, not as numbers. Credits run downwards, with c_2 before c_10; packs
    // run upwards, with p_10 before p_2 and the capital P ahead of both.
    EXPECT_EQ(codes("credits"), (std::vector<std::string>{"c_6", "c_2", "c_10", "c_1"}));
    EXPECT_EQ(codes("pack"), (std::vector<std::string>{"P_3", "p_10", "p_2"}));
    // The higher price comes first, so b_b at 9.99 leads. b_c and b_a both cost 4.99, and there
    // the larger number of coins, 300 against 100, goes first.
    EXPECT_EQ(codes("boosters"), (std::vector<std::string>{"b_b", "b_c", "b_a"}));
    EXPECT_EQ(codes("lives"), (std::vector<std::string>{"l_a", "l_b"}));
}

// Passes level, clock and zone as arguments, so the result does not depend on the player or the
// device.
TEST(DepositsOfferSuffix, ByLevelAndTheLocalWeekdayOfTheServerClock) {
    // Saturday 2026-12-26 23:30 UTC: Sunday in UTC+3 (offset -180), Saturday in UTC-5 (offset 300).
    const double saturdayLate = 1798327800;
    // Seconds in a day. Every row keeps the time 23:30 UTC, so an offset of -180 crosses into the
    // next day, while 300 only goes back to 18:30 on the same day.
    const double day = 86400;
    struct Case {
        int level;
        double time, offset;
        const char* suffix;
    };
    const Case cases[] = {
        {4, saturdayLate, 0, "_s"},
        {5, saturdayLate, 0, "_h"},
        {5, saturdayLate + day, -180, "_w"},     // Sunday in UTC, Monday at UTC+3
        {5, saturdayLate - day, -180, "_h"},     // Friday in UTC, Saturday at UTC+3
        {5, saturdayLate + 2 * day, 300, "_w"},  // Monday in UTC and at UTC-5
        {5, saturdayLate + 3 * day, 0, "_w"},
        {5, saturdayLate + 4 * day, 0, "_w"},
        {5, saturdayLate + 5 * day, 0, "_w"},
        {5, saturdayLate + 6 * day, 0, "_w"},  // Friday
        {5, saturdayLate + day, 0, "_h"},      // Sunday
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.time) + " " + std::to_string(c.offset));
        EXPECT_EQ(DepositsList::offerSuffix(c.level, c.time, c.offset), c.suffix);
    }
}

}  // namespace
