/*
 * Checks the table that maps numeric event ids to attribution event names, and the wrapper that
 * sends events by those ids. TrackEvent() looks the name up, turns the parameters into JSON and
 * passes both to the desktop service, whose record the tests read; an id without a name ends in a
 * log line. Purchase outcomes come in through static functions of Statistic. The wrapper starts on
 * first use and reads the deployment then, so settings and platform must be in place before the
 * first call.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/mobile/ApplicationExtended.h"
#include "engine/mobile/MobileSetupAppsFlyer.h"
#include "engine/mobile/Statistic.h"
#include "engine/mobile/StatisticAppsFlyer.h"
#include "rt/platform/DesktopAttribution.h"
#include "support/MobileFixture.h"

namespace {

// A table built by a subclass, which may still ask for ids until it locks.
class OpenTable : public SetupAppsFlyer {
public:
    // lock() is not public in the base, so the test needs this way in to end the numbering at a
    // moment it chooses.
    void close() { lock(); }
};

using AttributionTableTest = MobileFixture;

TEST_F(AttributionTableTest, IdsAreHandedOutInOrderUntilLocked) {
    OpenTable table;
    // Ids start at 0 and the table's own run to 12, so the first one a subclass can ask for is 13.
    EXPECT_EQ(table.event_token_first_click, 0);
    EXPECT_EQ(table.event_token_content_view, 9);
    EXPECT_EQ(table.event_token_platform_amazon, 12);
    EXPECT_EQ(table.next(), 13);
    table.close();
    // Caught by hand because the message is checked as well as the type. Without an exception,
    // FAIL() ends the test there.
    try {
        table.next();
        FAIL() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "SetupAppsFlyer, enumerator locked");
    }
    // The product's table is locked once it is constructed, so its ids cannot grow at run time.
    MobileSetupAppsFlyer product;
    EXPECT_THROW(product.next(), std::logic_error);
}

TEST_F(AttributionTableTest, LookUpsInsideAndOutsideTheTable) {
    struct Case {
        int id;
        std::optional<std::string> code;
        const char* warning;
    };
    // Two kinds of miss are told apart: 9 is a valid id that has no name, while 13 is one past the
    // last id and -1 lies below the first. Both return no value and log a warning.
    const Case cases[] = {
        {0, "af_first_click", nullptr},
        {6, "af_revenue", nullptr},
        {8, "af_level", nullptr},
        {11, "af_platform_android", nullptr},
        {12, "af_platform_amazon", nullptr},
        {9, std::nullopt, "SetupAppsFlyer::getCode index [9] is not set"},
        {13, std::nullopt, "SetupAppsFlyer::getCode index [13] is out of bounds"},
        {-1, std::nullopt, "SetupAppsFlyer::getCode index [-1] is out of bounds"},
    };
    MobileSetupAppsFlyer table;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Cleared for each case so that the count of warnings belongs to this lookup alone.
        Debug::reset();
        EXPECT_EQ(table.getCode(c.id), c.code);
        if (c.warning)
            EXPECT_EQ(logged(c.warning), 1u);
        else
            EXPECT_EQ(logged("SetupAppsFlyer::getCode"), 0u);
    }
}

class AttributionServiceTest : public MobileFixture {
protected:
    // Asks for the service on each call instead of keeping it, because a test may reset the native
    // services in between.
    static rt::DesktopAttribution& service() { return *rt::NativeServices::desktopAttribution(); }
};

TEST_F(AttributionServiceTest, StartsOnceOnAPhone) {
    StatisticAppsFlyer& af = StatisticAppsFlyer::getInstance();
    EXPECT_TRUE(af.initialized());
    EXPECT_EQ(logged("StatisticAppsFlyer initializing..."), 1u);
    EXPECT_EQ(service().developerKey(), "af-key");
    EXPECT_FALSE(service().appId().has_value());  // the store id goes only to iOS
    EXPECT_TRUE(service().conversionListener());
    EXPECT_EQ(service().currency(), "USD");
    // The attribution service knows the player by the same device id as the application.
    EXPECT_EQ(service().appUserId(), *ApplicationExtended::getInstance().udid());
    EXPECT_FALSE(service().collectAndroidId());
    EXPECT_FALSE(service().collectImei());
    EXPECT_EQ(service().launches(), 1);
    EXPECT_EQ(service().deepLinks(), 1);
    EXPECT_FALSE(service().debug());  // production
    // The second call returns the running instance; another launch would count the session twice.
    StatisticAppsFlyer::getInstance();
    EXPECT_EQ(service().launches(), 1);

    // Plays a callback from the service: its name and raw data go to the log unchanged.
    service().report("onConversionDataLoaded", R"({"af_status":"Organic"})");
    EXPECT_EQ(logged(R"(StatisticAppsFlyer -- Event: onConversionDataLoaded; Data: {"af_status":"Organic"})"), 1u);
}

TEST_F(AttributionServiceTest, DebugLoggingOutsideProduction) {
    // Installed before the first getInstance(), since the debug switch is set while the wrapper
    // starts.
    install("Test Slots [DEV]", kKeys);
    StatisticAppsFlyer::getInstance();
    EXPECT_TRUE(service().debug());
}

TEST_F(AttributionServiceTest, EventsGoOutByIdWithJsonParameters) {
    const SetupAppsFlyer& ids = StatisticAppsFlyer::SETUP();
    // Four calls follow but two events go out: ids 9 and 42 have no name, so they only log.
    StatisticAppsFlyer::TrackEvent(ids.event_token_loaded);
    StatisticAppsFlyer::TrackEvent(
        ids.event_token_revenue,
        rt::Value::object({{"af_content_id", "credits_1"}, {"af_revenue", 0.99}, {"af_currency", "USD"}}));
    StatisticAppsFlyer::TrackEvent(ids.event_token_content_view);  // no name: nothing sent
    StatisticAppsFlyer::TrackEvent(42);
    ASSERT_EQ(service().events().size(), 2u);
    // Without parameters the event still carries an empty JSON object.
    EXPECT_EQ(service().events()[0], std::make_pair(std::string("af_loaded"), std::string("{}")));
    EXPECT_EQ(service().events()[1].first, "af_revenue");
    // Compared as text, so the keys must keep the order in which they were given.
    EXPECT_EQ(service().events()[1].second, R"({"af_content_id":"credits_1","af_revenue":0.99,"af_currency":"USD"})");
    EXPECT_EQ(logged("StatisticAppsflyer::trackEvent, af_loaded: {}"), 1u);
    EXPECT_EQ(logged("SetupAppsFlyer::getCode index [9] is not set"), 1u);
    EXPECT_EQ(logged("SetupAppsFlyer::getCode index [42] is out of bounds"), 1u);
}

TEST_F(AttributionServiceTest, APurchasesOutcomeIsAttributedWithoutTheStatisticsHub) {
    using Events = std::vector<std::pair<std::string, std::string>>;
    // The purchase below has quantity 2, yet the revenue sent is the price 4.99 and not 9.98.
    const rt::Value product = rt::Value::object({{"code", "pack_2"}, {"price", 4.99}, {"currency", "EUR"}});
    const rt::Value result = rt::Value::object({{"product", product}, {"quantity", 2}});
    const rt::Value noProduct = rt::Value::object({{"product", nullptr}, {"quantity", 1}});
    struct Case {
        const char* name;
        // Plain function pointers: the outcomes are reported with no hub created.
        void (*report)(const rt::Value&);
        Events sent;
    };
    const Case cases[] = {
        {"done",
         &Statistic::registerRequestBuyDone,
         {{"af_pay_success", R"({"af_content_id":"pack_2"})"},
          {"af_revenue", R"({"af_content_id":"pack_2","af_revenue":4.99,"af_currency":"EUR"})"}}},
        {"failed", &Statistic::registerRequestBuyFailed, {{"af_pay_error", R"({"af_content_id":"pack_2"})"}}},
        {"dismissed", &Statistic::registerRequestBuyDismissed, {{"af_pay_cancel", R"({"af_content_id":"pack_2"})"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The service's record grows from case to case, so only the events added after this point
        // are compared.
        const size_t before = service().events().size();
        // A result with a null product and a null result both send nothing, as there is no code to
        // name.
        c.report(noProduct);
        c.report(nullptr);
        EXPECT_EQ(service().events().size(), before);
        c.report(result);
        EXPECT_EQ(Events(service().events().begin() + static_cast<std::ptrdiff_t>(before), service().events().end()),
                  c.sent);
    }
    // The outcomes go straight to the attribution service and leave nothing waiting for the hub.
    EXPECT_TRUE(Statistic::queue().empty());
}

TEST_F(AttributionServiceTest, OffWhereItCannotRunNothingIsEverSent) {
    struct Case {
        const char* name;
        const char* manufacturer;
        const char* deployment;
        const char* warning;
    };
    const Case cases[] = {
        {"desktop machine", "Linux", kKeys, "StatisticAppsflyer is not supported for current platform"},
        {"no developer key", "Android Linux", "{}", "no developer key in the deployment settings"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared before install() so that the next use attempts a start again under this case's
        // settings.
        StatisticAppsFlyer::reset();
        rt::NativeServices::reset();
        Debug::reset();
        install("Test Slots", c.deployment);
        // Set before TrackEvent(), which makes the first use and with it the platform check.
        rt::Capabilities::info().manufacturer = c.manufacturer;
        StatisticAppsFlyer::TrackEvent(StatisticAppsFlyer::SETUP().event_token_first_click);
        EXPECT_FALSE(StatisticAppsFlyer::getInstance().initialized());
        // The wrapper is used twice in this case, but the reason is logged once.
        EXPECT_EQ(logged(c.warning), 1u);
        EXPECT_TRUE(rt::NativeServices::journal().empty());
        EXPECT_EQ(StatisticAppsFlyer::SETUP().getCode(0), std::string("af_first_click"));  // the table is there anyway
    }
}

}  // namespace
