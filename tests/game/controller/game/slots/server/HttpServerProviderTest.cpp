/*
 * Checks one HttpServerProvider at the level of single requests: the parameters each operation
 * sends, how structured fields are packed, which requests are queued, and when the watchdog
 * starts, expires or is disarmed. The provider belongs to the fixture, so no facade is started and
 * only the broker address has to be set first. Most tests send a request, pump until the test
 * server has it, and compare the parameters that arrived. The watchdog tests move the virtual
 * clock instead and count the expiry events.
 */
#include <regex>

#include "controller/game/slots/server/GameServerFixture.h"
#include "engine/transport/HttpSyncQueue.h"
#include "engine/utils/JsonUtil.h"
#include "engine/utils/StringUtils.h"

using rt::Value;

namespace {

// A provider of its own on broker 1; every request name answered.
class ProviderTest : public GameServerTest {
protected:
    // The empty JSON replies are enough, because these tests look at what was sent. The base
    // set-up must come first: it creates the brokers and installs the table in which broker 1 is
    // looked up.
    void SetUp() override {
        GameServerTest::SetUp();
        Broker::updateGameServerUrl(1);
        for (const char* name : {"startNoobRound", "getGameState", "getRoomState", "getUserAward", "finishNoobRound",
                                 "getCards", "bingo", "applyPowerUp", "updateCell"})
            server.on(std::string("/broker1/") + name, [](const httplib::Request&) {
                return testserver::Reply{200, "{}", "application/json"};
            });
    }
    // Sends one request and returns it as the server saw it.
    testserver::Received sent(const std::string& name, const std::function<void()>& send) {
        // Counting from the present total lets one name be sent several times in a test, as
        // getCards and logOut are below.
        const size_t before = hits(1, name);
        send();
        EXPECT_TRUE(pumpUntil(run, [&] { return hits(1, name) == before + 1; })) << name;
        auto all = broker->requests(1, name);
        // back() on an empty vector is undefined behaviour, so a request that never arrived gives
        // an empty record after the failed expectation above.
        return all.empty() ? testserver::Received{} : all.back();
    }
    // Undoes the packing, base64 first and JSON second, so tests can compare values instead of
    // encoded text.
    static Value unpacked(const std::string& b64) { return JsonUtil::decode(StringUtils::B64Decode(b64)); }

    HttpServerProvider provider;
    // The keys 3 and 7 are the card and cell numbers that the updateCell case passes next to it.
    const Value fields = Value::object({{"3", Value::object({{"7", 1}, {"8", -1}})}});
};

TEST_F(ProviderTest, EachOperationSendsItsOwnFieldsAndTheCommonOnes) {
    struct Case {
        const char* name;
        std::function<void(HttpServerProvider&)> send;
        std::vector<std::pair<const char*, const char*>> present;
        std::vector<const char*> absent;
    };
    // The repeated names probe optional parameters. For getCards a room of -1 leaves roomId out
    // while 0 is sent as a real value; for logOut a 0 leaves force out. The automark flag differs:
    // its 0 is sent.
    const Case cases[] = {
        {"startNoobRound", [](auto& p) { p.startNoobRound(); }, {}, {}},
        {"getUserData", [](auto& p) { p.getUserData(4); }, {{"setUdid", "4"}}, {}},
        {"getGameState", [](auto& p) { p.getGameState(); }, {}, {}},
        {"getRoomState", [](auto& p) { p.getRoomState(); }, {{"requestName", "getRoomState"}}, {}},
        {"getUserAward", [](auto& p) { p.getUserAward(12); }, {{"roundId", "12"}}, {}},
        {"getCards", [](auto& p) { p.getCards(2, 4, -1); }, {{"hallId", "2"}, {"cardsCount", "4"}}, {"roomId"}},
        {"getCards", [](auto& p) { p.getCards(2, 4, 0); }, {{"roomId", "0"}}, {}},
        {"logOut", [](auto& p) { p.logOut(0); }, {}, {"force"}},
        {"logOut", [](auto& p) { p.logOut(1); }, {{"force", "1"}}, {}},
        {"updateCell",
         [this](auto& p) { p.updateCell(3, 7, fields, 0); },
         {{"cardId", "3"}, {"cellId", "7"}, {"automark", "0"}},
         {}},
        {"bingo", [this](auto& p) { p.bingo(3, fields); }, {{"cardId", "3"}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = sent(c.name, [&] { c.send(provider); });
        EXPECT_EQ(r.method, "GET");
        for (const auto& [k, v] : c.present) EXPECT_EQ(r.param(k), v) << k;
        for (const char* k : c.absent) EXPECT_FALSE(r.hasParam(k)) << k;
        EXPECT_EQ(r.param("CSID"), KEY);
        EXPECT_EQ(r.param("pv"), "3");
        EXPECT_EQ(r.param("screenType"), "screen_type_small");
        // Thirteen digits of millisecond time must be followed by at least one random digit.
        EXPECT_TRUE(std::regex_match(r.param("r"), std::regex("[0-9]{13}[0-9]+"))) << r.param("r");
        EXPECT_TRUE(r.hasParam("v")) << "the default suffix";
    }
}

TEST_F(ProviderTest, PackedFieldsLoseEveryEqualsSignButTheRoundResultKeepsIt) {
    // Sizes chosen so the base64 texts end in "=".
    const Value cardStates = Value::object({{"1", Value::object({{"2", 1}})}});
    // Guards the test itself: without padding in the plain encoding, finding no equals sign later
    // would prove nothing. Written compactly, this value is 13 bytes, one over a multiple of
    // three, which base64 pads with two signs.
    ASSERT_NE(HttpServerProvider::getB64EncodeData(cardStates).find('='), std::string::npos);
    for (const char* name : {"bingo", "applyPowerUp", "updateCell"}) {
        SCOPED_TRACE(name);
        auto r = sent(name, [&] {
            std::string n = name;
            if (n == "bingo") provider.bingo(1, cardStates);
            if (n == "applyPowerUp") provider.applyPowerUp(cardStates);
            if (n == "updateCell") provider.updateCell(1, 2, cardStates, 1);
        });
        EXPECT_EQ(r.param("fields").find('='), std::string::npos);
        // The value must survive the loss of its padding, so the decoder has to accept unpadded
        // text.
        EXPECT_EQ(unpacked(r.param("fields")), cardStates);
    }
    auto r = sent("finishNoobRound", [&] { provider.finishNoobRound(2, "1,3", 50, 700); });
    const std::string data = r.param("data");
    // Compared with the encoder's full output, so stripping the padding here as well would fail.
    // Compact JSON of this object is 56 bytes, two over a multiple of three, which gives one
    // equals sign.
    EXPECT_EQ(data, HttpServerProvider::getB64EncodeData(
                        Value::object({{"cardsCount", 2}, {"places", "1,3"}, {"coins", 50}, {"credits", 700}})));
    EXPECT_EQ(unpacked(data)["places"].toString(), "1,3");
}

// The clock stands still between the two calls, so the digits after the time are all that can tell
// the stamps apart.
TEST_F(ProviderTest, StampsOfOneMillisecondShareTheTimeAndDifferInTheRandomDigits) {
    const std::string a = HttpServerProvider::stamp(), b = HttpServerProvider::stamp();
    const std::string time = std::to_string(static_cast<long long>(run.wallTimeMs()));
    EXPECT_EQ(a.substr(0, time.size()), time);
    EXPECT_EQ(b.substr(0, time.size()), time);
    EXPECT_NE(a, b);
}

// Nothing is pumped between the calls, so the queue is not drained and its size counts the
// requests put in: 0 after updateUserData, 1 after getRoomState, 3 after the last two.
TEST_F(ProviderTest, QueuedTypesGoThroughTheSynchronousQueueAndUserDataDoesNot) {
    provider.updateUserData(1);
    EXPECT_EQ(HttpSyncQueue::size(), 0u);
    provider.getRoomState();
    EXPECT_EQ(HttpSyncQueue::size(), 1u);
    provider.applyPowerUp(fields);
    provider.updateCell(1, 1, fields, 0);
    EXPECT_EQ(HttpSyncQueue::size(), 3u);
}

TEST_F(ProviderTest, TheQueuesTimeoutAnswerLeavesTheWatchdogArmedUntilItExpires) {
    broker->silence("logOut");
    server.on("/broker1/getRoomState", [](const httplib::Request&) {
        return testserver::Reply{200, "{}", "application/json", testserver::BrokerServer::SILENT_MS};
    });
    auto expiries = std::make_shared<int>(0);
    EventDispatcherFW::addEventListener(HttpServerProvider::REQUEST_TIMEOUT_COMPLETED,
                                        [expiries](const FwEvent&) { ++*expiries; });
    Value answer;
    // The callback passes the queue's error to Game::clearRequestTimeout just like a real answer;
    // that call must recognise it and leave the watchdog running.
    provider.getRoomState([&](const Value& a) {
        answer = a;
        Game::clearRequestTimeout(a);
    });
    run.advance(3200);
    ASSERT_TRUE(answer.isObject()) << answer.dump();
    EXPECT_EQ(answer["error"]["code"].toString(), "7777");
    EXPECT_TRUE(provider.isRequestTimeoutSet());
    // The remainder is measured from the send. The queue's own time-out at an earlier moment must
    // not have restarted the interval.
    run.advance(HttpServerProvider::TIMEOUT_INTERVAL - 3200);
    EXPECT_EQ(*expiries, 1);
    EXPECT_FALSE(provider.isRequestTimeoutSet());
}

TEST_F(ProviderTest, ForcedStopRunsTheExpiryWithNoRequestAndCloseOnlyDisarms) {
    auto payloads = std::make_shared<std::vector<Value>>();
    EventDispatcherFW::addEventListener(HttpServerProvider::REQUEST_TIMEOUT_COMPLETED,
                                        [payloads](const FwEvent& e) { payloads->push_back(e.data); });
    provider.logOut(0);
    // The expiry runs at once, with no step of the clock. Its payload has a null func and no args,
    // so repeat has nothing to send and returns false.
    provider.forceToStopRequestTimeout();
    ASSERT_EQ(payloads->size(), 1u);
    EXPECT_TRUE((*payloads)[0]["func"].isNull());
    EXPECT_EQ((*payloads)[0]["args"].size(), 0u);
    EXPECT_FALSE(HttpServerProvider::repeat((*payloads)[0]));
    EXPECT_FALSE(provider.isRequestTimeoutSet());

    provider.logOut(0);
    provider.close();
    EXPECT_FALSE(provider.isRequestTimeoutSet());
    // Twice the interval passes after close, and the count stays at the one event from the forced
    // stop.
    run.advance(HttpServerProvider::TIMEOUT_INTERVAL * 2);
    EXPECT_EQ(payloads->size(), 1u);
}

}  // namespace
