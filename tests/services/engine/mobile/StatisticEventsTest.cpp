/*
 * Checks the statistic events from the call that builds them, through Statistic's queue, to the
 * rows a test server receives, and also the device identifiers sent to the game server. Statistic
 * holds its state in static members, so the player data and settings must be filled in before an
 * event is built. Many events need the hub and are dropped without it, while the friends update
 * waits in the queue. Tests read the queue first to see what was built and then wait for rows to
 * see that it arrived and was verified.
 */
#include <gtest/gtest.h>

#include "StatisticFixture.h"
#include "engine/utils/CapabilitiesFW.h"
#include "rt/platform/BuildProperties.h"
#include "rt/platform/Capabilities.h"

namespace {

using StatisticEventsTest = StatisticTest;

// The method names in queue order, for comparing a whole sequence at once.
std::vector<std::string> methods() {
    std::vector<std::string> out;
    for (const auto& r : Statistic::queue()) out.push_back(r.method);
    return out;
}

// The session event may be sent once per session. An attempt without a hub does not use it up, a
// repeated one adds nothing, and the pings afterwards carry the same user data.
TEST_F(StatisticEventsTest, ASessionIsQueuedOncePerSessionWithTheUserBlockAndThePingRepeatsItsObject) {
    player.sex = 2;
    player.age = "31";
    player.level = 12;
    player.rating = 3400;
    player.coins = 15;
    player.credits = 90000;
    player.powerUps = 4;
    Settings::setSetting("LANGUAGE", "de");
    // The offset is negative east of Greenwich. -330 minutes are 5.5 hours ahead, and the event
    // carries the whole hours, 5.
    Time::timezoneOffsetMinutes = [] { return -330.0; };
    // These keys are merged into the session event, ahead of the user's own.
    Statistic::setAdditionalInitialData(rt::Value::object({{"bonusName", "welcomeBonus"}, {"bonus", 500}}));
    Statistic::sendUserInitialData();  // no hub yet: nothing
    EXPECT_TRUE(Statistic::queue().empty());

    createHub();
    Statistic::sendUserInitialData();
    Statistic::sendUserInitialData();  // a second update of the player in one session
    ASSERT_EQ(methods(), std::vector<std::string>{"user.session"});
    rt::Value s = Statistic::queue().front().param;
    EXPECT_EQ(s.keys().front(), "bonusName");  // the extra keys first
    EXPECT_EQ(s.get("eid").toString(), "42|gst");
    EXPECT_EQ(s.get("sex").toNumber(), 2);
    // The player's age is text, but the event carries it as a number.
    EXPECT_EQ(s.get("age").toNumber(), 31);
    EXPECT_EQ(s.get("level").toNumber(), 12);
    // This field takes the player's credits, and the next one the power-ups.
    EXPECT_EQ(s.get("ihcua").toNumber(), 90000);
    EXPECT_EQ(s.get("uia").toNumber(), 4);
    // The key is left out and not sent as zero; this test sets no friend counts.
    EXPECT_FALSE(s.has("friends"));
    EXPECT_EQ(s.get("timezone").toNumber(), 5);
    EXPECT_EQ(s.get("locale").toString(), "de");
    EXPECT_TRUE(s.has("inches"));
    EXPECT_TRUE(s.has("capabilities"));

    ASSERT_TRUE(waitForRows(1));
    EXPECT_TRUE(stats->rows()[0].verified) << stats->rows()[0].error;
    EXPECT_EQ(stats->rows()[0].payload.get("bonus").toNumber(), 500);
    // Advances one ping period at a time. Two pings and the session row make the three rows
    // awaited next.
    for (int i = 0; i < 2; ++i) run.advance(Statistic::PING_MS);
    ASSERT_TRUE(waitForRows(3));
    for (const auto& row : stats->rows("user.ping")) {
        EXPECT_TRUE(row.verified) << row.error;
        EXPECT_EQ(row.payload.get("eid").toString(), "42|gst");
    }
}

// The sources are tried in order, and the first that is filled in wins, even if it is unusable:
// the text "old" gives 0. The birthday counts only if it contains a four-digit year.
TEST_F(StatisticEventsTest, TheAgeComesFromTheAgeTextThenTheBirthdayThenTheGameAge) {
    struct Case {
        const char* name;
        const char* age;
        const char* birthday;
        const char* gameAge;
        int before, expected;
    };
    // Birth years 1990 and 1996 give 36 and 30, both counted from the same current year.
    // "90-05-17" has no four-digit year, so the game age of 33 is used, and without that the age
    // is not touched.
    const Case cases[] = {
        {"age text", "27", "1980-01-01", "30", 0, 27},
        {"age text that is no number", "old", "", "", 9, 0},
        {"four-digit year of the birthday", "", "1990-05-17", "30", 0, 36},
        {"the year need not come first", "", "17-05-1996", "", 0, 30},
        {"no year, a game age", "", "90-05-17", "33", 0, 33},
        {"nothing: the age stays", "", "90-05-17", "", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        player.age = c.age;
        player.birthday = c.birthday;
        player.gameAge = c.gameAge;
        Statistic::reset();
        // Gives Statistic an earlier age through the same conversion. In the "old" case 9 is
        // stored first, so the expected 0 shows that it was overwritten.
        if (c.before) {
            player.age = std::to_string(c.before);
            Statistic::ageConvertor();
            player.age = c.age;
        }
        Statistic::ageConvertor();
        EXPECT_EQ(Statistic::Age(), c.expected);
    }
}

// Purchase and viral events also carry the friend counts, and an empty purchase request queues
// nothing.
TEST_F(StatisticEventsTest, PurchasesAndViralEventsCarryTheUserBlock) {
    friends = {25, 7};
    createHub();
    // The registered element code is kept and becomes the "type" of the purchase request below in
    // place of "coins".
    Statistic::registerDepositRequestElementCode("kassa_coins");
    Statistic::registerRequestBuy(
        rt::Value::object(
            {{"type", "coins"}, {"code", "pack_2"}, {"price", 4.99}, {"total", 120}, {"tier", 3}, {"currency", "USD"}}),
        2);
    // A null request is ignored, which is why the list below has three events and not four.
    Statistic::registerRequestBuy(nullptr);
    Statistic::registerViralRequest(rt::Value::object({{"code", "feed_win"}, {"viralType", "feed"}}), "completed");
    ASSERT_EQ(methods(), (std::vector<std::string>{"deposit.clicked", "deposit.requested", "viral.completed"}));
    rt::Value requested = Statistic::queue()[1].param;
    // The total of 120 times the quantity of 2.
    EXPECT_EQ(requested.get("amount").toNumber(), 240);
    EXPECT_EQ(requested.get("type").toString(), "kassa_coins");
    EXPECT_EQ(requested.get("subCode").toString(), "pack_2");
    EXPECT_EQ(requested.get("friends").toNumber(), 25);
    EXPECT_EQ(requested.get("friends_in_app").toNumber(), 7);
    // For viral events the code goes into "type", and the last argument forms the method name,
    // viral.completed.
    EXPECT_EQ(Statistic::queue()[2].param.get("type").toString(), "feed_win");
    ASSERT_TRUE(waitForRows(3));
    for (const auto& row : stats->rows()) EXPECT_TRUE(row.verified) << row.method << ": " << row.error;
}

// Data passed in wins over what the user data holds. Fields missing from the user data become
// empty texts, while data from a request gets the viral type "request" when it names none.
TEST_F(StatisticEventsTest, TheReturnedViralEventComesFromTheRequestOrTheUserData) {
    createHub();
    player.registration = true;
    Statistic::sendViralReturnedData();  // no user data: nothing
    EXPECT_TRUE(Statistic::queue().empty());
    // The record is looked for under account.userViralStatistic.
    Settings::USER_DATA = rt::Value::object(
        {{"account",
          rt::Value::object({{"userViralStatistic", rt::Value::object({{"code", "story_1"}, {"eid_from", "9"}})}})}});
    Statistic::sendViralReturnedData();
    Statistic::sendViralReturnedData(rt::Value::object({{"code", "req_2"}, {"eid_from", "8"}, {"ids", "a,b"}}));
    ASSERT_EQ(methods(), (std::vector<std::string>{"viral.returned", "viral.returned"}));
    rt::Value fromUser = Statistic::queue()[0].param, fromRequest = Statistic::queue()[1].param;
    EXPECT_EQ(fromUser.get("type").toString(), "story_1");
    EXPECT_EQ(fromUser.get("ids").toString(), "");
    EXPECT_EQ(fromUser.get("viralType").toString(), "");
    // Comes from the player's registration flag set above, not from the viral record.
    EXPECT_TRUE(fromUser.get("is_register").asBool());
    EXPECT_EQ(fromRequest.get("viralType").toString(), "request");
    EXPECT_EQ(fromRequest.get("ids").toString(), "a,b");
}

// A click without a hub queues nothing but keeps the prepared data, so the first click that is
// queued has the button. Queuing it clears the record, and the second click carries only the user
// block.
TEST_F(StatisticEventsTest, ClicksNeedTheHubAndStartAFreshRecordEachTime) {
    Statistic::setSomethingClickedData(rt::Value::object({{"button", "fullScreen"}}));
    Statistic::somethingClicked();
    EXPECT_TRUE(Statistic::queue().empty());
    createHub();
    Statistic::somethingClicked();
    Statistic::somethingClicked();
    ASSERT_EQ(methods(), (std::vector<std::string>{"user.click", "user.click"}));
    EXPECT_EQ(Statistic::queue()[0].param.get("button").toString(), "fullScreen");
    EXPECT_FALSE(Statistic::queue()[1].param.has("button"));
    EXPECT_EQ(Statistic::queue()[1].param.get("eid").toString(), "42|gst");
}

// Unlike the session event, this one is queued even without a hub and is sent once the hub exists.
TEST_F(StatisticEventsTest, TheFriendsUpdateWaitsForTheHub) {
    friends = {3, 1};
    Statistic::sendUserInitialDataFriends();
    ASSERT_EQ(methods(), std::vector<std::string>{"user.updateFriend"});
    createHub();
    ASSERT_TRUE(waitForRows(1));
    EXPECT_EQ(stats->rows()[0].payload.get("friends").toNumber(), 3);
    EXPECT_TRUE(stats->rows()[0].verified);
}

// On Android the fields come from the build properties file: brand and model are joined with a
// blank, the release becomes the system and net.bt.name the type. On iOS the model is found from
// the code at the end of the system text.
TEST_F(StatisticEventsTest, TheDeviceFieldsComeFromTheBuildPropertiesOrTheIosOsText) {
    rt::Storage::writeFileAtomic(dir.file("build.prop"),
                                 "ro.product.brand=Acme\nro.product.model=X1\nro.build.version.release=13\n"
                                 "net.bt.name=Android\n");
    // The path has to be set before the device information is prepared, as that step reads the
    // file.
    rt::BuildProperties::setPath(dir.file("build.prop"));
    CapabilitiesFW::onDeviceKnown = [] { Statistic::getMobileData(); };  // as the framework's start-up links them
    // Triggers the hook linked above, which fills Statistic's device fields.
    CapabilitiesFW::prepareDeviceInfo();
    EXPECT_EQ(Statistic::device_model(), "Acme X1");
    EXPECT_EQ(Statistic::device_os(), "13");
    EXPECT_EQ(Statistic::device_type(), "Android");

    struct Case {
        const char* os;
        const char* model;
    };
    // The last entry is a code without a known name, which gives an empty model and not the raw
    // code.
    const Case cases[] = {{"iPhone OS 9.0.2 iPad4,4", "iPad mini Retina"},
                          {"iPhone OS 8.1 iPhone5,3", "iPhone 5c"},
                          {"iPhone OS 9.0 iPhone8,1", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.os);
        // Clears the fields of the previous pass, so an empty model is a result and not a
        // leftover.
        Statistic::reset();
        rt::Capabilities::info().os = c.os;
        rt::Capabilities::info().manufacturer = "iOS";
        Statistic::getMobileData();
        EXPECT_EQ(Statistic::device_model(), c.model);
        EXPECT_EQ(Statistic::device_type(), "");
        createHub();
        Statistic::sendUserInitialData();
        // The text starts with a blank, so the 11 characters are that blank, "iPhone", "OS" and
        // the blanks after each.
        EXPECT_EQ(Statistic::queue().back().param.get("os_mobile").toString().substr(0, 11), " iPhone OS ");
    }
}

// Offline the call sends nothing. Online it goes straight to the game server and needs no hub.
TEST_F(StatisticEventsTest, TheDeviceIdentifiersReachTheGameServerOnlyOnline) {
    Statistic::setMobilePushToken("tok");
    Settings::setSetting("VERSION_GAME_DATA_CLIENT", "gd5");
    Settings::OFFLINE_BEHAVIOR = true;  // the gate is closed
    Statistic::sendReclamIds();
    // Gives a request time to arrive, so that the empty list means something.
    settle();
    EXPECT_TRUE(api->calls("game", "saveReclamIds").empty());
    Settings::OFFLINE_BEHAVIOR = false;
    Statistic::sendReclamIds();
    ASSERT_TRUE(pumpUntil(run, [&] { return api->calls("game", "saveReclamIds").size() == 1; }));
    auto call = api->calls("game", "saveReclamIds")[0];
    EXPECT_EQ(call.param("nid"), "tok");
    // The plain user id, without the "|gst" that the hub events add.
    EXPECT_EQ(call.param("eid"), "42");
    // The game data version from the settings, set at the top of the test.
    EXPECT_EQ(call.param("gdv"), "gd5");
    EXPECT_EQ(call.param("language"), "en");
    EXPECT_EQ(call.param("timezone"), "0");
}

}  // namespace
