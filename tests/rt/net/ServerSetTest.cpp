// The whole set of the road's servers on one port, as the end-to-end tests and
// slots-testserver run it: every action group answers, and the player's record
// kept in a folder comes back whole after a restart or not at all.

#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "rt/codec/Amf3Reader.h"
#include "rt/codec/Base64.h"
#include "rt/codec/Zlib.h"
#include "rt/core/Json.h"
#include "rt/io/Storage.h"
#include "support/SourceTree.h"
#include "support/TempDir.h"
#include "testserver/PlayerRecords.h"
#include "testserver/ServerSet.h"

namespace {

using testserver::PlayerRecords;
using testserver::ServerSet;

rt::Value json(const std::string& body) { return rt::json::parse(body).value; }

rt::Value amf(const std::string& body) {
    auto read = rt::amf3::read(rt::Bytes(body.begin(), body.end()));
    return read.ok ? read.value : rt::Value();
}

// A spin report as the client sends it (base64 of the JSON).
std::string report(double bet, double win, int number) {
    return rt::base64::encode(rt::json::stringify(rt::Value::object(
        {{"spinResult", rt::Value::array({1, 2, 3})}, {"bet", bet}, {"win", win}, {"spinNumber", number}})));
}

httplib::Result action(httplib::Client& c, const std::string& family, httplib::Params params,
                       const std::string& vendor = "android") {
    return c.Post(testserver::GameApiServer::pathOf(family) + "?vendor=" + vendor, params);
}

ServerSet::Options withContent(PlayerRecords* records = nullptr) {
    ServerSet::Options o;
    o.contentDir = testsupport::contentDir();
    o.records = records;
    return o;
}

TEST(ServerSet, EveryActionGroupOfTheRoadAnswers) {
    ServerSet set(withContent());
    ASSERT_TRUE(set.start());
    const std::string host = "127.0.0.1:" + std::to_string(set.server.port());
    httplib::Client c("127.0.0.1", set.server.port());
    const std::string ak = set.setup.authRecord().get("authKey").toString();

    struct Case {
        const char* group;
        std::function<httplib::Result()> ask;
        // What is wrong with the answer's body; empty when it is right.
        std::function<std::string(const std::string&)> wrong;
    };
    const Case cases[] = {
        {"setup: the game data names the broker and this set's content",
         [&] {
             return action(c, "setup", {{"action", "getGameData"}, {"loadUserAuthData", "true"}, {"ak", ak}});
         },
         [&](const std::string& body) -> std::string {
             rt::Value a = json(body);
             if (a["gameData"]["brokers"]["1"]["path"].toString() != "/broker1/") return "no broker";
             if (a["gameConfig"]["STATIC_SERVER_SRC"].toString() != host) return "the content is not this set's";
             if (a["gameConfig"]["STATIC_SERVER_SRC_PATH"].toString() != "/content/") return "no content path";
             if (!a["userAuthData"].isObject() || !a["userData"]["account"].isObject()) return "no records";
             return "";
         }},
        {"setup: the authorisation",
         [&] {
             return action(c, "setup", {{"action", "loadUserAuthData"}, {"eid", "d|gst"}});
         },
         [](const std::string& body) {
             return json(body)["userAuthData"]["idExternal"].toString() == "d|gst" ? "" : "not the device's id";
         }},
        {"game API: the connection monitor", [&] { return c.Get("/mmr.php"); },
         [](const std::string& body) { return body == "1" ? "" : "not 1"; }},
        {"game API: the tournament's avatars are this set's pictures",
         [&] {
             return action(c, "game", {{"action", "tournament_avatars"}, {"ak", ak}});
         },
         [&](const std::string& body) -> std::string {
             const rt::Value answer = json(body);
             const auto* list = answer["avatars"].items();
             if (!list || list->empty()) return "no avatars";
             for (const auto& a : *list) {
                 const std::string url = a.asString(), prefix = "http://" + host;
                 if (url.rfind(prefix + "/content/", 0) != 0) return url + " is not on this set's content server";
                 auto got = c.Get(url.substr(prefix.size()));
                 if (!got || got->status != 200 || got->body.rfind("\x89PNG", 0) != 0) return url + " is no picture";
             }
             return "";
         }},
        {"game API: the profile store answers for each player asked",
         [&] {
             return action(c, "game", {{"action", "getUsersData"}, {"users", "d|gst,f|fb"}, {"ak", ak}});
         },
         [](const std::string& body) {
             rt::Value a = json(body);
             return a["d|gst"]["level"].toNumber() == 1 && a["f|fb"].isObject() && !a.has("error") ? "" : "not both";
         }},
        {"spin: a report is applied",
         [&] {
             return action(c, "game", {{"action", "processSpinResult"}, {"data", report(50, 20, 1)}, {"ak", ak}});
         },
         [](const std::string& body) { return amf(body)["credits"].toNumber() == 9970 ? "" : "not 10000 - 50 + 20"; }},
        {"broker: the player's record after the spin", [&] { return c.Get("/broker1/getUserData"); },
         [](const std::string& body) {
             // In the game server's object form, also as the account the client applies.
             rt::Value u = amf(body)["userData"];
             return u["credits"].toNumber() == 9970 && u["brokerId"].toNumber() == 1 &&
                            amf(body)["account"]["credits"].toNumber() == 9970
                        ? ""
                        : "not the spin's record";
         }},
        {"bonus: the hourly bonus pays into the record",
         [&] {
             return action(c, "game", {{"action", testserver::BonusServer::HOURLY}, {"ak", ak}});
         },
         [](const std::string& body) { return amf(body)["credits"].toNumber() == 10970 ? "" : "not paid"; }},
        {"statistics: a signed event is taken",
         [&] {
             rt::Value payload = rt::Value::object({{"step", 93}, {"method", "loading"}});
             rt::Value sent = rt::Value::object({{"step", 93}});
             sent.set("sig", testserver::StatisticServer::sign(payload, ServerSet::DEFAULT_SALT));
             std::string packed = rt::json::stringify(sent);
             rt::Bytes z = rt::zlib::compress(rt::Bytes(packed.begin(), packed.end()));
             return c.Post(std::string(testserver::StatisticServer::PATH) + "?loading",
                           httplib::Params{{"cmpd", rt::base64::encode(z)}});
         },
         [&](const std::string& body) {
             auto rows = set.statistics.rows("loading");
             return body == "1" && rows.size() == 1 && rows[0].verified ? "" : "not verified";
         }},
        {"graph: the proxy answers an unscripted path",
         [&] {
             return action(c, "general", {{"action", "graphproxy"}, {"path", "/me"}, {"method", "GET"}, {"ak", ak}});
         },
         [&](const std::string& body) {
             return json(body)["error"]["code"].toNumber() == 803 && set.graph.calls("/me").size() == 1
                        ? ""
                        : "no Graph error";
         }},
        {"content: a file of the set", [&] { return c.Get("/content/content.json?v=17"); },
         [](const std::string& body) {
             auto file = rt::Storage::readText(testsupport::contentDir() + "/content.json");
             return file && *file == body ? "" : "not the file";
         }},
    };
    for (const Case& k : cases) {
        auto res = k.ask();
        ASSERT_TRUE(res) << k.group;
        EXPECT_EQ(res->status, 200) << k.group << ": " << res->body;
        EXPECT_EQ(k.wrong(res->body), "") << k.group << ": " << res->body.substr(0, 400);
    }
}

// The phone's fixture answers the phone; another build gets its own version's limits.
TEST(ServerSet, TheVersionLimitsAreThoseOfTheBuildThatAsks) {
    ServerSet set;
    ASSERT_TRUE(set.start());
    httplib::Client c("127.0.0.1", set.server.port());
    struct Case {
        const char* vendor;
        const char* released;
    };
    for (const Case& k : {Case{"android", "1.000.133"}, Case{"windows", "1.000.000"}, Case{"ios", "1.000.104"},
                          Case{"amazon", "1.000.073"}, Case{"web", "1.000.271"}}) {
        auto versions = action(c, "setup", {{"action", "getClientVersions"}}, k.vendor);
        auto auth = action(c, "setup", {{"action", "loadUserAuthData"}}, k.vendor);
        ASSERT_TRUE(versions && auth) << k.vendor;
        rt::Value info = json(versions->body)["VERSIONS_INFO"];
        EXPECT_EQ(info["vendor"].toString(), k.vendor);
        EXPECT_EQ(info["released"].toString(), k.released) << k.vendor;
        EXPECT_EQ(rt::json::stringify(json(auth->body)["INITIAL_SETTINGS"]["VERSIONS_INFO"]), rt::json::stringify(info))
            << k.vendor;
    }
}

TEST(ServerSetRecords, TheBalanceLevelAndBonusTimesSurviveARestartOnTheSameFolder) {
    TempDir dir;
    double credits = 0, hourly = 0;
    {
        PlayerRecords records(dir.path());
        ServerSet set(withContent(&records));
        set.spins.setLevels({10});
        ASSERT_TRUE(set.start());
        httplib::Client c("127.0.0.1", set.server.port());
        const std::string ak = set.setup.authRecord().get("authKey").toString();
        ASSERT_TRUE(action(c, "game", {{"action", "processSpinResult"}, {"data", report(50, 0, 1)}, {"ak", ak}}));
        ASSERT_TRUE(action(c, "game", {{"action", testserver::BonusServer::HOURLY}, {"ak", ak}}));
        credits = set.spins.player().credits;
        hourly = set.bonuses.lastTime(testserver::BonusServer::HOURLY);
        ASSERT_EQ(credits, 10000 - 50 + 1000);
        ASSERT_EQ(set.spins.player().level, 2);
        ASSERT_GT(hourly, 0);
    }
    PlayerRecords records(dir.path());
    ServerSet again(withContent(&records));
    EXPECT_EQ(again.spins.player().credits, credits);
    EXPECT_EQ(again.spins.player().level, 2);
    EXPECT_EQ(again.spins.player().rating, 50);
    EXPECT_EQ(again.bonuses.lastTime(testserver::BonusServer::HOURLY), hourly);
}

// A record that does not read back whole is never half used: it is moved
// aside with a log line, the player starts afresh, and the next change writes
// a whole record again.
TEST(ServerSetRecords, ARecordThatDoesNotReadBackIsKeptAsideAndThePlayerStartsAfresh) {
    const std::string whole =
        R"({"credits":777,"rating":5,"level":3,"vipPoints":1,"vipStatus":0,"moneyboxValue":0,"totalWin":0,"maxWin":0})";
    const std::string cases[] = {
        "",
        whole.substr(0, whole.size() / 2),
        "[777]",
        "\xff\xfe not text",
        R"({"credits":"lots","rating":5,"level":3,"vipPoints":1,"vipStatus":0,"moneyboxValue":0,"totalWin":0,"maxWin":0})",
        R"({"credits":777,"rating":5,"level":0,"vipPoints":1,"vipStatus":0,"moneyboxValue":0,"totalWin":0,"maxWin":0})",
        R"({"credits":-1,"rating":5,"level":3,"vipPoints":1,"vipStatus":0,"moneyboxValue":0,"totalWin":0,"maxWin":0})",
        R"({"credits":777,"rating":5,"level":2.5,"vipPoints":1,"vipStatus":0,"moneyboxValue":0,"totalWin":0,"maxWin":0})",
        R"({"credits":777,"rating":5,"level":3,"vipPoints":1,"vipStatus":0,"moneyboxValue":0,"totalWin":0})",
        whole.substr(0, whole.size() - 1) + R"(,"bonuses":[1]})",
        whole.substr(0, whole.size() - 1) + R"(,"bonuses":{"get_1hour_bonus":"soon"}})",
    };
    for (const std::string& bad : cases) {
        TempDir dir;
        std::vector<std::string> logged;
        PlayerRecords records(dir.path(), [&](const std::string& line) { logged.push_back(line); });
        const std::string path = records.pathOf(ServerSet().playerKey());
        ASSERT_TRUE(rt::Storage::writeFileAtomic(path, bad));
        ServerSet set(withContent(&records));
        EXPECT_EQ(set.spins.player().credits, testserver::SpinResultServer::Player{}.credits) << bad;
        EXPECT_EQ(set.spins.player().level, 1) << bad;
        ASSERT_EQ(logged.size(), 1u) << bad;
        EXPECT_NE(logged[0].find("does not read back"), std::string::npos) << logged[0];
        EXPECT_NE(logged[0].find(path + ".unreadable"), std::string::npos) << logged[0];
        EXPECT_FALSE(rt::Storage::exists(path)) << bad;
        auto kept = rt::Storage::readText(path + ".unreadable");
        ASSERT_TRUE(kept) << bad;
        EXPECT_EQ(*kept, bad);

        set.spins.addCredits(5);
        auto written = rt::Storage::readText(path);
        ASSERT_TRUE(written) << bad;
        EXPECT_EQ(json(*written)["credits"].toNumber(), testserver::SpinResultServer::Player{}.credits + 5);
    }
    // A second bad record does not replace the first one kept aside.
    TempDir dir;
    PlayerRecords records(dir.path(), [](const std::string&) {});
    const std::string path = records.pathOf("p");
    for (const char* bad : {"first", "second"}) {
        ASSERT_TRUE(rt::Storage::writeFileAtomic(path, std::string(bad)));
        EXPECT_FALSE(records.load("p", [](const rt::Value&, std::string&) { return true; }));
    }
    EXPECT_EQ(rt::Storage::readText(path + ".unreadable").value_or(""), "first");
    EXPECT_EQ(rt::Storage::readText(path + ".unreadable.2").value_or(""), "second");
}

// One server keeps a folder: a second one finds it by its lock and its file,
// and the first one's name goes once it lets the folder go.
TEST(ServerSetRecords, ASecondClaimOnTheFolderFindsTheRunningServerInstead) {
    TempDir dir;
    PlayerRecords first(dir.path()), second(dir.path());
    ASSERT_TRUE(first.claim());
    ASSERT_TRUE(first.announce(R"({"SETUP_SERVER":"http://127.0.0.1:1234/"})"));
    EXPECT_FALSE(second.claim());
    auto holder = second.holder();
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->get("SETUP_SERVER").toString(), "http://127.0.0.1:1234/");
    EXPECT_EQ(holder->get("pid").toNumber(), static_cast<double>(::getpid()));
    first.release();
    EXPECT_FALSE(second.holder());
    EXPECT_TRUE(second.claim());
}

// A device the set has not met plays as a guest of its own; the first device
// keeps the record the set started with, and each finds its own again.
TEST(ServerSet, ANewDeviceGetsANewGuestAndEachDeviceKeepsItsOwn) {
    TempDir dir;
    PlayerRecords records(dir.path());
    ASSERT_TRUE(records.claim());
    ServerSet set(withContent(&records));
    ASSERT_TRUE(set.start());
    httplib::Client c("127.0.0.1", set.server.port());
    auto login = [&](const std::string& eid) {
        return json(action(c, "setup", {{"action", "loadUserAuthData"}, {"eid", eid}})->body)["userAuthData"];
    };
    auto spin = [&](const std::string& ak, double bet) {
        return amf(action(c, "game", {{"action", "processSpinResult"}, {"data", report(bet, 0, 1)}, {"ak", ak}})->body);
    };
    const std::string first = login("one|gst")["authKey"].toString();
    EXPECT_EQ(first, "ak-4f1c9e") << "the first device keeps the record the set started with";
    EXPECT_EQ(spin(first, 100)["credits"].toNumber(), 9900);

    rt::Value second = login("two|gst");
    const std::string key = second["authKey"].toString();
    EXPECT_NE(key, first);
    EXPECT_EQ(second["idExternal"].toString(), "two|gst");
    EXPECT_EQ(spin(key, 50)["credits"].toNumber(), 9950) << "the new guest starts afresh";

    EXPECT_EQ(login("one|gst")["authKey"].toString(), first);
    EXPECT_EQ(set.spins.player().credits, 9900) << "the first device's record came back";
    EXPECT_EQ(login("two|gst")["authKey"].toString(), key);
    EXPECT_EQ(set.spins.player().credits, 9950);
}

// Two hundred spins at a mid bet of the first machine raise the VIP status to
// the one the game data's table gives for the points the record holds, and a
// record written with the status 0 of an older server comes back at the table's first.
TEST(ServerSetRecords, TheVipStatusIsTheOneTheTableGivesForThePoints) {
    TempDir dir;
    PlayerRecords records(dir.path());
    ASSERT_TRUE(records.claim());
    ServerSet set(withContent(&records));
    ASSERT_TRUE(set.start());
    httplib::Client c("127.0.0.1", set.server.port());
    const std::string ak =
        json(action(c, "setup", {{"action", "loadUserAuthData"}, {"eid", "one|gst"}})->body)["userAuthData"]["authKey"]
            .toString();
    EXPECT_EQ(set.spins.player().vipStatus, 1) << "a new player holds the first status";
    rt::Value vips = json(action(c, "setup", {{"action", "getGameData"}})->body)["gameData"]["vips"];
    auto statusFor = [&](double points) {
        int status = 0;
        for (const auto& key : vips.keys()) {
            const rt::Value& row = vips[key];
            if (points >= std::stod(row["pointLowerLimit"].toString()) &&
                points < std::stod(row["pointUpperLimit"].toString()))
                status = std::stoi(row["id"].toString());
        }
        return status;
    };
    rt::Value last;
    for (int n = 1; n <= 200; ++n) {
        auto r = action(c, "game", {{"action", "processSpinResult"}, {"data", report(500, 500, n)}, {"ak", ak}});
        ASSERT_TRUE(r) << n;
        last = amf(r->body);
    }
    const double points = last["vipPoints"].toNumber();
    EXPECT_EQ(points, 200 * 500 * testserver::SpinResultServer::VIP_SHARE);
    EXPECT_EQ(last["vipStatus"].toNumber(), statusFor(points)) << points << " points";
    EXPECT_EQ(last["vipStatus"].toNumber(), 3) << "GOLD from 500 points";

    testserver::SpinResultServer::Player old = set.spins.player();
    old.vipStatus = 0;
    old.vipPoints = 120;
    set.spins.setPlayer(old);
    EXPECT_EQ(set.spins.player().vipStatus, 2) << "120 points are SILVER's";
}

}  // namespace
