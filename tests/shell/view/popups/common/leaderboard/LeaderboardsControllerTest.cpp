/*
 * Drives the leaderboard requests against a scripted local HTTP server and checks what is sent,
 * what the callback gets and when nothing goes out. SetUp points the broker address at that
 * server, writes a deployment file with the signing key and fills in the own user. A test scripts
 * the next answer by assigning `reply`, then uses `ask`, which sends a request and pumps the
 * runtime until the callback has run. An administrator's requests take another path: their rows
 * are made up in place and the server sees nothing.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "Framework.h"
#include "engine/debug/Debug.h"
#include "engine/social/Friends.h"
#include "engine/user/FwUser.h"
#include "engine/utils/JsonUtil.h"
#include "model/common/DeploymentSettings.h"
#include "model/common/Settings.h"
#include "model/common/Urls.h"
#include "support/TempDir.h"
#include "support/TransportFixture.h"
#include "view/popups/common/leaderboard/LeaderboardsController.h"
#include "view/popups/common/leaderboard/Simulator.h"

using rt::Value;

namespace {

// The two literal signatures below are sums that include this key, so a change here means working
// both out again.
constexpr const char* kKey = "test-key";

class LeaderboardsControllerTest : public TransportTest {
protected:
    void SetUp() override {
        TransportTest::SetUp();
        Debug::setEcho(false);
        useKey(kKey);
        Urls::BROKER_LEADERBOARD_URL = server.baseUrl() + "/lb/";
        FwUser& own = FwUser::own();
        own.setExternalID("u1|gst");
        own.setLevel(12);
        own.setGameCountry("deu");
        // The three routes share one kind of handler, which copies `reply` when a request arrives
        // and not when the route is set up; that is why a test can change the answer between two
        // requests.
        for (const char* action : {"getData", "getFriendsData", "updateUser"})
            server.on(std::string("/lb/") + action, [this](const httplib::Request&) {
                testserver::Reply r;
                r.body = reply;
                return r;
            });
    }
    void TearDown() override {
        DeploymentSettings::reset();
        TransportTest::TearDown();
    }

    // A null key writes an empty object, so the setting is absent, while "" writes the setting
    // with an empty value; the tests treat these as two cases. The key goes into the JSON
    // unescaped, so it must hold no quotes or backslashes. The old settings are reset before the
    // new path is set, so that the next read takes the new file.
    void useKey(const char* key) {
        const std::string path = dir.file("deployment.json");
        std::ofstream(path) << (key ? std::string("{\"SECRET_TOP_KEY\": \"") + key + "\"}" : std::string("{}"));
        DeploymentSettings::reset();
        DeploymentSettings::setPath(path);
    }
    // The flag is set before the event goes out, so a listener finds it in place. The ASSERT
    // leaves only this helper: a failure is recorded, but the calling test runs on.
    void becomeAdmin() {
        FwUser::own().set("admin", 1);
        Framework::dispatchEventWith(FwUser::EXTERNAL_USER_DATA_LOADED);
        ASSERT_TRUE(LeaderboardsController::simulation());
    }
    // Asks and waits for the reply.
    Value ask(const std::string& action, const std::string& rateBy = "world", const std::string& subtype = "bingos") {
        Value rows;
        bool heard = false;
        LeaderboardsController::sendRequest(action, "today", subtype, rateBy, [&](const Value& r) {
            rows = r;
            heard = true;
        });
        // The callback writes into this frame's locals, so the runtime has to be pumped here until
        // it has run. A reply that never reaches the callback fails the test.
        EXPECT_TRUE(pumpUntil(run, [&] { return heard; }));
        return rows;
    }
    // Adds up the three routes, so that a zero shows nothing was sent under any of the actions.
    int hits() const {
        return server.hits("/lb/getData") + server.hits("/lb/getFriendsData") + server.hits("/lb/updateUser");
    }

    TempDir dir;
    std::string reply = "[]";  // what the scripted server answers
};

TEST_F(LeaderboardsControllerTest, AReadRequestIsASignedGetWithoutTheDefaultSuffix) {
    ask("getData");
    auto got = server.received("/lb/getData");
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "GET");
    EXPECT_EQ(got[0].param("eid"), "u1|gst");
    EXPECT_EQ(got[0].param("type"), "today");
    EXPECT_EQ(got[0].param("subtype"), "bingos");
    EXPECT_EQ(got[0].param("start"), "0");
    EXPECT_EQ(got[0].param("length"), "1");
    EXPECT_EQ(got[0].param("json"), "true");
    // MD5 of "eid=u1|gstjson=truelength=1start=0subtype=bingostype=today" + the key.
    EXPECT_EQ(got[0].param("sig"), "045ba7d95db6578637ab3e4fbbc2e9ff");
    for (const char* absent : {"level", "country", "friends", "v", "udid"})
        EXPECT_FALSE(got[0].hasParam(absent)) << absent;
    EXPECT_EQ(Debug::getAllLog().find(kKey), std::string::npos) << "the key is never logged";
}

TEST_F(LeaderboardsControllerTest, EachCircleAddsItsFields) {
    Friends::inAppFriends() = {"f1|fb", "f2|fb"};
    struct Case {
        const char* rateBy;
        const char* path;
        const char* field;  // null: neither level, country nor friends
        const char* value;
    };
    // The circle picks the extra field: "myLeague" sends the own level 12, "country" the own
    // country, and "friends" the ids joined with commas, on another path although the action asked
    // for is still getData. "ita" is itself sent as the country, whereas "abcd" and the empty
    // string add nothing, just as "world" does.
    const Case cases[] = {
        {"myLeague", "/lb/getData", "level", "12"},
        {"country", "/lb/getData", "country", "deu"},
        {"friends", "/lb/getFriendsData", "friends", "f1|fb,f2|fb"},
        {"ita", "/lb/getData", "country", "ita"},
        {"world", "/lb/getData", nullptr, nullptr},
        {"", "/lb/getData", nullptr, nullptr},
        {"abcd", "/lb/getData", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rateBy);
        // The server keeps the requests of earlier cases, and six of the seven cases share a path,
        // so each one counts from here.
        const size_t before = server.received(c.path).size();
        ask("getData", c.rateBy);
        auto got = server.received(c.path);
        ASSERT_EQ(got.size(), before + 1);
        const auto& r = got.back();
        // A field must be there exactly when it is the case's own; with a null field all three
        // must be absent.
        for (const char* f : {"level", "country", "friends"})
            EXPECT_EQ(r.hasParam(f), c.field && std::string(c.field) == f) << f;
        if (c.field) {
            EXPECT_EQ(r.param(c.field), c.value);
        }
        // The signature covers every field sent.
        LeaderboardsController::Fields fields;
        // Rebuilt from what arrived, without the signature itself: a field sent but left out of
        // the signing would give another sum and fail here.
        for (const auto& [name, value] : r.params)
            if (name != "sig") fields.emplace_back(name, value);
        EXPECT_EQ(r.param("sig"), LeaderboardsController::signature(fields, kKey));
    }
}

TEST_F(LeaderboardsControllerTest, PlaceChangesComeFromThePreviousReplyOfTheSameRequest) {
    reply = R"([{"eid": "a|gst", "place": 1, "placeChange": 9}, {"eid": "b|gst", "place": "2"},
                {"eid": "u1|gst", "place": 7}])";
    Value first = ask("getData");
    EXPECT_EQ(first.at(0)["placeChange"].toInt(), 9) << "the first reply keeps the server's changes";
    // The change is the new place minus the old one: b moves from 2 to 1 and gets -1, a from 1 to
    // 2 and gets 1, and u1 stays at 7 and gets 0. The 5 the server gives for b is overwritten, and
    // places written as text count like numbers.
    reply = R"([{"eid": "b|gst", "place": "1", "placeChange": 5}, {"eid": "a|gst", "place": 2},
                {"eid": "c|gst", "place": 3}, {"eid": "u1|gst", "place": 7}])";
    Value second = ask("getData");
    ASSERT_EQ(second.size(), 4u);
    EXPECT_EQ(second.at(0)["placeChange"].toInt(), -1);
    EXPECT_EQ(second.at(1)["placeChange"].toInt(), 1);
    EXPECT_EQ(second.at(2)["placeChange"].toInt(), 3) << "a new row: its place";
    EXPECT_EQ(second.at(3)["placeChange"].toInt(), 0);
    // Another circle is another request: nothing to compare with.
    reply = R"([{"eid": "a|gst", "place": 4, "placeChange": 2}])";
    EXPECT_EQ(ask("getData", "ita").at(0)["placeChange"].toInt(), 2);
    // The cache holds one entry for each request, world and ita; the second world reply took the
    // place of the first.
    EXPECT_EQ(LeaderboardsController::cachesOld().size(), 2u);

    // Nations compare by country; a reply whose first row has no place keeps the server's values.
    reply = R"([{"country": "deu", "place": 1, "credits": 50}, {"country": "ita", "place": 2, "credits": 40}])";
    ask("getData", "world", "nations");
    reply = R"([{"country": "ita", "place": 1, "credits": 60}, {"country": "deu", "place": 2, "credits": 50}])";
    Value nations = ask("getData", "world", "nations");
    EXPECT_EQ(nations.at(0)["placeChange"].toInt(), -1);
    EXPECT_EQ(nations.at(1)["placeChange"].toInt(), 1);
    reply = R"([{"country": "ita", "credits": 60, "placeChange": 4}])";
    EXPECT_EQ(ask("getData", "world", "nations").at(0)["placeChange"].toInt(), 4);
}

// The callback runs for such replies too, so a caller has to check the kind of value before
// reading rows from it. Text that does not parse arrives as a string value.
TEST_F(LeaderboardsControllerTest, AReplyThatIsNoListReachesTheCallbackAsItIs) {
    reply = R"({"error": "busy"})";
    Value rows = ask("getData");
    EXPECT_TRUE(rows.isObject());
    EXPECT_EQ(rows["error"].toString(), "busy");
    reply = "not json";
    rows = ask("getData");
    EXPECT_EQ(rows.toString(), "not json");
}

TEST_F(LeaderboardsControllerTest, NothingIsSentWithoutAnAddressOrAKey) {
    struct Case {
        const char* name;
        const char* key;
        bool address;
    };
    const Case cases[] = {{"no address", kKey, false}, {"no key", nullptr, true}, {"an empty key", "", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        useKey(c.key);
        Urls::BROKER_LEADERBOARD_URL = c.address ? server.baseUrl() + "/lb/" : "";
        // Switched on so that updateUser's silence comes from the missing address or key and not
        // from this switch.
        Settings::LEADERBOARD_ENABLED = true;
        int heard = 0;
        LeaderboardsController::sendRequest("getData", "today", "bingos", "world", [&](const Value&) { ++heard; });
        LeaderboardsController::updateUser(3, 400);
        // There is no event to wait for when nothing should happen, so the runtime is run on for a
        // while before the counts are read.
        settle(100);
        EXPECT_EQ(hits(), 0);
        // The callback is not told of the refusal either, so a caller must not count on hearing
        // back.
        EXPECT_EQ(heard, 0);
    }
}

TEST_F(LeaderboardsControllerTest, TheReportIsSentOnlyWhenSwitchedOnWithTheDefaultSuffix) {
    LeaderboardsController::updateUser(40, 1500);
    settle(100);
    EXPECT_EQ(server.hits("/lb/updateUser"), 0) << "LEADERBOARD_ENABLED is off in this product";
    Settings::LEADERBOARD_ENABLED = true;
    // The fraction is cut off, so 1500.7 goes out as 1500 and not as 1501.
    LeaderboardsController::updateUser(40, 1500.7);
    ASSERT_TRUE(pumpUntil(run, [&] { return server.hits("/lb/updateUser") == 1; }));
    auto r = server.received("/lb/updateUser")[0];
    EXPECT_EQ(r.param("bingos"), "40");
    EXPECT_EQ(r.param("credits"), "1500");
    EXPECT_EQ(r.param("country"), "deu");
    EXPECT_EQ(r.param("level"), "12");
    // MD5 of "bingos=40country=deucredits=1500eid=u1|gstjson=truelevel=12" + the key.
    EXPECT_EQ(r.param("sig"), "6ef4f8d757d92a0c4e9dd260520240d2");
    // The signed text above has no "v": the suffix is sent along but stays outside the signature.
    EXPECT_TRUE(r.hasParam("v")) << "with the default suffix";
    becomeAdmin();
    LeaderboardsController::updateUser(40, 1500);
    settle(100);
    EXPECT_EQ(server.hits("/lb/updateUser"), 1) << "administrators report nothing";
}

TEST_F(LeaderboardsControllerTest, AnAdministratorsRepliesAreSimulatedBeforeSendRequestReturns) {
    becomeAdmin();
    useKey(nullptr);  // simulated replies need no key
    Urls::BROKER_LEADERBOARD_URL = "";
    Value rows;
    LeaderboardsController::sendRequest("getData", "today", "bingos", "world", [&](const Value& r) { rows = r; });
    ASSERT_TRUE(rows.isArray());
    EXPECT_GE(rows.size(), 6u);
    EXPECT_LE(rows.size(), 11u);
    // Places count up from 1 and bingos fall by 5 a row, so the row at index 3 has place 4 and 985
    // bingos.
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows.at(i)["place"].toInt(), static_cast<int>(i) + 1);
        EXPECT_EQ(rows.at(i)["bingos"].toInt(), 1000 - 5 * static_cast<int>(i));
        EXPECT_FALSE(rows.at(i).has("eid"));
    }

    LeaderboardsController::sendRequest("getData", "today", "credits", "deu", [&](const Value& r) { rows = r; });
    // The own row stands twice, once in the list and once at the end. The last copy's place leads
    // to the first: place 3 means index 2, which has to lie among the first five rows.
    const Value last = rows.at(rows.size() - 1);
    EXPECT_EQ(last["eid"].toString(), "u1|gst") << "the own row closes the reply";
    const int idx = last["place"].toInt() - 1;
    ASSERT_GE(idx, 0);
    ASSERT_LT(idx, 5);
    EXPECT_EQ(rows.at(static_cast<size_t>(idx))["eid"].toString(), "u1|gst");
    // Stops before the closing row and passes over rows with an eid, so that the own row is not
    // held to the country asked for.
    for (size_t i = 0; i + 1 < rows.size(); ++i)
        if (!rows.at(i).has("eid")) {
            EXPECT_EQ(rows.at(i)["gameCountry"].toString(), "deu");
        }

    LeaderboardsController::sendRequest("getData", "overall", "nations", "", [&](const Value& r) { rows = r; });
    // A nations reply has one row for each country code, in the order of that list. Two rows at
    // least are needed because the row at index 1 is read next.
    ASSERT_EQ(rows.size(), Simulator::countryCodes().size());
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows.at(1)["country"].toString(), Simulator::countryCodes()[1]);
    EXPECT_EQ(rows.at(1)["credits"].toInt(), 2040);
    // Cached and compared like a real reply.
    LeaderboardsController::sendRequest("getData", "overall", "nations", "", [&](const Value& r) { rows = r; });
    EXPECT_EQ(rows.at(1)["placeChange"].toInt(), 0);
    EXPECT_EQ(hits(), 0);
}

}  // namespace
