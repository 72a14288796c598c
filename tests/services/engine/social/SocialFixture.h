#pragma once
// The social layer against the game API on loopback: fresh static state, the
// storage in a temporary folder (device settings initialised), a guest own
// player "device-1|gst" with the auth key "ak-1", the virtual clock (sockets
// are waited on for real through pumpUntil). ScriptedFacebookProcessor is a
// network processor over the desktop social SDK whose friends and profile
// loads a test scripts, for the tests of the lists and the pool above it; the
// processors themselves are tested against the Graph server (FacebookFixture.h).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Framework.h"
#include "SocialNetwork.h"
#include "engine/data/DeviceSettingsManager.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/social/SNProcessor.h"
#include "engine/social/SocialLinks.h"
#include "engine/social/SocialNetworkEvents.h"
#include "engine/user/User.h"
#include "rt/codec/Base64.h"
#include "rt/codec/Zlib.h"
#include "rt/core/Json.h"
#include "rt/core/StaticState.h"
#include "rt/platform/DesktopSocialSdk.h"
#include "rt/platform/NativeServices.h"
#include "support/ServicesLinks.h"
#include "support/TempDir.h"
#include "support/TransportFixture.h"
#include "support/VirtualRuntime.h"

// What the phone processor does with the SDK, reduced to what these tests
// need: the own id through a login session, the friend list from a script.
class ScriptedFacebookProcessor : public SNProcessor {
public:
    ScriptedFacebookProcessor() {
        grantedPermissions_.clear();
        rt::NativeServices::socialSdk().setListener([this](rt::SocialSdkService::SessionEvent e, const std::string&) {
            using E = rt::SocialSdkService::SessionEvent;
            if (e == E::Opened) {
                if (waitingForId_) sendId();
            } else if (e == E::OpenError || e == E::OpenDisabled || e == E::OpenCancelled) {
                waitingForId_ = false;
                EventDispatcherFW::dispatchEventWith(SocialNetworkEvents::EXTERNAL_USER_ID_RECEIVING_FAILED);
                EventDispatcherFW::dispatchEventWith(SocialNetworkEvents::LOGIN_FAILED);
            }
        });
        setReady(true);
    }
    void getUserId() override {
        auto& sdk = rt::NativeServices::socialSdk();
        if (sdk.isSessionOpen()) return sendId();
        waitingForId_ = true;
        if (!sdk.openSession({"public_profile"}, true, "native_with_fallback")) {
            waitingForId_ = false;
            EventDispatcherFW::dispatchEventWith(SocialNetworkEvents::EXTERNAL_USER_ID_RECEIVING_FAILED);
        }
    }
    void disconnect() override {
        ++disconnects;
        rt::NativeServices::socialSdk().closeSession();
    }
    void loadFriendsList(bool) override {
        ++friendLoads;
        if (failFriends)
            return EventDispatcherFW::dispatchEventWith(SocialNetworkEvents::EXTERNAL_FRIENDS_DATA_LOAD_FAILED);
        for (const auto& f : friends) {
            auto user = std::make_shared<User>();
            user->setExternalID(f.id);
            user->setIsApp(f.inApp);
            user->setLevel(f.level);
            SocialNetworkBase::registerUser(f.id, user);
            SocialNetworkBase::FriendsIDs().push_back(f.id);
        }
        EventDispatcherFW::dispatchEventWith(SocialNetworkEvents::EXTERNAL_FRIENDS_DATA_LOADED);
    }
    void loadExternalUsersData(const rt::Value& ids) override { externalLoads.push_back(ids); }

    struct Friend {
        std::string id;
        bool inApp;
        int level;
    };
    std::vector<Friend> friends;
    bool failFriends = false;
    int disconnects = 0, friendLoads = 0;
    std::vector<rt::Value> externalLoads;

private:
    void sendId() {
        waitingForId_ = false;
        auto& sdk = rt::NativeServices::socialSdk();
        EventDispatcherFW::dispatchEventWith(
            SocialNetworkEvents::EXTERNAL_USER_ID_RECEIVED,
            rt::Value::object(
                {{"eid", sdk.currentUserId()}, {"external_data", sdk.accessToken().token}, {"network", "fb"}}));
    }
    bool waitingForId_ = false;
};

class SocialTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::StaticState::resetAll();
        resetTransport();
        // The social layer's own player and game API, as the program wires them.
        testsupport::socialLinks();
        Debug::setEcho(false);
        dir.useAsStorageRoot();
        DeviceSettingsManager::init();
        ASSERT_TRUE(server.start());
        api = std::make_unique<testserver::GameApiServer>(server);
        Settings::setSetting("SERVER_FOR_INITIAL_DATA", api->baseUrl());
        Settings::setSetting("UDID", "device-1");
        Settings::setSetting("NETWORK", "gst");
        Settings::USER_AUTH_DATA =
            rt::Value::object({{"idExternal", "device-1|gst"}, {"authKey", "ak-1"}, {"network", "gst"}});
        own().setExternalID("device-1|gst");
        own().set("authKey", "ak-1");
        api->answer("game", "getUsersData", "{}");
        api->answer("game", "updateUserData", "{}");
        facebook = std::make_shared<ScriptedFacebookProcessor>();
        SocialLinks::get().makeFacebookProcessor = [this](bool) { return facebook; };
    }
    void TearDown() override {
        Http::reset();
        rt::StaticState::resetAll();
        resetTransport();
    }

    static User& own() { return Framework::user(); }
    static rt::DesktopSocialSdk& sdk() { return *rt::NativeServices::desktopSocialSdk(); }

    void frame() { run.advance(run.frameIntervalMs() + 0.001); }
    bool waitFor(const std::function<bool()>& done) { return pumpUntil(run, done); }
    // Lets the loop run a little longer, so a late answer would show.
    void settle(int ms = 30) {
        pumpUntil(
            run, [] { return false; }, ms);
    }

    // Bus events of these names as they come, with their data.
    struct Heard {
        std::string name;
        rt::Value data;
    };
    std::shared_ptr<std::vector<Heard>> listen(std::initializer_list<std::string_view> names) {
        auto log = std::make_shared<std::vector<Heard>>();
        for (auto n : names) {
            std::string name(n);
            EventDispatcherFW::addEventListener(name, [log, name](const FwEvent& e) {
                log->push_back({name, e.data});
            });
        }
        return log;
    }
    static std::vector<std::string> names(const std::vector<Heard>& heard) {
        std::vector<std::string> out;
        for (const auto& h : heard) out.push_back(h.name);
        return out;
    }
    static bool heard(const std::vector<Heard>& log, std::string_view name) {
        for (const auto& h : log)
            if (h.name == name) return true;
        return false;
    }
    // The records an "updateUserData" request carried in "p".
    static rt::Value recordsOf(const testserver::Received& r) {
        auto bytes = rt::base64::decode(r.param("p"));
        if (!bytes) return {};
        auto text = rt::zlib::inflate(*bytes);
        if (!text.ok) return {};
        return rt::json::parse(std::string(text.bytes.begin(), text.bytes.end())).value;
    }
    static std::shared_ptr<User> player(const std::string& id, bool inApp = false, int level = 1) {
        auto user = std::make_shared<User>();
        user->setExternalID(id);
        user->setIsApp(inApp);
        user->setLevel(level);
        return user;
    }

    TempDir dir;
    testserver::TestServer server;
    std::unique_ptr<testserver::GameApiServer> api;
    rt::Runtime run{testsupport::virtualClock()};
    std::shared_ptr<ScriptedFacebookProcessor> facebook;
};
