/*
 * Lets a test play the social network for the virality queue. A request made through ViralManager
 * reaches ScriptedNetwork, which stores it as a Call with its number; the test then calls answer
 * with the index, the matching handler of SNProcessor raises the event, and the queue passes the
 * result to the callback made by keep. App requests also fetch a tracking id from the test server,
 * so a test has to pump the loop with waitForCalls before it looks at a call. SetUp has an order:
 * state is reset first, and the server runs before its address is stored.
 */
#pragma once
// The virality queue against the test server on a virtual clock: the one
// reset, the game API aimed at a ServerSet, a framework whose application
// counts the user reloads, the built-in viral texts, and a scripted network
// that notes each viral call and answers it when the test says so.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Framework.h"
#include "GameApi.h"
#include "SocialNetwork.h"
#include "controller/social/PermissionsManager.h"
#include "controller/viral/ViralManager.h"
#include "controller/viral/ViralRequest.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/social/SNProcessor.h"
#include "engine/social/SocialLinks.h"
#include "engine/social/SocialNetworkEvents.h"
#include "engine/transport/TransportLinks.h"
#include "engine/user/User.h"
#include "model/common/Settings.h"
#include "model/generated/BuiltinGameData.h"
#include "rt/core/Runtime.h"
#include "rt/engine/RuntimeStage.h"
#include "support/CoreState.h"
#include "support/NetWait.h"
#include "support/TempDir.h"
#include "support/TestApplication.h"
#include "support/VirtualRuntime.h"
#include "testserver/ServerSet.h"
#include "wiring/CoreWiring.h"

// The network: notes each viral call with its number; `answer` raises the
// answer event of a call as the real processors do.
class ScriptedNetwork : public SNProcessor {
public:
    // The calls below fill this by position, so a new or moved field has to be matched in each
    // push_back. Fields a call does not have are null.
    struct Call {
        std::string name;
        rt::Value receivers, viral, tokens, actions, target;
        unsigned id = 0;
    };
    void feed(const rt::Value& viral, const rt::Value& tokens, const rt::Value& actions, const rt::Value& target,
              unsigned id) override {
        calls.push_back({"feed", nullptr, viral, tokens, actions, target, id});
    }
    void appRequest(const rt::Value& to, const rt::Value&, const rt::Value& viral, const rt::Value& tokens,
                    const rt::Value& actions, unsigned id) override {
        calls.push_back({"appRequest", to, viral, tokens, actions, nullptr, id});
    }
    void invite(const rt::Value& to, const rt::Value& viral, const rt::Value& tokens, unsigned id) override {
        calls.push_back({"invite", to, viral, tokens, nullptr, nullptr, id});
    }
    void publishStory(const rt::Value& action, const rt::Value& type, const rt::Value& subtype,
                      const rt::Value& explicitShare, unsigned id) override {
        // A story has no receivers, so its four arguments travel as one array in that field: index
        // 0 is the action, 3 the explicit share.
        calls.push_back({"publishStory", rt::Value::array({action, type, subtype, explicitShare}), nullptr, nullptr,
                         nullptr, nullptr, id});
    }
    bool hasPermission(const std::string& p) const override { return granted.count(p) > 0; }
    void requestPermission(const rt::Value& p) override { asked.push_back(p.toString()); }

    // Answers call i: success or failure, with the receivers the network reports.
    void answer(size_t i, bool ok, const rt::Value& reached = nullptr, const rt::Value& data = nullptr) {
        // This points into calls, and raising an answer can start the next request at once and
        // grow that vector. Nothing may read c after the handler has been called.
        const Call& c = calls.at(i);
        if (c.name == "feed") {
            ok ? onFeedSuccess(rt::Value::object({{"id", "post-1"}}), c.id) : onFeedFail(data, c.id);
        } else if (c.name == "appRequest") {
            // The receivers go into a failed answer too, so a test can report a partial failure.
            // By default they are null.
            rt::Value r = rt::Value::object(
                {{"status", ok ? "success" : "failed"}, {"receivers", reached}, {"requestId", "req-1"}});
            ok ? onAppRequestSuccess(r, c.id) : onAppRequestFail(r, c.id);
        } else if (c.name == "invite") {
            onInvite(rt::Value::object(
                         {{"status", ok ? "success" : "failed"}, {"receivers", reached}, {"requestId", "inv-1"}}),
                     c.id);
        } else {
            ok ? onPublishStorySuccess(rt::Value::object({{"id", "story-1"}}), c.id) : onPublishStoryFail(data, c.id);
        }
    }

    std::vector<Call> calls;
    std::set<std::string> granted;
    std::vector<std::string> asked;
};

class ViralTest : public ::testing::Test {
protected:
    static constexpr const char* KEY = "ak-viral";

    void SetUp() override {
        resetCoreState();
        dir.useAsStorageRoot();
        CoreWiring::gameApi();
        // The key is read at each use, not now: the user gets it further down, after the framework
        // is up.
        TransportLinks::authKey = [] { return Framework::user().authKey(); };
        // A failed assertion here leaves SetUp, and the test body is then skipped instead of
        // running without a server.
        ASSERT_TRUE(set.start());
        Settings::setSetting("SERVER_FOR_INITIAL_DATA", set.api.baseUrl());
        Settings::setSetting("UDID", "device-1");
        Settings::setSetting("NETWORK", "fb");
        Settings::setSetting("LANGUAGE", "en");
        Settings::setSetting("APP_WIDTH", 854);
        Settings::setSetting("APP_HEIGHT", 640);
        // The stage has the same size as APP_WIDTH and APP_HEIGHT above.
        stage = std::make_shared<rt::RuntimeStage>(854, 640);
        CoreWiring::framework();
        CoreWiring::social();
        Framework::setStage(stage);
        Framework::preinitStage(stage);
        app = std::make_unique<testsupport::TestApplication>(stage);
        // Takes a plain pointer, while the fixture keeps the ownership. TearDown resets the core
        // state before the members are destroyed, so the application is still alive then.
        Framework::init(app.get());
        Framework::user().set("authKey", KEY);
        Framework::user().setNetwork("fb");
        // This is the player's own id, which app requests filter out. Plain ids(n) contains it as
        // soon as n reaches 42, so longer lists need a prefix.
        Framework::user().setExternalID("42|fb");
        Framework::user().setFirstName("Ann");
        network->setReady(true);
        SocialNetwork::initializedNetworks()["fb"] = network;
        ViralManager::init(BuiltinGameData::viralTexts());
        // Agrees at once and counts, so a permission request does not stop a viral test at the
        // explainer.
        PermissionsManager::showExplainer = [this](PermissionsManager::Explainer, std::function<void()> ok,
                                                   std::function<void()>) {
            ++explainers;
            ok();
        };
    }
    void TearDown() override {
        resetCoreState();
        set.stop();
    }

    bool waitFor(const std::function<bool()>& done) { return pumpUntil(run, done); }
    // The condition is never true, so the loop is pumped for the full time. Use it before checking
    // that nothing more has happened.
    void settle(int ms = 50) {
        pumpUntil(
            run, [] { return false; }, ms);
    }
    // Accepts more calls than asked for. A test that needs an exact number has to compare the size
    // itself.
    bool waitForCalls(size_t n) {
        return waitFor([&] { return network->calls.size() >= n; });
    }
    size_t serverCalls(const char* action) const { return set.api.calls("game", action).size(); }
    // A callback that keeps every answer.
    ViralManager::Callback keep(std::vector<ViralResponse>& into) {
        return [&into](const ViralResponse& r) { into.push_back(r); };
    }
    // Counts from 1: ids(2, "f") gives f1|fb and f2|fb, and a count of 0 gives an empty array.
    static rt::Value ids(int count, const std::string& prefix = "") {
        rt::Value out = rt::Value::array();
        for (int i = 1; i <= count; ++i) out.push(prefix + std::to_string(i) + "|fb");
        return out;
    }
    // A value that is not a list has no items and gives an empty vector, so a missing receiver
    // list fails a comparison instead of crashing.
    static std::vector<std::string> texts(const rt::Value& list) {
        std::vector<std::string> out;
        if (const auto* items = list.items())
            for (const auto& v : *items) out.push_back(v.toString());
        return out;
    }

    // Members are destroyed in reverse order, so the application goes before the stage, the
    // servers, the runtime and the directory it was built on.
    TempDir dir;
    rt::Runtime run{testsupport::virtualClock()};
    testserver::ServerSet set;
    std::shared_ptr<rt::RuntimeStage> stage;
    std::unique_ptr<testsupport::TestApplication> app;
    std::shared_ptr<ScriptedNetwork> network = std::make_shared<ScriptedNetwork>();
    int explainers = 0;
};
