/*
 * Sends GameApi calls to a local test server and looks at both ends: the parameters that arrive
 * there and the callback that gets the result here. A call completes its parameters with the
 * action and, depending on the family, the user's key, then posts them; the answer comes back
 * while the runtime is pumped. Offline calls take another path and are settled before they return,
 * without a request. An undefined Value stands for "no answer yet" in the waits.
 */
#include <gtest/gtest.h>

#include "Framework.h"
#include "GameApi.h"
#include "engine/user/User.h"
#include "support/TransportFixture.h"

using rt::Value;
using testserver::GameApiServer;

namespace {

class GameApiTest : public TransportTest {
protected:
    void SetUp() override {
        TransportTest::SetUp();
        // Gives each test a known user. The offline tests depend on it too, since an empty key
        // changes what an offline call does.
        Framework::user().set("authKey", "key-1");
    }
};

TEST_F(GameApiTest, GameActionArrivesWithActionKeyAndSuffixAndItsAnswerComesBackDecoded) {
    // The server packs its answer, and the callback must receive it unpacked but not parsed: it is
    // a string that holds JSON text, so the caller has to parse it.
    api->form("game", "processSpinResult", GameApiServer::Form::Base64Zlib);
    Value answer;
    // The value ends in = signs, which also separate names from values in a form. It arrives
    // unchanged only if it is escaped on the way out.
    Value params = Value::object({{"data", "eyJ4IjoxfQ=="}});
    GameApi::callGame(GameApi::GAME__PROCESS_SPIN_RESULT, params, [&](const Value& a) { answer = a; });
    ASSERT_TRUE(pumpUntil(run, [&] { return !answer.isUndefined(); }));
    ASSERT_TRUE(answer.isString()) << answer.dump();
    EXPECT_NE(answer.asString().find("\"spinResult\""), std::string::npos);
    auto calls = api->calls("game", "processSpinResult");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].method, "POST");
    EXPECT_EQ(calls[0].param("ak"), "key-1");
    EXPECT_EQ(calls[0].param("data"), "eyJ4IjoxfQ==");
    EXPECT_EQ(calls[0].param("v"), "1.000.133");
    EXPECT_EQ(calls[0].param("cpv"), "1");
    // The caller's object was completed in place.
    EXPECT_EQ(params["action"].toString(), "processSpinResult");
    EXPECT_EQ(params["ak"].toString(), "key-1");
}

// The game family adds the user's key unless the caller brings its own: no ak gives "key-1", while
// "own" stays "own". The general family adds it even when the parameters are undefined. The setup
// family sends an ak only if the caller supplied one.
TEST_F(GameApiTest, AuthKeyByFamily) {
    struct Case {
        const char* family;
        // Binds the family and the action, so that a case varies only in its parameters.
        std::function<void(Value)> call;
        Value params;
        const char* expectedAk;  // null: no "ak" sent
    };
    const Case cases[] = {
        {"game", [](Value p) { GameApi::callGame("auth", p); }, Value::object(), "key-1"},
        {"game", [](Value p) { GameApi::callGame("auth", p); }, Value::object({{"ak", "own"}}), "own"},
        {"general", [](Value p) { GameApi::callGeneral("exception", p); }, Value(), "key-1"},
        {"setup", [](Value p) { GameApi::callSetup("getClientVersions", p); }, Value::object(), nullptr},
        {"setup", [](Value p) { GameApi::callSetup("getUserData", p); }, Value::object({{"ak", "mine"}}), "mine"},
    };
    size_t seen = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.family);
        c.call(c.params);
        // The server keeps the calls of earlier cases, so the wait is for a total one higher each
        // time: 1 for the first case, 5 for the last.
        ASSERT_TRUE(pumpUntil(run, [&] {
            return api->calls("setup").size() + api->calls("game").size() + api->calls("general").size() == seen + 1;
        }));
        ++seen;
        auto r = api->calls(c.family).back();
        EXPECT_FALSE(r.param("action").empty());
        if (c.expectedAk)
            EXPECT_EQ(r.param("ak"), c.expectedAk);
        else
            EXPECT_FALSE(r.hasParam("ak"));
    }
}

// The second argument is the form after completion, so it holds action and ak beside the caller's
// own x.
TEST_F(GameApiTest, TwoParameterCallbackAlsoGetsTheSentForm) {
    Value form;
    GameApi::callGame("auth", Value::object({{"x", 1}}), [&](const Value&, const Value& sent) { form = sent; });
    ASSERT_TRUE(pumpUntil(run, [&] { return !form.isUndefined(); }));
    EXPECT_EQ(form["action"].toString(), "auth");
    EXPECT_EQ(form["ak"].toString(), "key-1");
    EXPECT_EQ(form["x"].toInt(), 1);
}

TEST_F(GameApiTest, OfflineWithAKnownUserAnswersAtOnceWithAnEmptyObject) {
    Settings::OFFLINE_BEHAVIOR = true;
    // Default arguments do not apply through a function pointer, so both callbacks are passed in
    // full.
    for (auto call : {&GameApi::callGame, &GameApi::callSetup}) {
        Value answer;
        int errors = 0;
        call(
            "auth", Value::object(), [&](const Value& a) { answer = a; }, [&](const Value&) { ++errors; });
        // Nothing has pumped the runtime since the call, so the callback must have run inside it.
        // Callers have to be ready for an answer before the next statement.
        EXPECT_TRUE(answer.isObject());  // before the call returned
        EXPECT_TRUE(answer.keys().empty());
        EXPECT_EQ(errors, 0);
    }
    // Gives a request sent by mistake time to reach the server, so that zero hits means something.
    settle(50);
    EXPECT_EQ(server.hits("/api.game.php") + server.hits("/api.setup.php"), 0);
}

// With no key the user is unknown, and an offline call ends silently: neither callback runs. Code
// that waits for one of them would wait forever.
TEST_F(GameApiTest, OfflineBeforeAuthorisationSendsNothingAndCallsNothing) {
    Settings::OFFLINE_BEHAVIOR = true;
    Framework::user().set("authKey", "");
    int calls = 0;
    GameApi::callGame(
        "auth", Value::object(), [&](const Value&) { ++calls; }, [&](const Value&) { ++calls; });
    settle(50);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(server.hits("/api.game.php"), 0);
}

// The error callback is for failed transport only. A server that rejects the action has still
// answered, so its error text goes to the completion callback and the caller must look for it
// there. A dropped connection gives an "ioError" and no completion.
TEST_F(GameApiTest, ServerErrorAnswerIsAnOrdinaryAnswerAndTransportFailureGoesToError) {
    Value answer;
    GameApi::callGame("noSuchAction", Value::object(), [&](const Value& a) { answer = a; });
    ASSERT_TRUE(pumpUntil(run, [&] { return !answer.isUndefined(); }));
    EXPECT_EQ(answer.toString(), GameApiServer::UNKNOWN_ACTION);

    testserver::Fault drop;
    drop.kind = testserver::Fault::Kind::Drop;
    // The fault is tied to this one action, so the call above it was not affected.
    api->fault("game", "auth", drop);
    Value failure;
    int completions = 0;
    GameApi::callGame(
        "auth", Value::object(), [&](const Value&) { ++completions; }, [&](const Value& e) { failure = e; });
    ASSERT_TRUE(pumpUntil(run, [&] { return !failure.isUndefined(); }));
    EXPECT_EQ(failure["type"].toString(), "ioError");
    EXPECT_EQ(completions, 0);
}

// Pins only that damaged data still ends in the completion callback with some defined value. The
// content is left open, so callers cannot rely on its shape.
TEST_F(GameApiTest, GarbledAnswerReachesTheCallbackWithoutHarm) {
    testserver::Fault garble;
    garble.kind = testserver::Fault::Kind::Garble;
    api->fault("game", "auth", garble);
    Value answer;
    GameApi::callGame("auth", Value::object(), [&](const Value& a) { answer = a; });
    ASSERT_TRUE(pumpUntil(run, [&] { return !answer.isUndefined(); }));
    EXPECT_FALSE(answer.isUndefined());
}

// The addresses are built anew on each call, so a changed setting takes effect at once. The script
// name is appended directly to the setting, which therefore has to end in a slash.
TEST_F(GameApiTest, AddressFollowsTheSetupServerSetting) {
    EXPECT_EQ(Urls::API_GAME(), api->baseUrl() + "api.game.php");
    Settings::setSetting("SERVER_FOR_INITIAL_DATA", "https://beta.example/");
    EXPECT_EQ(Urls::API_GAME(), "https://beta.example/api.game.php");
    EXPECT_EQ(Urls::API_SETUP(), "https://beta.example/api.setup.php");
    EXPECT_EQ(Urls::API_GENERAL(), "https://beta.example/api.general.php");
}

}  // namespace
