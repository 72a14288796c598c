/*
 * Builds the surroundings that mail box tests share and offers helpers to run the loop, count
 * server calls and make receiver ids. Setup goes from the general to the particular: core state is
 * reset, the server started, settings and framework prepared, and the message centre initialised
 * at the end. Tests then act through MessageCenter and watch three places: the calls recorded in
 * set, the reloads counted in app and the texts in toasts. Because state is held in statics, both
 * setup and teardown reset it.
 */
#pragma once
// The mail box against the test server on a virtual clock: the one reset,
// the game API aimed at a ServerSet, a framework whose application counts
// the user reloads, the toasts noted, the mail box initialised.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Framework.h"
#include "GameApi.h"
#include "controller/messages/MessageCenter.h"
#include "controller/messages/MessageSender.h"
#include "engine/classes/Locale.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/scene/SceneLinks.h"
#include "engine/transport/HttpChecker.h"
#include "engine/transport/TransportLinks.h"
#include "engine/user/User.h"
#include "model/common/CommonVariables.h"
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

class MailTest : public ::testing::Test {
protected:
    static constexpr const char* KEY = "ak-mail";

    void SetUp() override {
        resetCoreState();
        dir.useAsStorageRoot();
        CoreWiring::gameApi();
        TransportLinks::authKey = [] { return Framework::user().authKey(); };
        // The server must be running before its base address is put into the settings.
        ASSERT_TRUE(set.start());
        Settings::setSetting("SERVER_FOR_INITIAL_DATA", set.api.baseUrl());
        Settings::setSetting("UDID", "device-1");
        Settings::setSetting("NETWORK", "fb");
        Settings::setSetting("APP_WIDTH", 854);
        Settings::setSetting("APP_HEIGHT", 640);
        stage = std::make_shared<rt::RuntimeStage>(854, 640);
        CoreWiring::framework();
        Framework::setStage(stage);
        Framework::preinitStage(stage);
        app = std::make_unique<testsupport::TestApplication>(stage);
        Framework::init(app.get());
        // Tests file their mail under the same key, so the box on the server belongs to this user.
        Framework::user().set("authKey", KEY);
        SceneLinks::get().showInformationPopup = [this](const std::string& text) { toasts.push_back(text); };
        CommonVariables::Messages = rt::Value::array({
            rt::Value::object({{"code", "gift"}, {"type", "gift"}}),
            rt::Value::object({{"code", "help_request"}, {"type", "help_request"}}),
        });
        Settings::GAME_TOKENS = BuiltinGameData::gameTokens();
        Locale::init();
        MessageCenter::init();
    }
    void TearDown() override {
        // The reset runs while app still exists, since Framework was given its raw pointer, and
        // before the server stops.
        resetCoreState();
        set.stop();
    }

    bool waitFor(const std::function<bool()>& done) { return pumpUntil(run, done); }
    // Lets the loop run a little longer, so a second answer would show.
    void settle(int ms = 50) {
        // The condition is never true, so the loop runs for the full time.
        pumpUntil(
            run, [] { return false; }, ms);
    }
    size_t calls(const char* action) const { return set.api.calls("game", action).size(); }

    // Ids "<prefix><n>|fb" for n = 1..count.
    static rt::Value ids(int count, const std::string& prefix = "") {
        rt::Value out = rt::Value::array();
        for (int i = 1; i <= count; ++i) out.push(prefix + std::to_string(i) + "|fb");
        return out;
    }
    static std::vector<std::string> texts(const rt::Value& list) {
        std::vector<std::string> out;
        // A value without a list of items gives an empty result, so null can be compared like an
        // empty list.
        if (const auto* items = list.items())
            for (const auto& v : *items) out.push_back(v.toString());
        return out;
    }

    TempDir dir;
    // Time moves when a test advances it, which lets timer limits be checked to the millisecond.
    rt::Runtime run{testsupport::virtualClock()};
    testserver::ServerSet set;
    // Members are destroyed in reverse order, so app goes before the stage reference, the servers
    // and the runtime declared above it.
    std::shared_ptr<rt::RuntimeStage> stage;
    std::unique_ptr<testsupport::TestApplication> app;
    std::vector<std::string> toasts;
};
