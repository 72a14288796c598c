// The whole set of the road's servers on one port, as the end-to-end tests and
// slots-testserver run it: every action group answers, and the player's record
// kept in a folder comes back whole after a restart or not at all.

#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "rt/codec/Amf3Reader.h"
#include "rt/codec/Base64.h"
#include "rt/codec/Md5.h"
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

// Hands on the parsed value without asking whether the parse went well; a body that is not JSON is
// left to fail the comparisons that follow.
rt::Value json(const std::string& body) { return rt::json::parse(body).value; }

// Spin, bonus and player record answers come as AMF3, where the setup and billing ones checked
// with json() are JSON. An unreadable body gives an empty Value, so the caller's comparison fails
// on missing fields.
rt::Value amf(const std::string& body) {
    auto read = rt::amf3::read(rt::Bytes(body.begin(), body.end()));
    return read.ok ? read.value : rt::Value();
}

// A spin report as the client sends it (base64 of the JSON).
std::string report(double bet, double win, int number) {
    // spinResult is a fixed filler; the tests vary the bet, the win and the number. The balance
    // moves by win minus bet: report(50, 20, 1) takes 10000 credits to 9970.
    return rt::base64::encode(rt::json::stringify(rt::Value::object(
        {{"spinResult", rt::Value::array({1, 2, 3})}, {"bet", bet}, {"win", win}, {"spinNumber", number}})));
}

httplib::Result action(httplib::Client& c, const std::string& family, httplib::Params params,
                       const std::string& vendor = "android") {
    // The vendor goes in the query and the action with its arguments in the form. The Result tests
    // false when no answer came at all; an answer with an error status tests true.
    return c.Post(testserver::GameApiServer::pathOf(family) + "?vendor=" + vendor, params);
}

// records is borrowed, not owned: it has to outlive the set, which is why the tests declare it
// first. With the default nullptr the set runs without a folder.
ServerSet::Options withContent(PlayerRecords* records = nullptr) {
    ServerSet::Options o;
    o.contentDir = testsupport::contentDir();
    o.records = records;
    return o;
}

// The cases run in table order on one player's record, so their balances build on each other:
// 10000 at the start, 9970 after the spin, 9970 + 1000 = 10970 after the hourly bonus. A case that
// moves credits cannot be added or shifted without changing the figures after it.
TEST(ServerSet, EveryActionGroupOfTheRoadAnswers) {
    ServerSet set(withContent());
    ASSERT_TRUE(set.start());
    // The port is known once start() has succeeded, so this and the client are made after it. The
    // cases compare it with the addresses the server writes into its answers.
    const std::string host = "127.0.0.1:" + std::to_string(set.server.port());
    httplib::Client c("127.0.0.1", set.server.port());
    const std::string ak = set.setup.authRecord().get("authKey").toString();

    // ask is a function so that a request goes out when the loop reaches its case, after the ones
    // before it have changed the record.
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
                 // rfind() from position 0 can match only at the start, so this tests for a
                 // prefix. The scheme and host are then cut off, because the client already holds
                 // the host, and the picture is fetched to see that it begins as a PNG.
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
             // The first player must be at level 1, while the second need only be answered with an
             // object; an error field beside them would spoil the whole answer.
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
             // The signature covers step and method, but the packed data carries only step. The
             // method travels as the query, ?loading, so the server has to put the two together
             // before the signature can match.
             rt::Value payload = rt::Value::object({{"step", 93}, {"method", "loading"}});
             rt::Value sent = rt::Value::object({{"step", 93}});
             sent.set("sig", testserver::StatisticServer::sign(payload, ServerSet::DEFAULT_SALT));
             // Packed from the inside out: JSON text, then zlib, then base64. The signature is set
             // before this, since it travels inside the JSON.
             std::string packed = rt::json::stringify(sent);
             rt::Bytes z = rt::zlib::compress(rt::Bytes(packed.begin(), packed.end()));
             return c.Post(std::string(testserver::StatisticServer::PATH) + "?loading",
                           httplib::Params{{"cmpd", rt::base64::encode(z)}});
         },
         [&](const std::string& body) {
             auto rows = set.statistics.rows("loading");
             // The answer 1 alone would not show that the signature was checked, so the stored row
             // is read from the set as well.
             return body == "1" && rows.size() == 1 && rows[0].verified ? "" : "not verified";
         }},
        {"graph: the proxy answers an unscripted path",
         [&] {
             return action(c, "general", {{"action", "graphproxy"}, {"path", "/me"}, {"method", "GET"}, {"ak", ak}});
         },
         [&](const std::string& body) {
             // An unscripted path answers with an error object under HTTP status 200, which the
             // loop below expects here too, and the call is still logged.
             return json(body)["error"]["code"].toNumber() == 803 && set.graph.calls("/me").size() == 1
                        ? ""
                        : "no Graph error";
         }},
        {"content: a file of the set", [&] { return c.Get("/content/content.json?v=17"); },
         [](const std::string& body) {
             // The version in the query must not change which file is served; the file on disk is
             // the expected body.
             auto file = rt::Storage::readText(testsupport::contentDir() + "/content.json");
             return file && *file == body ? "" : "not the file";
         }},
    };
    for (const Case& k : cases) {
        auto res = k.ask();
        // No answer at all ends the test, while a wrong one lets the later cases run, on whatever
        // balance the earlier ones left.
        ASSERT_TRUE(res) << k.group;
        EXPECT_EQ(res->status, 200) << k.group << ": " << res->body;
        EXPECT_EQ(k.wrong(res->body), "") << k.group << ": " << res->body.substr(0, 400);
    }
}

// The phone's fixture answers the phone; another build gets its own version's limits.
TEST(ServerSet, TheVersionLimitsAreThoseOfTheBuildThatAsks) {
    // Built with default options: the version limits need neither a content folder nor player
    // records.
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
        // The limits reach a client by two routes, and both must agree. Comparing them as JSON
        // text covers the fields that are not checked by name above.
        EXPECT_EQ(rt::json::stringify(json(auth->body)["INITIAL_SETTINGS"]["VERSIONS_INFO"]), rt::json::stringify(info))
            << k.vendor;
    }
}

TEST(ServerSetRecords, TheBalanceLevelAndBonusTimesSurviveARestartOnTheSameFolder) {
    TempDir dir;
    // Kept outside the block, so they outlive the first set and can be compared with what the
    // second one reads from the folder.
    double credits = 0, hourly = 0;
    {
        PlayerRecords records(dir.path());
        ServerSet set(withContent(&records));
        // Puts the next level within reach of one spin: the bet of 50 gives a rating of 50, which
        // is past 10, so the level goes from 1 to 2.
        set.spins.setLevels({10});
        ASSERT_TRUE(set.start());
        httplib::Client c("127.0.0.1", set.server.port());
        const std::string ak = set.setup.authRecord().get("authKey").toString();
        ASSERT_TRUE(action(c, "game", {{"action", "processSpinResult"}, {"data", report(50, 0, 1)}, {"ak", ak}}));
        ASSERT_TRUE(action(c, "game", {{"action", testserver::BonusServer::HOURLY}, {"ak", ak}}));
        credits = set.spins.player().credits;
        hourly = set.bonuses.lastTime(testserver::BonusServer::HOURLY);
        // A lost bet of 50 and an hourly bonus of 1000 make 10950. These checks are fatal because
        // the comparison after the restart means little from a wrong starting point.
        ASSERT_EQ(credits, 10000 - 50 + 1000);
        ASSERT_EQ(set.spins.player().level, 2);
        ASSERT_GT(hourly, 0);
    }
    PlayerRecords records(dir.path());
    ServerSet again(withContent(&records));
    // This set is not started, so the record has to be there from the folder without the server
    // listening.
    EXPECT_EQ(again.spins.player().credits, credits);
    EXPECT_EQ(again.spins.player().level, 2);
    EXPECT_EQ(again.spins.player().rating, 50);
    EXPECT_EQ(again.bonuses.lastTime(testserver::BonusServer::HOURLY), hourly);
}

// A record that does not read back whole is never half used: it is moved
// aside with a log line, the player starts afresh, and the next change writes
// a whole record again.
TEST(ServerSetRecords, ARecordThatDoesNotReadBackIsKeptAsideAndThePlayerStartsAfresh) {
    // The base for several cases below. They cut off its last character and append another field,
    // so the text has to end with the closing brace.
    const std::string whole =
        R"({"credits":777,"rating":5,"level":3,"vipPoints":1,"vipStatus":0,"moneyboxValue":0,"totalWin":0,"maxWin":0})";
    // The record is broken in several ways: text that is not JSON, JSON of another shape, a wrong
    // type, a value out of range, a missing field. Levels 0 and 2.5 are both refused, so a level
    // has to be whole and above zero. The last cases have sound main fields and one bad optional
    // part, which spoils the record as a whole and is not just dropped.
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
        whole.substr(0, whole.size() - 1) + R"(,"sent":{"to":["f1|fb"]}})",
        whole.substr(0, whole.size() - 1) + R"(,"sent":[{"to":"f1|fb","message":{}}]})",
        whole.substr(0, whole.size() - 1) + R"(,"viewed":[31]})",
        whole.substr(0, whole.size() - 1) + R"(,"tutorialState":{"step":3}})",
    };
    for (const std::string& bad : cases) {
        // A new folder for each case, because a file already set aside would change the name given
        // to the next one.
        TempDir dir;
        std::vector<std::string> logged;
        PlayerRecords records(dir.path(), [&](const std::string& line) { logged.push_back(line); });
        // The file must be in place before the real set is built, so its path is worked out with
        // the key of a throwaway set, which has the same key by default.
        const std::string path = records.pathOf(ServerSet().playerKey());
        ASSERT_TRUE(rt::Storage::writeFileAtomic(path, bad));
        ServerSet set(withContent(&records));
        // A balance of 777 here would mean that the sound fields of a bad record had been taken
        // over.
        EXPECT_EQ(set.spins.player().credits, testserver::SpinResultServer::Player{}.credits) << bad;
        EXPECT_EQ(set.spins.player().level, 1) << bad;
        ASSERT_EQ(logged.size(), 1u) << bad;
        EXPECT_NE(logged[0].find("does not read back"), std::string::npos) << logged[0];
        EXPECT_NE(logged[0].find(path + ".unreadable"), std::string::npos) << logged[0];
        EXPECT_FALSE(rt::Storage::exists(path)) << bad;
        auto kept = rt::Storage::readText(path + ".unreadable");
        ASSERT_TRUE(kept) << bad;
        EXPECT_EQ(*kept, bad);

        // A change of the balance is enough to write the record: the file was moved away above,
        // and this brings it back with the starting credits plus 5.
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
        // The function passed in accepts whatever it is given, so the refusal comes from the
        // reading itself: neither text is JSON.
        EXPECT_FALSE(records.load("p", [](const rt::Value&, std::string&) { return true; }));
    }
    // The first file set aside has the plain suffix and the second gets .2. value_or() turns a
    // missing file into a failed comparison.
    EXPECT_EQ(rt::Storage::readText(path + ".unreadable").value_or(""), "first");
    EXPECT_EQ(rt::Storage::readText(path + ".unreadable.2").value_or(""), "second");
}

// One server keeps a folder: a second one finds it by its lock and its file,
// and the first one's name goes once it lets the folder go.
TEST(ServerSetRecords, ASecondClaimOnTheFolderFindsTheRunningServerInstead) {
    TempDir dir;
    // Two objects in one process stand in for two servers, so the claim has to belong to the
    // object. A lock held by the process as a whole would let the second claim through.
    PlayerRecords first(dir.path()), second(dir.path());
    ASSERT_TRUE(first.claim());
    ASSERT_TRUE(first.announce(R"({"SETUP_SERVER":"http://127.0.0.1:1234/"})"));
    EXPECT_FALSE(second.claim());
    auto holder = second.holder();
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->get("SETUP_SERVER").toString(), "http://127.0.0.1:1234/");
    // The announced text holds no pid, so it is added on the way to the file. It is this process's
    // own, as both objects live in it.
    EXPECT_EQ(holder->get("pid").toNumber(), static_cast<double>(::getpid()));
    // Letting go must also remove the announcement, or a later server would be pointed to one that
    // has gone. So the holder is checked before the second claim, which could write over it.
    first.release();
    EXPECT_FALSE(second.holder());
    EXPECT_TRUE(second.claim());
}

// A device the set has not met plays as a guest of its own; the first device
// keeps the record the set started with. Both records live side by side, in
// the folder too, and each device finds its own again after a restart.
TEST(ServerSet, ANewDeviceGetsANewGuestAndEachDeviceKeepsItsOwn) {
    TempDir dir;
    std::string first, key;
    {
        PlayerRecords records(dir.path());
        ASSERT_TRUE(records.claim());
        ServerSet set(withContent(&records));
        ASSERT_TRUE(set.start());
        httplib::Client c("127.0.0.1", set.server.port());
        // Signs a device in by its eid. The authKey in the answer is what later requests carry as
        // ak, and it decides whose record they change.
        auto login = [&](const std::string& eid) {
            return json(action(c, "setup", {{"action", "loadUserAuthData"}, {"eid", eid}})->body)["userAuthData"];
        };
        // One count runs across both players, so no two reports in this test have the same spin
        // number.
        int spins = 0;
        auto spin = [&](const std::string& ak, double bet) {
            return amf(
                action(c, "game", {{"action", "processSpinResult"}, {"data", report(bet, 0, ++spins)}, {"ak", ak}})
                    ->body);
        };
        first = login("one|gst")["authKey"].toString();
        EXPECT_EQ(first, "ak-4f1c9e") << "the first device keeps the record the set started with";
        // The spins of the two devices alternate: 10000 - 100 = 9900 for the first, 10000 - 50 =
        // 9950 for the second, then 9900 - 100 = 9800 for the first. Were the record shared, the
        // second figure would be 9850.
        EXPECT_EQ(spin(first, 100)["credits"].toNumber(), 9900);

        rt::Value second = login("two|gst");
        key = second["authKey"].toString();
        EXPECT_NE(key, first);
        EXPECT_EQ(second["idExternal"].toString(), "two|gst");
        EXPECT_EQ(spin(key, 50)["credits"].toNumber(), 9950) << "the new guest starts afresh";
        EXPECT_EQ(spin(first, 100)["credits"].toNumber(), 9800) << "the first device's spin is its own";

        // Signing in again gives back the key the device had and leaves its balance alone, as the
        // checks after it show.
        EXPECT_EQ(login("one|gst")["authKey"].toString(), first);
        EXPECT_EQ(login("two|gst")["authKey"].toString(), key);
        EXPECT_EQ(set.spins.player(first).credits, 9800);
        EXPECT_EQ(set.spins.player(key).credits, 9950);
        EXPECT_EQ(set.spins.player().credits, 9800) << "the own record is the first device's";
    }
    PlayerRecords records(dir.path());
    ServerSet again(withContent(&records));
    // The folder has to keep which device holds which key as well as the balances; without that
    // link a returning device could not find its record.
    EXPECT_EQ(again.guestOf("one|gst"), first);
    EXPECT_EQ(again.guestOf("two|gst"), key);
    EXPECT_EQ(again.spins.player(first).credits, 9800);
    EXPECT_EQ(again.spins.player(key).credits, 9950);
}

// A store record as the device's store signs it.
std::string storeRecord(const std::string& productId, const std::string& transaction, const std::string& key) {
    // The signed text is product, transaction and quantity joined by bars, with the key appended
    // directly. The 1 is the quantity sent below, so the two have to change together: product b
    // and transaction t sign b|t|1 and then the key.
    const std::string sig = rt::md5::hex(productId + "|" + transaction + "|1" + key);
    return rt::json::stringify(rt::Value::object(
        {{"productId", productId}, {"transactionId", transaction}, {"quantity", 1}, {"signature", sig}}));
}

// Hands a store's record to the billing path as JSON text, marked native. When no answer comes the
// result is an empty Value, so the caller finds no status in it.
rt::Value deliver(httplib::Client& c, const std::string& ak, const std::string& purchase) {
    auto res = c.Post(testserver::BillingServer::PATH,
                      httplib::Params{{"ak", ak}, {"purchase", purchase}, {"native", "true"}});
    return res ? json(res->body) : rt::Value();
}

// A store id names the catalogue's code whole, or behind a dotted store
// prefix; codes that end alike are two products.
TEST(ServerSetBilling, AStoreRecordIsCreditedAsTheProductOfItsExactCode) {
    ServerSet set;
    // Has to be the key that storeRecord() signs with below, otherwise the signatures would not
    // match.
    set.billing.setStoreKey("store-key");
    ASSERT_TRUE(set.start());
    httplib::Client c("127.0.0.1", set.server.port());
    const std::string ak = set.playerKey();
    struct Case {
        const char* productId;
        const char* code;  // credited as; "" refused
        double credits;    // with the pack's bonus share
    };
    // The codes are chosen for their endings: special_non_buyers_1 ends in non_buyers_1, and that
    // ends in buyers_1. A match by ending alone would credit non_buyers_1 or xbuyers_1 as
    // buyers_1. A dotted prefix may stand before a whole code, but the prefix with nothing behind
    // it is refused.
    const Case cases[] = {
        {"special_non_buyers_1", "special_non_buyers_1", 30000},
        {"buyers_1", "buyers_1", 15000},
        {"first_time_kassa_s_1", "first_time_kassa_s_1", 37500},
        {"kassa_s_1", "kassa_s_1", 225000},
        {"credits_10", "credits_10", 2500000},
        {"com.example.slots.special_non_buyers_1", "special_non_buyers_1", 30000},
        {"non_buyers_1", "", 0},
        {"xbuyers_1", "", 0},
        {"com.example.slots.", "", 0},
    };
    int n = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.productId);
        const double before = set.spins.player(ak).credits;
        // A new transaction id for each case, from t-1 on, because a repeated id is answered as
        // already credited whatever the product.
        rt::Value answer = deliver(c, ak, storeRecord(k.productId, "t-" + std::to_string(++n), "store-key"));
        if (*k.code) {
            EXPECT_EQ(answer["status"].toString(), "success") << rt::json::stringify(answer);
            EXPECT_EQ(answer["productCode"].toString(), k.code);
        } else {
            EXPECT_EQ(answer["error"]["code"].toString(), "100") << rt::json::stringify(answer);
        }
        // Measured from the balance just before, so the packs can add up on one player. A refused
        // case has credits 0, which makes this the check that nothing was paid.
        EXPECT_EQ(set.spins.player(ak).credits, before + k.credits);
    }
}

// A store transaction is credited once, also across a restart on the same
// folder: its id is kept in the player's record with the credit.
TEST(ServerSetBilling, ASecondDeliveryAfterARestartIsAnsweredAsAlreadyCredited) {
    TempDir dir;
    // Signed once and used for both deliveries, so the second is the same purchase, transaction id
    // included.
    const std::string purchase = storeRecord("buyers_2", "GPA.1234", "store-key");
    std::string ak;
    double credited = 0;
    {
        PlayerRecords records(dir.path());
        ServerSet set(withContent(&records));
        set.billing.setStoreKey("store-key");
        ASSERT_TRUE(set.start());
        httplib::Client c("127.0.0.1", set.server.port());
        ak = set.playerKey();
        EXPECT_EQ(deliver(c, ak, purchase)["status"].toString(), "success");
        credited = set.spins.player(ak).credits;
        EXPECT_EQ(credited, 10000 + 35000);
    }
    PlayerRecords records(dir.path());
    ServerSet again(withContent(&records));
    // The new set needs the key too: the second delivery must pass the signature check to be
    // turned down as a repeat.
    again.billing.setStoreKey("store-key");
    ASSERT_TRUE(again.start());
    httplib::Client c("127.0.0.1", again.server.port());
    rt::Value second = deliver(c, ak, purchase);
    // A repeat has a code of its own, 106, apart from the 100 for a product that is not in the
    // catalogue, and it still names the product.
    EXPECT_EQ(second["error"]["code"].toString(), "106") << rt::json::stringify(second);
    EXPECT_EQ(second["productCode"].toString(), "buyers_2");
    EXPECT_EQ(again.spins.player(ak).credits, credited);
    // The credit was given by the first set, so this one, having turned the repeat down, has
    // counted none.
    EXPECT_EQ(again.billing.storeCredited(), 0);
}

// Two players' mail sent, notifications viewed and tutorial states stay
// apart, each in its own record, and come back so after a restart.
TEST(ServerSetPlayers, TwoPlayersKeepTheirOwnMailAndTutorialAcrossARestart) {
    TempDir dir;
    const std::string a = "ak-one", b = "ak-two";
    struct Player {
        std::string key, to, notification, tutorial;
    };
    // The two differ in each field, and the second writes to two receivers where the first writes
    // to one, so mixed-up records show in the counts as well as in the values.
    const Player players[] = {{a, "f1|fb", "31", R"({"step":3})"}, {b, "f2|fb,f3|fb", "32", R"({"step":7})"}};
    // Used on the running set and again on the one read back from the folder, so both are held to
    // the same expectations. A fatal assertion in here leaves the lambda, not the test.
    const auto expectApart = [&](const ServerSet& set) {
        for (const Player& p : players) {
            SCOPED_TRACE(p.key);
            const auto sent = set.mail.sent(p.key);
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].to.size(), p.key == a ? 1u : 2u);
            EXPECT_EQ(sent[0].message.get("from").toString(), p.key);
            EXPECT_EQ(set.mail.viewed(p.key), std::vector<std::string>{p.notification});
            EXPECT_EQ(set.tutorialState(p.key), p.tutorial);
        }
    };
    {
        PlayerRecords records(dir.path());
        ServerSet set(withContent(&records));
        ASSERT_TRUE(set.start());
        httplib::Client c("127.0.0.1", set.server.port());
        // Neither key comes from a sign-in; the requests alone are enough to make a record for
        // each.
        for (const Player& p : players) {
            const std::string message = rt::json::stringify(rt::Value::object({{"from", p.key}}));
            ASSERT_TRUE(
                action(c, "game", {{"action", "send_message"}, {"to", p.to}, {"message", message}, {"ak", p.key}}));
            ASSERT_TRUE(action(c, "game",
                               {{"action", "notificationViewed"}, {"notificationId", p.notification}, {"ak", p.key}}));
            ASSERT_TRUE(
                action(c, "game", {{"action", "saveTutorialState"}, {"tutorialState", p.tutorial}, {"ak", p.key}}));
        }
        // A state that is no record changes nothing.
        ASSERT_TRUE(action(c, "game", {{"action", "saveTutorialState"}, {"tutorialState", "[1"}, {"ak", a}}));
        // The broken state sent just before must have left the first player's {"step":3} in place.
        expectApart(set);
    }
    PlayerRecords records(dir.path());
    ServerSet again(withContent(&records));
    expectApart(again);
}

// A support report that would unpack past its limit is answered with an
// error and kept only as a null; the inbox goes on taking reports.
TEST(ServerSetLimits, AZipBombOfASupportReportIsRefusedAndTheInboxGoesOn) {
    ServerSet set;
    ASSERT_TRUE(set.start());
    httplib::Client c("127.0.0.1", set.server.port());
    const std::string ak = set.playerKey();
    const auto post = [&](const std::string& text) {
        // Level 9 is zlib's strongest. A long run of one letter shrinks about a thousand times, so
        // 20 MiB travels as some tens of kilobytes.
        rt::Bytes z = rt::zlib::compress(rt::Bytes(text.begin(), text.end()), 9);
        return action(c, "general", {{"action", "helpscout"}, {"p", rt::base64::encode(z)}, {"ak", ak}});
    };
    // size_t{20} << 20 is 20971520 letters. The text around them is well-formed JSON, so the
    // refusal is for the unpacked size and not for the form.
    const std::string bomb = R"({"debug":")" + std::string(size_t{20} << 20, 'a') + R"("})";
    auto refused = post(bomb);
    ASSERT_TRUE(refused);
    EXPECT_EQ(json(refused->body)["error"]["code"].toString(), testserver::SupportServer::TOO_LARGE) << refused->body;
    // The refused report still takes its place in the inbox, as a null, so the later one is added
    // behind it.
    ASSERT_EQ(set.support.reports().size(), 1u);
    EXPECT_TRUE(set.support.reports().back().isNull());

    auto taken = post(R"({"message":"hello"})");
    ASSERT_TRUE(taken);
    EXPECT_EQ(json(taken->body)["result"].toBool(), true) << taken->body;
    EXPECT_EQ(set.support.reports().back()["message"].toString(), "hello");
}

// Fifty players at once, each on a device of its own and each request on its
// own connection's worker: every spin, bonus, wheel spin, mail action and
// purchase lands in the record of its own key. Each client's last balance,
// followed from the answers it got, is its record's, in memory and as read
// back from the folder by the next start.
TEST(ServerSetPlayers, FiftyClientsAtOnceEachAgreeWithTheirOwnRecord) {
    // The expected values below are derived from these two, but the wait at the gate and the
    // message numbers rely on one thread for each client.
    constexpr int CLIENTS = 50, SPINS = 12;
    TempDir dir;
    struct Client {
        std::string key;
        double balance = 0;
        std::string wrong;  // the first answer that did not agree, if any
    };
    // Full size from the start and not grown afterwards, so the references the threads take stay
    // valid. A thread writes to its own entry, and the main thread reads them after join(), so no
    // lock is needed.
    std::vector<Client> clients(CLIENTS);
    {
        PlayerRecords records(dir.path());
        ASSERT_TRUE(records.claim());
        ServerSet::Options o;
        o.records = &records;
        ServerSet set(o);
        // Opens both ways of paying used below: the plain product_id request needs test payments
        // allowed, and the signed store record needs the key.
        set.billing.allowTestPayments(true);
        set.billing.setStoreKey("store-key");
        ASSERT_TRUE(set.start());
        // Each player's one message waits in its box.
        for (int i = 0; i < CLIENTS; ++i)
            set.mail.put(set.guestOf("device-" + std::to_string(i)),
                         testserver::MailServer::record(1000 + i, "gift", "1001|fb", "credits", 100));
        // The starting gate. A thread raises it after its sign-in and yields until the count is
        // 50, so that the spins overlap. A thread whose sign-in failed raises it as well and
        // leaves afterwards; leaving before would keep the others waiting for ever.
        std::atomic<int> ready{0};
        std::vector<std::thread> threads;
        for (int i = 0; i < CLIENTS; ++i)
            threads.emplace_back([&, i] {
                Client& me = clients[i];
                httplib::Client c("127.0.0.1", set.server.port());
                c.set_read_timeout(std::chrono::seconds(60));  // a loaded machine's disk
                // Keeps the first mismatch and drops the rest, since one wrong step can upset the
                // ones after it. The text becomes a test failure in the main thread, after join().
                const auto fail = [&me](const std::string& what) {
                    if (me.wrong.empty()) me.wrong = what;
                };
                auto login =
                    action(c, "setup", {{"action", "loadUserAuthData"}, {"eid", "device-" + std::to_string(i)}});
                me.key = login ? json(login->body)["userAuthData"]["authKey"].toString() : "";
                auto user = action(c, "setup", {{"action", "getUserData"}, {"ak", me.key}});
                // -1 marks a missing answer. Records with negative credits are refused on loading,
                // so it does not pass for a real balance.
                me.balance = user ? amf(user->body)["account"]["credits"].toNumber() : -1;
                // Every client plays at once, once all are signed in.
                ++ready;
                while (ready < CLIENTS) std::this_thread::yield();
                if (me.key.empty())
                    return fail("no key: " + (login ? std::to_string(login->status) + login->body.substr(0, 200)
                                                    : "no answer " + httplib::to_string(login.error())));
                // Bets run from 10 for client 0 to 59 for client 49, so a spin booked on another
                // player's record moves it by the wrong amount.
                const double bet = 10 + i;
                for (int n = 1; n <= SPINS; ++n) {
                    // Spins 3, 6, 9 and 12 win four times the bet. That is 16 bets won against 12
                    // placed, so client 0, betting 10, ends its spins 40 credits up.
                    const double win = n % 3 == 0 ? 4 * bet : 0;
                    auto res = action(c, "game",
                                      {{"action", "processSpinResult"}, {"data", report(bet, win, n)}, {"ak", me.key}});
                    const double credits = res ? amf(res->body)["credits"].toNumber() : -1;
                    // The expected figure follows from the answer before it. Comparing doubles
                    // exactly works here because whole numbers of this size have an exact form.
                    if (credits != me.balance - bet + win)
                        fail("spin " + std::to_string(n) + ": " +
                             (res ? std::to_string(res->status) + " " + rt::json::stringify(amf(res->body))
                                  : "no answer " + httplib::to_string(res.error())) +
                             " after " + std::to_string(me.balance));
                    me.balance = credits;
                }
                auto bonus = action(c, "game", {{"action", testserver::BonusServer::HOURLY}, {"ak", me.key}});
                const double afterBonus = bonus ? amf(bonus->body)["credits"].toNumber() : -1;
                if (afterBonus != me.balance + 1000) fail("the hourly bonus");
                me.balance = afterBonus;
                auto wheel = action(c, "game", {{"action", testserver::WheelServer::ACTION}, {"ak", me.key}});
                const double afterWheel = wheel ? amf(wheel->body)["credits"].toNumber() : -1;
                // The prize is not known beforehand, so the balance need only have grown, and the
                // server's figure is taken over. The negated comparison also catches a NaN, which
                // a plain <= would let through.
                if (!(afterWheel > me.balance)) fail("the wheel");
                me.balance = afterWheel;
                // A test payment of credits_1 and a store purchase of special_non_buyers_1.
                auto paid = c.Post(testserver::BillingServer::PATH,
                                   httplib::Params{{"ak", me.key}, {"product_id", "1"}, {"quantity", "1"}});
                if (!paid || json(paid->body)["status"].toString() != "success") fail("the test payment");
                // From here the balance is carried on by adding known amounts: 10000, then 30000
                // and 100 for the gift. The broker's figure at the end has to meet the sum.
                me.balance += 10000;
                // The number of the client is part of the transaction id, so the fifty purchases
                // are fifty transactions, t-0 to t-49.
                rt::Value bought =
                    deliver(c, me.key, storeRecord("special_non_buyers_1", "t-" + std::to_string(i), "store-key"));
                if (bought["status"].toString() != "success") fail("the store purchase");
                me.balance += 30000;
                // The player's own mail box, and another player's message unknown to it.
                auto box = action(c, "game", {{"action", "get_messages"}, {"ak", me.key}});
                const rt::Value messages = box ? amf(box->body) : rt::Value();
                const auto* items = messages.items();
                if (!items || items->size() != 1 || (*items)[0]["id"].toNumber() != 1000 + i) fail("the mail box");
                // Asks for the next client's message, wrapping round at the end: client 49 asks
                // for 1000 + 50 % 50 = 1000, while its own is 1049. The answer has to be false for
                // the first and true for the second.
                auto other = action(c, "game",
                                    {{"action", "handle_message"},
                                     {"message_id", std::to_string(1000 + (i + 1) % CLIENTS)},
                                     {"ak", me.key}});
                auto own =
                    action(c, "game",
                           {{"action", "handle_message"}, {"message_id", std::to_string(1000 + i)}, {"ak", me.key}});
                if (!other || !own || amf(other->body)[std::to_string(1000 + (i + 1) % CLIENTS)].toBool() ||
                    !amf(own->body)[std::to_string(1000 + i)].toBool())
                    fail("a mail action");
                // The collected gift of credits is the player's own.
                me.balance += 100;
                // The broker's record of this player.
                auto broker = c.Get("/broker1/getUserData?CSID=" + me.key);
                // The broker takes the player's key as CSID. Asked without it, as in the first
                // test of this set, it answers with the set's own record.
                if (!broker || amf(broker->body)["userData"]["credits"].toNumber() != me.balance) fail("the broker");
            });
        for (auto& t : threads) t.join();

        std::set<std::string> keys;
        for (int i = 0; i < CLIENTS; ++i) {
            SCOPED_TRACE(i);
            const Client& me = clients[i];
            EXPECT_EQ(me.wrong, "");
            keys.insert(me.key);
            EXPECT_EQ(set.spins.player(me.key).credits, me.balance);
            // The rating adds up the bets and leaves the wins out: 12 * 10 = 120 for client 0 and
            // 12 * 59 = 708 for client 49.
            EXPECT_EQ(set.spins.player(me.key).rating, SPINS * (10.0 + i));
        }
        // A std::set drops duplicates, so two devices sharing one key would bring this down to 49.
        EXPECT_EQ(keys.size(), size_t(CLIENTS)) << "each device its own key";
        // 50 * 12 = 600 reports. The spin numbers 1 to 12 come from all the clients, so an equal
        // number from another player must not be taken for a repeat.
        EXPECT_EQ(set.spins.confirmed().size(), size_t(CLIENTS * SPINS));
    }
    PlayerRecords records(dir.path());
    ServerSet::Options o;
    o.records = &records;
    ServerSet again(o);
    for (int i = 0; i < CLIENTS; ++i) {
        SCOPED_TRACE(i);
        // The first set and its claim have ended with the block, so the keys and balances compared
        // here come from the files.
        EXPECT_EQ(again.guestOf("device-" + std::to_string(i)), clients[i].key);
        EXPECT_EQ(again.spins.player(clients[i].key).credits, clients[i].balance);
    }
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
    // Taken from the server's own game data, so the expectation follows the table if its limits
    // change.
    rt::Value vips = json(action(c, "setup", {{"action", "getGameData"}})->body)["gameData"]["vips"];
    // The lower limit belongs to a row and the upper one does not, so points on a border count for
    // the higher row. Limits and ids are converted from text, and points outside the rows give 0.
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
        // The win equals the bet, so the balance stays level: 200 bets of 500 come to 100000, far
        // above the starting 10000.
        auto r = action(c, "game", {{"action", "processSpinResult"}, {"data", report(500, 500, n)}, {"ak", ak}});
        ASSERT_TRUE(r) << n;
        last = amf(r->body);
    }
    const double points = last["vipPoints"].toNumber();
    EXPECT_EQ(points, 200 * 500 * testserver::SpinResultServer::VIP_SHARE);
    EXPECT_EQ(last["vipStatus"].toNumber(), statusFor(points)) << points << " points";
    // A fixed figure beside the one worked out from the table, so that statusFor() finding no row
    // cannot pass for agreement with a status of 0.
    EXPECT_EQ(last["vipStatus"].toNumber(), 3) << "GOLD from 500 points";

    // player() is copied, changed and written back. setPlayer() has to work out the status from
    // the 120 points and not keep the 0 it is given.
    testserver::SpinResultServer::Player old = set.spins.player();
    old.vipStatus = 0;
    old.vipPoints = 120;
    set.spins.setPlayer(old);
    EXPECT_EQ(set.spins.player().vipStatus, 2) << "120 points are SILVER's";
}

}  // namespace
