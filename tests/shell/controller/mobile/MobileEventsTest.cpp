/*
 * Checks how links, lifecycle changes and bus events on a phone are turned into stored settings,
 * requests and prompts. The link parser is tested alone, from a string to the object kept or to
 * nothing. The other tests start a local server and run the device set-up, then raise events
 * through rt::NativeApplication or the Framework bus. Results are read back from the settings, the
 * calls the server recorded and ApplicationJournal, which notes the phone and mail calls in order.
 * The set-up has to come before the first event, because it makes the router that listens.
 */
#include <gtest/gtest.h>

#include "ApplicationLinks.h"
#include "Framework.h"
#include "SocialNetwork.h"
#include "controller/mobile/MobileEvents.h"
#include "engine/data/AmfFileCodec.h"
#include "engine/data/DeviceSettingsManager.h"
#include "engine/events/FwEventType.h"
#include "engine/mobile/Statistic.h"
#include "engine/setup/MobileSetup.h"
#include "engine/setup/SetupApi.h"
#include "engine/social/SocialNetworkEvents.h"
#include "engine/transport/Http.h"
#include "engine/transport/HttpChecker.h"
#include "engine/user/FwUser.h"
#include "engine/utils/StringUtils.h"
#include "model/common/GameData.h"
#include "model/common/Settings.h"
#include "rt/core/Json.h"
#include "rt/io/Storage.h"
#include "rt/platform/NativeApplication.h"
#include "support/ApplicationJournal.h"
#include "support/MobileFixture.h"
#include "support/NetWait.h"
#include "testserver/GameApiServer.h"
#include "testserver/SetupServer.h"
#include "testserver/TestServer.h"
#include "wiring/BootWiring.h"

namespace {

TEST(InvocationLinkTest, TheWholeQueryIsKeptAndTheNamesTheProductReadsAreChecked) {
    struct Case {
        const char* name;
        std::string link;
        const char* kept;  // JSON of the object kept, or null when the link is refused
    };
    // A link needs exactly one question mark and name=value parts. Names are compared after
    // decoding, so "newRoo%6D" counts as "newRoom", and a repeat of a name the product reads
    // refuses the whole link, while for other names the last value wins. A hall id must be digits,
    // and 11 of them are too many; a country code must be three letters. The last case exceeds the
    // limit because 14 characters stand before the padding in its query.
    const Case cases[] = {
        {"both names", "slots://open?newRoom=4&userCountryISO3Code=DEU",
         R"({"newRoom":"4","userCountryISO3Code":"DEU"})"},
        {"names of the server's are kept too", "slots://open?a=1&newRoom=12&b=two",
         R"({"a":"1","newRoom":"12","b":"two"})"},
        {"percent-encoding", "x?userCountryISO3Code=%46RA", R"({"userCountryISO3Code":"FRA"})"},
        {"only names of the server's", "slots://open?a=1&b=two", R"({"a":"1","b":"two"})"},
        {"no question mark", "slots://open", nullptr},
        {"two question marks", "slots://open?newRoom=1?x=2", nullptr},
        {"not name=value", "slots://open?newRoom", nullptr},
        {"broken escape", "slots://open?newRoom=%G1", nullptr},
        {"a hall id that is not digits", "slots://open?newRoom=1;drop", nullptr},
        {"a hall id too long", "slots://open?newRoom=12345678901", nullptr},
        {"a country code of four letters", "slots://open?userCountryISO3Code=DEUT", nullptr},
        {"a country code with digits", "slots://open?userCountryISO3Code=D3U", nullptr},
        {"a repeated name", "slots://open?newRoom=1&newRoom=2", nullptr},
        {"a repeated name, once percent-encoded", "slots://open?newRoom=1&newRoo%6D=2", nullptr},
        {"a repeated name, both encoded", "slots://open?%75serCountryISO3Code=DEU&userCountryISO3Cod%65=FRA", nullptr},
        {"an encoded name alone", "slots://open?newRoo%6D=7", R"({"newRoom":"7"})"},
        {"a name of the server's repeated: its last value", "slots://open?a=1&%61=2&newRoom=3",
         R"({"a":"2","newRoom":"3"})"},
        {"too long", "slots://open?newRoom=1&pad=" + std::string(MobileEvents::MAX_QUERY_BYTES, 'x'), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto kept = MobileEvents::parseInvocation(c.link);
        if (!c.kept) {
            // The streamed dump is evaluated only when the expectation fails, that is when a value
            // exists, so an empty result is not dereferenced.
            EXPECT_FALSE(kept.has_value()) << kept->dump();
            continue;
        }
        ASSERT_TRUE(kept.has_value());
        // Comparing the JSON text also fixes the order of the names: "a", "newRoom", "b" stay as
        // the link gave them and are not sorted.
        EXPECT_EQ(rt::json::stringify(*kept), c.kept);
    }
}

class MobileEventsTest : public MobileFixture {
protected:
    void SetUp() override {
        MobileFixture::SetUp();
        // The server has to run before the game API and the set-up service are built on it and
        // before its address goes into the settings.
        ASSERT_TRUE(server.start());
        api = std::make_unique<testserver::GameApiServer>(server);
        setup = std::make_unique<testserver::SetupServer>(*api);
        Settings::OFFLINE_BEHAVIOR = true;
        testsupport::ApplicationJournal::install();
        BootWiring::nativeEvents();
        MobileSetup::init();  // the device set-up makes the router
        run->pump();
        GameData::init();
        Settings::setSetting("SERVER_FOR_INITIAL_DATA", api->baseUrl());
        // Only the names are noted, in order of arrival, so a test can tell that an event was
        // passed on even when its link was refused.
        for (const char* name : {"invoke", "activate", "deactivate"})
            Framework::addEventListener(name, [this, name](const FwEvent&) { bus.push_back(name); });
    }
    // The checker and the HTTP state are dropped before the server stops, so no request is left
    // running against a server that is gone.
    void TearDown() override {
        checker.reset();
        Http::reset();
        HttpChecker::reset();
        MobileFixture::TearDown();
        server.stop();
    }
    // Waits until the checker has reached the server and raised its flag. Tests that expect a user
    // data request call this first.
    void goOnline() {
        checker = std::make_unique<HttpChecker>(api->baseUrl() + "mmr.php");
        ASSERT_TRUE(pumpUntil(*run, [] { return HttpChecker::flag(); }));
    }
    size_t userDataRequests() const { return api->calls("setup", "getUserData").size(); }
    static std::vector<std::string> noted() { return testsupport::ApplicationJournal::record(); }

    // The order of these members matters: the API is built on the server and the set-up service on
    // the API, and C++ destroys members in reverse, so each goes before what it uses.
    testserver::TestServer server;
    std::unique_ptr<testserver::GameApiServer> api;
    std::unique_ptr<testserver::SetupServer> setup;
    std::unique_ptr<HttpChecker> checker;
    std::vector<std::string> bus;
};

TEST_F(MobileEventsTest, ALinkWhileRunningIsStoredAndSentWithTheNextUserDataRequest) {
    goOnline();
    // The fixed reply carries one notification, which lets the test follow the data from the reply
    // to the mail calls.
    api->answer("setup", "getUserData", R"({"account":{"credits":10,"userNotifications":[{"id":7}]}})");
    // In the ready state a link sends a user data request by itself; the next test covers the time
    // before it.
    Framework::applicationIsReady = true;
    rt::NativeApplication::get().invoke({rt::Value("x?a=1&b=two")});
    EXPECT_EQ(Settings::ADDITIONAL_DATA(), rt::Value::object({{"a", "1"}, {"b", "two"}}));
    EXPECT_EQ(bus, std::vector<std::string>{"invoke"});
    ASSERT_TRUE(pumpUntil(*run, [this] { return userDataRequests() == 1; }));
    const auto sent = api->calls("setup", "getUserData")[0];
    // The stored object travels as Base64 of its JSON text, so it is decoded before it is
    // compared.
    EXPECT_EQ(StringUtils::B64Decode(sent.param("additional_data")), R"({"a":"1","b":"two"})");
    // The reply's notifications are shown one at a time; the stored record is left alone.
    ASSERT_TRUE(pumpUntil(*run, [] {
        const auto& r = testsupport::ApplicationJournal::record();
        return std::find(r.begin(), r.end(), "mail.showNextNotification") != r.end();
    }));
    // The exact list also proves the order: the records are parsed before the first one is shown,
    // and nothing else is called.
    EXPECT_EQ(noted(),
              (std::vector<std::string>{R"(mail.parseNotifications [{"id":7}])", "mail.showNextNotification"}));
    EXPECT_TRUE(Settings::USER_DATA.isNil());
}

TEST_F(MobileEventsTest, ALinkBeforeTheReadyStateIsOnlyStoredAndAMalformedOneNotAtAll) {
    goOnline();
    rt::NativeApplication::get().invoke({rt::Value("slots://open?userCountryISO3Code=DEU")});
    // Seven letters are no country code, so this link is refused and the DEU stored before it
    // stays. The two calls below cover an empty argument list and a nil argument. All four are
    // still raised on the bus.
    rt::NativeApplication::get().invoke({rt::Value("slots://open?userCountryISO3Code=DEUTSCH")});
    rt::NativeApplication::get().invoke({});
    rt::NativeApplication::get().invoke({rt::Value()});
    EXPECT_EQ(Settings::ADDITIONAL_DATA(), rt::Value::object({{"userCountryISO3Code", "DEU"}}));
    EXPECT_EQ(bus, (std::vector<std::string>{"invoke", "invoke", "invoke", "invoke"}));
    // The condition is never true, so this simply pumps up to its limit, giving a request sent by
    // mistake the chance to show up.
    pumpUntil(
        *run, [] { return false; }, 50);
    EXPECT_EQ(userDataRequests(), 0u);
    // The start's own request carries it.
    SetupApi::loadUserData(true);
    ASSERT_TRUE(pumpUntil(*run, [this] { return userDataRequests() == 1; }));
    EXPECT_EQ(StringUtils::B64Decode(api->calls("setup", "getUserData")[0].param("additional_data")),
              R"({"userCountryISO3Code":"DEU"})");
}

TEST_F(MobileEventsTest, ANameGivenTwiceOnceEncodedKeepsNothing) {
    goOnline();
    rt::NativeApplication::get().invoke({rt::Value("slots://open?newRoom=4")});
    ASSERT_EQ(Settings::ADDITIONAL_DATA(), rt::Value::object({{"newRoom", "4"}}));
    // "newRoo%6D" decodes to "newRoom", which makes the name a repeat. Neither 5 nor 6 may be
    // stored: a refused link is dropped whole and does not clear what an earlier one left.
    rt::NativeApplication::get().invoke({rt::Value("slots://open?newRoom=5&newRoo%6D=6")});
    EXPECT_EQ(Settings::ADDITIONAL_DATA(), rt::Value::object({{"newRoom", "4"}})) << "the earlier link stands";
    EXPECT_EQ(logged("a link that is not read"), 1u);
    EXPECT_EQ(bus, (std::vector<std::string>{"invoke", "invoke"}));
}

TEST_F(MobileEventsTest, BusEventsGetThePhonePromptsOnlyWhenTheyShould) {
    struct Case {
        const char* name;
        std::string_view event;
        bool ready;
        std::vector<std::string> noted;
    };
    // The ready state works in both directions: an optional update is announced only after it, a
    // failed login only before it. A critical update is tested before it, the earliest moment it
    // can come.
    const Case cases[] = {
        {"optional update before the ready state", FwEventType::UPDATE_ALLOWED, false, {}},
        {"optional update after it", FwEventType::UPDATE_ALLOWED, true, {"phone.clientUpdateAvailable"}},
        {"critical update at any time", FwEventType::UPDATE_NEEDED, false, {"phone.needCriticalUpdate"}},
        {"login failure during the start",
         SocialNetworkEvents::LOGIN_FAILED,
         false,
         {"phone.onConnectToFacebookError"}},
        {"login failure after it", SocialNetworkEvents::LOGIN_FAILED, true, {}},
        {"connection error (the product suppresses it)", FwEventType::HTTP_IO_ERROR, true, {"phone.onConnectionError"}},
        {"exit", FwEventType::EXIT_APP, true, {"phone.confirmExit"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The journal is shared by the cases, so it is emptied first; otherwise a prompt from the
        // case before would be counted again.
        testsupport::ApplicationJournal::record().clear();
        Framework::applicationIsReady = c.ready;
        Framework::dispatchEventWith(c.event);
        EXPECT_EQ(noted(), c.noted);
    }
}

TEST_F(MobileEventsTest, ExitAsksFirstAndYesEndsTheApplication) {
    bool ended = false;
    // The handler takes the place of the real exit, so the test process survives and can see that
    // the end was asked for.
    rt::NativeApplication::get().setExitHandler([&ended](int) { ended = true; });
    Framework::dispatchEventWith(FwEventType::EXIT_APP);
    ASSERT_EQ(testsupport::ApplicationJournal::boxes().size(), 1u);
    EXPECT_EQ(testsupport::ApplicationJournal::boxes()[0].text, "are_you_sure");
    EXPECT_FALSE(ended);
    // Runs the callback of the box's confirming button. Until then the handler must not have been
    // called, which the check above makes sure of.
    testsupport::ApplicationJournal::boxes()[0].second();  // "yes"
    EXPECT_TRUE(ended);
}

// The phone may end a process in the background without a word: the own
// player's change the 5 s save has not written yet is written on the way there.
TEST_F(MobileEventsTest, GoingToTheBackgroundWritesThePlayersLastChangeAtOnce) {
    FwUser& user = FwUser::own();
    ASSERT_TRUE(user.voLoaded());
    // With the earlier changes saved, the credits set next are the one change this test leaves
    // waiting.
    run->advance(FwUser::FLUSH_MS);  // the seed's own changes are written
    user.setCredits(4321);
    // No time is advanced between the change and this call, so the timed save cannot have written
    // the 4321 found in the file.
    rt::NativeApplication::get().deactivate();
    // The file is read and decoded directly, since asking the user object would return the value
    // in memory whether it was saved or not.
    auto bytes = rt::Storage::readFile(DeviceSettingsManager::pathOf("user.vo"));
    ASSERT_TRUE(bytes);
    std::string error;
    auto saved = AmfFileCodec::decode(*bytes, error);
    ASSERT_TRUE(saved) << error;
    EXPECT_EQ(saved->get("credits").get("value").toNumber(), 4321);
}

TEST_F(MobileEventsTest, TheLifecycleIsRaisedAgainAndALanguageChangeIsRecorded) {
    rt::NativeApplication::get().deactivate();
    rt::NativeApplication::get().activate();
    EXPECT_EQ(bus, (std::vector<std::string>{"deactivate", "activate"}));

    // The stored language is where the report gets its "from", so it has to be set before the
    // event; the event's own data gives the "to".
    DeviceSettingsManager::setSetting("lang", "en");
    rt::Value reported;
    Framework::addEventListener(Statistic::FLURRY_LOG_EVENT, [&reported](const FwEvent& e) {
        // The statistics event serves more than one type of entry, so the listener keeps only the
        // language change.
        if (e.data.get("type").toString() == "languageChanged") reported = e.data.get("objects");
    });
    Framework::dispatchEventWith(FwEventType::LANGUAGE_CHANGED, "de");
    EXPECT_EQ(reported, rt::Value::object({{"from", "en"}, {"to", "de"}}));
    // The new language must be stored as well, so that a later change would report "de" as its
    // "from".
    EXPECT_EQ(DeviceSettingsManager::getSetting("lang"), "de");
}

TEST_F(MobileEventsTest, TheDeviceInformationIsCheckedOnce) {
    Framework::dispatchEventWith(FwEventType::DEVICE_INFO_LOADED);
    Framework::dispatchEventWith(FwEventType::DEVICE_INFO_LOADED);
    // Not an Amazon device: no fix, and the second event is not heard at all.
    EXPECT_TRUE(noted().empty());
}

}  // namespace
