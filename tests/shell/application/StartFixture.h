#pragma once
// A whole start of the product on the desktop stand-ins and the virtual
// clock: the device set-up and the authorisation as the boot runs them, then
// the application object on a headless stage, against the test server's setup
// endpoint and brokers (online) or with no connection monitor at all
// (offline). The loading percentages the preloader is handed are recorded.

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "ApplicationLinks.h"
#include "Framework.h"
#include "FrameworkGpu.h"
#include "FrameworkLinks.h"
#include "application.h"
#include "engine/debug/Debug.h"
#include "engine/events/FwEventType.h"
#include "engine/setup/MobileSetup.h"
#include "engine/setup/SetupApi.h"
#include "engine/transport/Http.h"
#include "engine/transport/HttpChecker.h"
#include "model/common/GameData.h"
#include "model/common/Settings.h"
#include "model/common/SettingsMobile.h"
#include "model/generated/MobileSettingsData.h"
#include "rt/audio/AudioOutput.h"
#include "rt/core/Json.h"
#include "rt/engine/RuntimeStage.h"
#include "rt/io/Storage.h"
#include "support/ApplicationJournal.h"
#include "support/MobileFixture.h"
#include "support/NetWait.h"
#include "support/ProgramWiring.h"
#include "support/SourceTree.h"
#include "testserver/BrokerServer.h"
#include "testserver/GameApiServer.h"
#include "testserver/SetupServer.h"
#include "testserver/TestServer.h"

class StartFixture : public MobileFixture {
protected:
    void SetUp() override {
        MobileFixture::SetUp();
        ASSERT_TRUE(server.start());
        api = std::make_unique<testserver::GameApiServer>(server);
        setup = std::make_unique<testserver::SetupServer>(*api);
        broker = std::make_unique<testserver::BrokerServer>(server, *api);
        broker->addBroker(1, "/broker1/");
        // The live game data with the brokers on loopback.
        api->handleAction("setup", "getGameData", [this](const httplib::Request&) {
            rt::Value answer = setup->gameDataAnswer(false, false);
            answer.get("gameData").set("brokers", broker->brokersTable());
            return rt::json::stringify(answer);
        });
        // The player's record names the broker that serves it.
        api->answer("setup", "getUserData",
                    R"({"account":{"credits":25000,"coins":40,"rating":1200,"level":2,"brokerId":1}})");
        rt::Storage::setInstallDir(testsupport::contentDir());
        rt::AudioOutput::setDriver("dummy");
        for (auto type : {FwEventType::APP_LOAD_AND_READY, FwEventType::DIALOGS_INITIALIZED})
            Framework::addEventListener(type, [this, type](const FwEvent&) { events.emplace_back(type); });
    }
    void TearDown() override {
        if (HasFailure()) {
            std::string log = Debug::getAllLog();
            // Each line cut short: answers can be long.
            std::cerr << "--- the run's log ---\n";
            size_t at = 0;
            while (at < log.size()) {
                size_t end = log.find('\n', at);
                if (end == std::string::npos) end = log.size();
                std::cerr << log.substr(at, std::min<size_t>(end - at, 200)) << "\n";
                at = end + 1;
            }
        }
        app.reset();
        checker.reset();
        Framework::reset();
        Http::reset();
        HttpChecker::reset();
        MobileFixture::TearDown();
        server.stop();
    }

    // The boot up to the application object: device set-up, connection
    // monitor (online only), authorisation.
    void boot(bool online) {
        Settings::OFFLINE_BEHAVIOR = true;
        testsupport::wireProgram();
        // The application's neighbours and the preloader record here: the
        // system dialogs and the phone preloader have tests of their own.
        if (journal) testsupport::ApplicationJournal::install();
        FrameworkLinks::get().setPreloaderProgress = [this](int percent) {
            shown.push_back(percent);
            return true;
        };
        MobileSetup::init();
        run->pump();
        Settings::setSetting("SERVER_FOR_INITIAL_DATA", serverUrl());
        // The brokers live on the setup server's host (its port is not kept), over plain HTTP.
        rt::Value mobile = MobileSettingsData::mobileSettings().deepCopy();
        for (const auto& vendor : mobile.keys())
            for (const auto& mode : mobile.get(vendor).keys())
                mobile.get(vendor).get(mode).set("INITIAL_SERVER_RELEASE", serverUrl());
        SettingsMobile::initSettings(mobile, MobileSettingsData::developerSettings());
        Settings::setSetting("PROTO", "http://");
        if (online) goOnline();
        bool authorised = false;
        Framework::addEventListener(SetupApi::EVENT_USER_AUTH_DATA_LOADED, [&authorised](const FwEvent& e) {
            e.removeCurrentListener();
            authorised = true;
        });
        SetupApi::loadUserAuthData();
        ASSERT_TRUE(runUntil([&] { return authorised; }));
    }
    void goOnline() {
        checker = std::make_unique<HttpChecker>(serverUrl() + "mmr.php");
        ASSERT_TRUE(pumpUntil(*run, [] { return HttpChecker::flag(); }));
    }
    // The application on a headless wide stage.
    void startApplication() {
        stage = std::make_shared<rt::RuntimeStage>(1138, 640, 1280, 720);
        Framework::setStage(stage);
        Framework::preinitStage(stage);
        FrameworkGpu::engineOptions.headless = true;
        app = application::create(stage);
    }
    // The setup and game API the start talks to.
    virtual std::string serverUrl() const { return api->baseUrl(); }
    bool ready() const { return count(FwEventType::APP_LOAD_AND_READY) > 0; }
    void startToReady(bool online) {
        boot(online);
        startApplication();
        ASSERT_TRUE(runUntil([this] { return ready(); })) << "shown so far: " << shownText();
    }

    // Runs frames of the loop, waiting on the sockets between them, until
    // `done` holds or `maxMs` of virtual time have passed.
    bool runUntil(const std::function<bool()>& done, double maxMs = 30000) {
        for (double t = 0; t <= maxMs; t += run->frameIntervalMs()) {
            if (pumpUntil(*run, done, 3)) return true;
            run->advance(run->frameIntervalMs());
        }
        return done();
    }
    // Lets virtual time pass, waiting on the sockets as it goes.
    void pass(double ms) {
        runUntil([] { return false; }, ms);
    }
    size_t count(std::string_view event) const { return std::count(events.begin(), events.end(), event); }
    size_t requests(const std::string& action) const { return api->calls("setup", action).size(); }
    std::string shownText() const {
        std::string out;
        for (int p : shown) out += std::to_string(p) + " ";
        return out;
    }
    // The percentages with repeats in a row folded.
    std::vector<int> stages() const {
        std::vector<int> out;
        for (int p : shown)
            if (out.empty() || out.back() != p) out.push_back(p);
        return out;
    }
    bool noted(const std::string& what) const {
        const auto& r = testsupport::ApplicationJournal::record();
        return std::find(r.begin(), r.end(), what) != r.end();
    }

    testserver::TestServer server;
    std::unique_ptr<testserver::GameApiServer> api;
    std::unique_ptr<testserver::SetupServer> setup;
    std::unique_ptr<testserver::BrokerServer> broker;
    std::unique_ptr<HttpChecker> checker;
    std::shared_ptr<rt::RuntimeStage> stage;
    std::shared_ptr<application> app;
    std::vector<std::string> events;
    std::vector<int> shown;
    // The application's neighbours journaled (false: the program's own message boxes, promotions...).
    bool journal = true;
};
