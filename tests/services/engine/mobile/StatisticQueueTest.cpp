/*
 * Sends events through the statistics hub and examines what the loopback endpoint receives. Rows
 * enter with addEventToQueue, each advance of the virtual clock by PUMP_MS lets the hub's pump
 * take at most one of them, and the endpoint records every row with the result of its own
 * signature check. The settings must be complete before the hub exists, so tests set them first
 * and then call createHub(). The hub, the settings and the recorded rows outlive one pass of a
 * case loop; loops that vary a setting therefore begin with Statistic::reset().
 */
#include <gtest/gtest.h>

#include "Framework.h"
#include "StatisticFixture.h"
#include "engine/transport/HttpChecker.h"
#include "engine/user/User.h"
#include "rt/codec/Md5.h"

namespace {

using testserver::StatisticServer;

// The expected digest comes from a text written out by hand plus the salt. Hub and test endpoint
// are both held to it, so an error they had in common would still show.
TEST(StatisticSignature, SortsWholeKeyValueTextsByUtf16UnitsAndWritesValuesAsTheRuntimeDoes) {
    struct Case {
        const char* name;
        rt::Value payload;
        std::string signed_;  // the text before the salt
    };
    // A nested object enters the signed text only as "[object Object]", so its fields do not
    // influence the signature.
    rt::Value nested = rt::Value::object({{"bonusName", "LevelUp"}, {"bonus", 100}});
    const Case cases[] = {
        {"numbers, flags, null",
         rt::Value::object({{"win", 0.5}, {"bet", 7}, {"neg", -3}, {"on", true}, {"off", false}, {"none", nullptr}}),
         "bet=7neg=-3none=nulloff=falseon=truewin=0.5"},
        {"a nested object and a list",
         rt::Value::object({{"bonus", nested}, {"ids", rt::Value::array({1, "b", 2.25})}}),
         "bonus=[object Object]ids=1,b,2.25"},
        // "=" sorts before "_" and upper case before lower case; the texts compare whole.
        {"case and separators", rt::Value::object({{"a_b", 1}, {"a", 2}, {"B", 3}}), "B=3a=2a_b=1"},
        {"a key that is a prefix of another", rt::Value::object({{"ab", "x"}, {"a", "zz"}}), "a=zzab=x"},
        // U+FF21 (one unit) sorts after U+1F600 (two surrogate units), unlike in code point order.
        {"beyond the basic plane", rt::Value::object({{"k", "\xEF\xBC\xA1"}, {"j", "\xF0\x9F\x98\x80"}}),
         "j=\xF0\x9F\x98\x80k=\xEF\xBC\xA1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Statistic::signature(c.payload, "salt"), rt::md5::hex(c.signed_ + "salt"));
        EXPECT_EQ(StatisticServer::sign(c.payload, "salt"), rt::md5::hex(c.signed_ + "salt"));
    }
    // With these characters as keys the unit order decides: U+1F600 begins with the surrogate
    // D83D, which is below FF21, so its pair comes first although its code point is larger. The
    // salt adds nothing here, so the digest covers the pairs alone.
    rt::Value order = rt::Value::object({{"\xEF\xBC\xA1", 1}, {"\xF0\x9F\x98\x80", 2}});
    EXPECT_EQ(Statistic::signature(order, ""), rt::md5::hex("\xF0\x9F\x98\x80=2\xEF\xBC\xA1=1"));
}

TEST_F(StatisticTest, APostCarriesTheMethodInTheAddressAndASignatureTheServerReverifies) {
    createHub();
    rt::Value data =
        rt::Value::object({{"gameId", 5},
                           {"bet", 0.25},
                           {"win", 0},
                           {"isMinSpin", true},
                           {"bonus", rt::Value::object({{"bonusName", "LevelUpBingoBonus"}, {"bonus", 30}})},
                           {"receivers", rt::Value::array({"1|fb", "2|fb"})}});
    Statistic::addEventToQueue(data, Statistic::EVENT_TYPE_SEND, "user.spin");
    ASSERT_TRUE(waitForRows(1));
    auto row = stats->rows()[0];
    EXPECT_TRUE(row.verified) << row.error;
    EXPECT_EQ(row.method, "user.spin");
    EXPECT_EQ(row.e, "1");
    const rt::Value& p = row.payload;
    // The method travels in the address only; it is neither a payload field nor part of the signed
    // text.
    EXPECT_FALSE(p.has("method"));
    EXPECT_EQ(p.get("cid").toString(), "orlimeth_gp");
    // The data names no eid, so the hub fills in the player's full externalID, not the shortened
    // "42" of externalIDClean.
    EXPECT_EQ(p.get("eid").toString(), "42|gst");
    EXPECT_EQ(p.get("gid").toString(), "g7");
    EXPECT_EQ(p.get("rid").toString(), "");
    EXPECT_EQ(p.get("nid").toString(), "");
    EXPECT_EQ(p.get("vendor").toString(), "android");
    EXPECT_EQ(p.get("bonus").get("bonus").toNumber(), 30);  // the JSON carries the object
    EXPECT_EQ(p.get("bet").toNumber(), 0.25);
    EXPECT_TRUE(p.get("isMinSpin").asBool());
    // An MD5 digest in hexadecimal has 32 digits.
    EXPECT_EQ(p.get("sig").toString().size(), 32u);
    // The standard query suffix follows the bare method.
    auto got = server.received(StatisticServer::PATH);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].param("udid"), "device-1");
    // The caller's object is left as it was.
    EXPECT_FALSE(data.has("sig"));
    EXPECT_FALSE(data.has("cid"));
}

TEST_F(StatisticTest, AnObjectSentAgainIsSignedAfreshEachTime) {
    // The token is set before the hub is created and must still reach every row, as its nid.
    Statistic::setMobilePushToken("push-1");
    createHub();
    rt::Value ping = rt::Value::object({{"eid", "42|gst"}});
    // The same object is queued three times. If a send left its sig in that object, the next
    // signature would cover the old sig as well and the three would no longer match.
    for (int i = 0; i < 3; ++i) Statistic::addEventToQueue(ping, Statistic::EVENT_TYPE_SEND, "user.ping");
    ASSERT_TRUE(waitForRows(3));
    for (const auto& row : stats->rows()) {
        EXPECT_TRUE(row.verified) << row.error;
        EXPECT_EQ(row.payload.get("nid").toString(), "push-1");
    }
    EXPECT_EQ(stats->rows()[0].sig, stats->rows()[2].sig);  // same content, same signature
    EXPECT_EQ(ping.keys(), std::vector<std::string>{"eid"});
}

TEST_F(StatisticTest, TheEventsOwnIdIsKeptAndAMissingOneIsThePlayers) {
    createHub();
    // An id without the network suffix is sent as given; the hub does not replace it with
    // "42|gst".
    Statistic::addEventToQueue(rt::Value::object({{"eid", "42"}}), Statistic::EVENT_TYPE_SEND, "user.spin");
    Statistic::addEventToQueue(rt::Value::object(), Statistic::EVENT_TYPE_SEND, "user.showLobby");
    ASSERT_TRUE(waitForRows(2));
    EXPECT_EQ(stats->rows()[0].payload.get("eid").toString(), "42");
    EXPECT_EQ(stats->rows()[1].payload.get("eid").toString(), "42|gst");
    EXPECT_TRUE(stats->rows()[1].verified);
}

TEST_F(StatisticTest, NoRowNorLogLineCarriesTheAuthKeyOrAnAccessToken) {
    Framework::user().set("authKey", rt::Value("AUTHKEY-123"));
    createHub();
    // Secrets sit at the top level (ak, access_token) and inside a nested object (sat), next to
    // harmless fields that must survive. The row still verifies, so the removal has to happen
    // before the signature is computed.
    Statistic::addEventToQueue(rt::Value::object({{"ak", "AUTHKEY-123"},
                                                  {"access_token", "TOKEN-456"},
                                                  {"account", rt::Value::object({{"sat", "TOKEN-789"}, {"ads", "x"}})},
                                                  {"code", "ok"}}),
                               Statistic::EVENT_TYPE_SEND, "viral.completed");
    Statistic::addEventToQueue(250, Statistic::EVENT_TYPE_FUNNEL);
    ASSERT_TRUE(waitForRows(1));
    // The funnel step goes to the game API and never shows up in stats->rows(), so it needs a wait
    // of its own. The predicate moves the virtual clock itself, which keeps the pump running while
    // the sockets are served.
    ASSERT_TRUE(pumpUntil(run, [&] {
        run.advance(Statistic::PUMP_MS);
        return api->calls("general", "lt").size() == 1;
    }));
    auto row = stats->rows()[0];
    EXPECT_TRUE(row.verified) << row.error;
    EXPECT_FALSE(row.payload.has("ak"));
    EXPECT_FALSE(row.payload.has("access_token"));
    EXPECT_FALSE(row.payload.get("account").has("sat"));
    EXPECT_EQ(row.payload.get("account").get("ads").toString(), "x");
    // The raw request bodies are searched too, so a secret would be found under any field name,
    // not just the ones checked above.
    for (const auto& r : server.received(StatisticServer::PATH)) {
        EXPECT_EQ(r.body.find("AUTHKEY-123"), std::string::npos);
        EXPECT_EQ(r.body.find("TOKEN-"), std::string::npos);
    }
    std::string log = Debug::getAllLog();
    EXPECT_EQ(log.find("AUTHKEY-123"), std::string::npos);
    EXPECT_EQ(log.find("TOKEN-"), std::string::npos);
}

TEST_F(StatisticTest, TheAdminSettingGatesTheQueue) {
    struct Case {
        const char* name;
        rt::Value admin;
        bool flows;
    };
    // Rows flow when the setting is missing, null or converts to a number below 1: 0.5 and "0" let
    // them out, while 1 and "yes", which is not a number, hold them back.
    const Case cases[] = {
        {"missing", rt::Value(), true}, {"null", nullptr, true}, {"zero", 0, true},
        {"below one", 0.5, true},       {"one", 1, false},       {"text that is no number", "yes", false},
        {"digit text", "0", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Statistic::reset();
        // An undefined case value stands for a key that is absent altogether, which is a different
        // case from a key that holds null.
        if (c.admin.isUndefined())
            Settings::map().remove("ADMIN");
        else
            Settings::setSetting("ADMIN", c.admin);
        createHub();
        // The endpoint keeps its rows from case to case, so arrivals are counted relative to this
        // number.
        size_t before = stats->rows().size();
        Statistic::addEventToQueue(rt::Value::object(), Statistic::EVENT_TYPE_SEND, "user.showLobby");
        // A closed gate uses up all the pumps before the wait returns false, hence the limit of 5
        // instead of the default 50.
        EXPECT_EQ(waitForRows(before + 1, 5), c.flows);
        // A held row stays in the queue; the gate delays rows and does not discard them.
        EXPECT_EQ(Statistic::queue().size(), c.flows ? 0u : 1u);
    }
}

TEST_F(StatisticTest, DroppedRowsFinishAndTheNextOneStartsAtTheNextPump) {
    struct Case {
        const char* name;
        bool adminPlayer;
        const char* server;
    };
    const Case cases[] = {{"administrator player", true, nullptr}, {"no endpoint", false, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Statistic::reset();
        player.isAdmin = c.adminPlayer;
        createHub();
        // createHub() writes the deployment's address into the settings. To replace it, the hub is
        // dropped, the setting overwritten and the hub created directly, since a second
        // createHub() would write the old address back.
        if (c.server) {
            Statistic::reset();
            Settings::setSetting("STATISTIC_SERVER_API", c.server);
            Statistic::getInstance();
        }
        for (int i = 0; i < 3; ++i)
            Statistic::addEventToQueue(rt::Value::object(), Statistic::EVENT_TYPE_SEND, "user.showLobby");
        // Of three rows one pump takes one and leaves two. A dropped row is finished within the
        // pump, so the sending flag is clear without any wait for a socket.
        run.advance(Statistic::PUMP_MS);
        EXPECT_EQ(Statistic::queue().size(), 2u);  // one row per pump
        EXPECT_FALSE(Statistic::isSendingNow());
        run.advance(2 * Statistic::PUMP_MS);
        EXPECT_TRUE(Statistic::queue().empty());
        // Gives a request that was sent after all the real time to arrive, so that the empty list
        // below means something.
        settle();
        EXPECT_TRUE(stats->rows().empty());
    }
}

TEST_F(StatisticTest, TwoRowsLeaveOneAtATimeAtLeast200MsApart) {
    // Long enough that the direct send is answered first even on a loaded machine.
    server.fault(StatisticServer::PATH, testserver::Fault{testserver::Fault::Kind::Delay, 6000, 500, 1});
    createHub();
    Statistic::addEventToQueue(rt::Value::object({{"n", 1}}), Statistic::EVENT_TYPE_SEND, "user.showLobby");
    Statistic::addEventToQueue(rt::Value::object({{"n", 2}}), Statistic::EVENT_TYPE_SEND, "user.showLobby");
    run.advance(Statistic::PUMP_MS);  // the first row goes; it is still in flight
    EXPECT_TRUE(Statistic::isSendingNow());
    // This pump finds the first row unanswered and must leave the second where it is, so the queue
    // still holds one row.
    run.advance(Statistic::PUMP_MS);
    EXPECT_EQ(Statistic::queue().size(), 1u);
    // The answer clears the flag but does not start the next row; only a pump does that, which
    // keeps the rows apart.
    ASSERT_TRUE(pumpUntil(run, [] { return !Statistic::isSendingNow(); }));
    EXPECT_EQ(Statistic::queue().size(), 1u);  // waits for the next pump
    ASSERT_TRUE(waitForRows(2));
    EXPECT_EQ(stats->rows()[0].payload.get("n").toNumber(), 1);
    EXPECT_EQ(stats->rows()[1].payload.get("n").toNumber(), 2);
}

TEST_F(StatisticTest, TheQueueIsBoundedAndDropsTheOldestWithAWarning) {
    Settings::setSetting("ADMIN", 1);  // nothing leaves
    createHub();
    // Rows are numbered from 0 to QUEUE_LIMIT + 2. The three beyond the limit push out n = 0, 1
    // and 2, so the row with n = 3 ends up in front.
    for (size_t i = 0; i < Statistic::QUEUE_LIMIT + 3; ++i)
        Statistic::addEventToQueue(rt::Value::object({{"n", static_cast<double>(i)}}), Statistic::EVENT_TYPE_SEND,
                                   "user.ping");
    ASSERT_EQ(Statistic::queue().size(), Statistic::QUEUE_LIMIT);
    EXPECT_EQ(Statistic::queue().front().param.get("n").toNumber(), 3);
    std::string log = Debug::getAllLog();
    size_t warnings = 0;
    // Counts every occurrence by resuming the search one character after the last hit: each
    // dropped row must log its own warning.
    for (size_t at = log.find("queue full"); at != std::string::npos; at = log.find("queue full", at + 1)) ++warnings;
    EXPECT_EQ(warnings, 3u);
}

TEST_F(StatisticTest, RowsQueuedOfflineAreSentInOrderOnceTheConnectionReturns) {
    // With this switch on, rows leave only once the checker has found a connection.
    Settings::OFFLINE_BEHAVIOR = true;
    server.fault("/mmr.php", testserver::Fault{testserver::Fault::Kind::Fail, 0, 503, -1});
    HttpChecker checker(api->baseUrl() + "mmr.php");
    ASSERT_TRUE(pumpUntil(run, [&] { return server.hits("/mmr.php") >= 1; }));
    // The server counts the hit before the client has handled the answer, so the checker gets a
    // moment to process the failure.
    settle();
    EXPECT_FALSE(HttpChecker::connectionAvailable());

    createHub();
    Statistic::addEventToQueue(rt::Value::object({{"n", 1}}), Statistic::EVENT_TYPE_SEND, "user.spin");
    Statistic::addEventToQueue(250, Statistic::EVENT_TYPE_FUNNEL);
    Statistic::addEventToQueue(rt::Value::object({{"n", 2}}), Statistic::EVENT_TYPE_SEND, "user.spin");
    // Ten pumps would be more than enough for three rows; with the gate closed none of them may
    // take one, whatever its type.
    for (int i = 0; i < 10; ++i) run.advance(Statistic::PUMP_MS);
    settle();
    EXPECT_EQ(Statistic::queue().size(), 3u);
    EXPECT_TRUE(stats->rows().empty());
    EXPECT_TRUE(api->calls("general").empty());

    server.clearFaults();
    run.advance(HttpChecker::POLL_MS);  // the next check finds the server
    ASSERT_TRUE(pumpUntil(run, [] { return HttpChecker::connectionAvailable(); }));
    // Counts the two statistic rows only. The funnel step was queued between them and goes to the
    // game API; as rows leave in order and one at a time, its call is over by the time the second
    // row arrives, so it can be checked without another wait.
    ASSERT_TRUE(waitForRows(2));
    for (const auto& row : stats->rows()) EXPECT_TRUE(row.verified) << row.error;
    EXPECT_EQ(stats->rows()[0].payload.get("n").toNumber(), 1);
    EXPECT_EQ(stats->rows()[1].payload.get("n").toNumber(), 2);
    ASSERT_EQ(api->calls("general", "lt").size(), 1u);
    EXPECT_EQ(api->calls("general", "lt")[0].param("p"), "250");
    EXPECT_TRUE(Statistic::queue().empty());
}

TEST_F(StatisticTest, ADirectSendWhileOfflineWaitsInTheQueue) {
    Settings::OFFLINE_BEHAVIOR = true;  // no verdict yet: the gate is closed
    createHub();
    // send() normally goes out at once, past the queue. While the gate is closed it becomes an
    // ordinary queued row that keeps its method, and it does not set the sending flag.
    Statistic::send("deposit.completed", rt::Value::object({{"code", "converted"}}));
    ASSERT_EQ(Statistic::queue().size(), 1u);
    EXPECT_EQ(Statistic::queue().front().method, "deposit.completed");
    EXPECT_FALSE(Statistic::isSendingNow());
}

TEST_F(StatisticTest, ADirectSendNeverFinishesTheRowThePumpHasInFlight) {
    // Long enough that the direct send is answered first even on a loaded machine.
    server.fault(StatisticServer::PATH, testserver::Fault{testserver::Fault::Kind::Delay, 6000, 500, 1});
    createHub();
    Statistic::addEventToQueue(rt::Value::object(), Statistic::EVENT_TYPE_SEND, "user.showLobby");
    Statistic::addEventToQueue(rt::Value::object(), Statistic::EVENT_TYPE_SEND, "user.ping");
    run.advance(Statistic::PUMP_MS);
    ASSERT_TRUE(Statistic::isSendingNow());
    // The delay goes to the first request that arrives: the pump's row must be it.
    ASSERT_TRUE(pumpUntil(run, [&] { return server.hits(StatisticServer::PATH) == 1; }));
    Statistic::send("deposit.completed", rt::Value::object({{"code", "converted"}, {"cost", 1000}}));
    ASSERT_TRUE(pumpUntil(run, [&] { return stats->rows("deposit.completed").size() == 1; }));
    // Lets the hub handle the answer to the direct send. That answer must not clear the flag,
    // which belongs to the row the pump sent.
    settle();
    EXPECT_TRUE(Statistic::isSendingNow());  // the first row is still on its way
    // Were the flag cleared by mistake, this pump would take the user.ping row while the first one
    // is still unanswered.
    run.advance(Statistic::PUMP_MS);
    EXPECT_EQ(Statistic::queue().size(), 1u);
    ASSERT_TRUE(waitForRows(3));
    // The ping row can leave only after the delayed row has finished, so it is the last of the
    // three to arrive.
    EXPECT_EQ(stats->rows()[2].method, "user.ping");
    EXPECT_TRUE(stats->rows("deposit.completed")[0].verified);
}

TEST_F(StatisticTest, TheFunnelRuleRemembersTheLastActionForTheFunPageClick) {
    createHub();
    // The remembered text is the action and the level joined by an underscore, "open_3". Only the
    // later click_funPage row carries it, and it is added before signing, since that row verifies.
    Statistic::addEventToQueue(rt::Value::object({{"action", "open"}, {"level", 3}}), Statistic::EVENT_TYPE_SEND,
                               "user.m3Funnel");
    Statistic::addEventToQueue(rt::Value::object({{"action", "click_funPage"}}), Statistic::EVENT_TYPE_SEND,
                               "user.m3Funnel");
    ASSERT_TRUE(waitForRows(2));
    EXPECT_FALSE(stats->rows()[0].payload.has("lastM3FunnelAction"));
    EXPECT_EQ(stats->rows()[1].payload.get("lastM3FunnelAction").toString(), "open_3");
    EXPECT_TRUE(stats->rows()[1].verified) << stats->rows()[1].error;
}

TEST_F(StatisticTest, AnEmptyQueueOnlyRearmsThePumpAndAnUnknownTypeIsDiscarded) {
    createHub();
    run.advance(10 * Statistic::PUMP_MS);
    EXPECT_FALSE(Statistic::isSendingNow());
    Statistic::addEventToQueue(1, "other");
    Statistic::addEventToQueue(rt::Value::object(), Statistic::EVENT_TYPE_SEND, "user.showLobby");
    // One pump takes only the row of unknown type and throws it away; the valid row behind it has
    // to wait for the next pump.
    run.advance(Statistic::PUMP_MS);
    EXPECT_FALSE(Statistic::isSendingNow());  // discarded, the flag stays clear
    ASSERT_TRUE(waitForRows(1));
}

TEST_F(StatisticTest, TheUserTimeZoneIsWholeHoursEastOfUtcCutTowardZero) {
    struct Case {
        double offsetMinutes;  // UTC minus local
        int zone;
    };
    // The sign is turned round and the fraction cut: -330 gives 5.5 and so 5, 210 gives -3.5 and
    // so -3, where rounding down would give -4.
    const Case cases[] = {{-330, 5}, {210, -3}, {480, -8}, {-345, 5}, {0, 0}, {-840, 14}, {30, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offsetMinutes);
        Statistic::reset();
        double offset = c.offsetMinutes;
        // The offset is captured by value because the stored function outlives this pass of the
        // loop.
        Time::timezoneOffsetMinutes = [offset] { return offset; };
        // The zone is worked out when the hub is created, so the offset has to be in place before
        // createHub().
        EXPECT_EQ(Statistic::userTimeZone(), 0);  // 0 until the hub exists
        createHub();
        EXPECT_EQ(Statistic::userTimeZone(), c.zone);
    }
}

}  // namespace
