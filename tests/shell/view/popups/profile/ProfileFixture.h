/*
 * Brings up a loopback game server, a signed-in own player and the profile popup, then lets tests
 * drive them the way a user would. A test registers players with player(), opens a profile with
 * photoTap() or tap(), waits in answered() for the request to come back, and reads the screen
 * through at() and text(). The server, its profile store and the client's static state are shared
 * by these helpers, so call counts add up over a whole test. Set-up and tear-down order matters:
 * the server must be listening before its address goes into the settings.
 */
#pragma once
// The profile popup against the test server: the system dialogs' scene with
// the demo content's "Profile" library, the game API on loopback with the
// profile actions, a social player with the game, levels of 1000 points, and
// other players registered by id.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GameApi.h"
#include "ProductVariants.h"
#include "SocialNetwork.h"
#include "engine/social/Friends.h"
#include "engine/social/SocialLinks.h"
#include "engine/transport/TransportLinks.h"
#include "engine/user/FwUserVO.h"
#include "engine/user/User.h"
#include "engine/user/UserConsts.h"
#include "model/common/CommonVariables.h"
#include "support/DemoLibrary.h"
#include "support/NetWait.h"
#include "support/SystemDialogFixture.h"
#include "testserver/GameApiServer.h"
#include "testserver/ProfileServer.h"
#include "testserver/TestServer.h"
#include "view/popups/common/InformationPopup.h"
#include "view/popups/common/profile/Profile.h"
#include "view/popups/common/profile/ProfileTandrimo.h"
#include "wiring/CoreWiring.h"
#include "wiring/SystemDialogsWiring.h"

class ProfileFixture : public SystemDialogFixture {
protected:
    static constexpr const char* KEY = "ak-profile";
    // The own player's external id has the same id, bar, network form as the ids passed to
    // player(); it is also the key under which the own user is registered below.
    static constexpr const char* OWN = "100|fb";

    void SetUp() override {
        SystemDialogFixture::SetUp();
        auto lib = testsupport::registerDemoLibrary("Profile");
        ASSERT_TRUE(lib->ok()) << lib->error();
        libraries.push_back(lib);
        CoreWiring::gameApi();
        CoreWiring::social();
        // The key is read from the user at each call, so it does not matter that the own player
        // gets its authKey further down.
        TransportLinks::authKey = [] { return Framework::user().authKey(); };
        ASSERT_TRUE(server.start());
        api = std::make_unique<testserver::GameApiServer>(server);
        profiles = std::make_unique<testserver::ProfileServer>(*api);
        Settings::setSetting("SERVER_FOR_INITIAL_DATA", api->baseUrl());
        Settings::setSetting("UDID", "device-1");
        Settings::setSetting("NETWORK", "fb");
        Settings::setSetting("USE_COUNTRIES", true);
        // Level n covers ratings from (n - 1) * 1000 to n * 1000, so level 3 runs from 2000 to
        // 3000. The own rating of 2250 lies inside it, and the tests' distances and bar scales
        // follow from these numbers.
        rt::Value levels = rt::Value::object();
        for (int n = 1; n <= 5; ++n)
            levels.set(std::to_string(n), rt::Value::object({{"id", n},
                                                             {"idLevels", n},
                                                             {"ratingLowerLimit", (n - 1) * 1000},
                                                             {"ratingUpperLimit", n * 1000}}));
        CommonVariables::Levels = levels;
        User& own = Framework::user();
        own.set("authKey", KEY);
        own.set("externalID", OWN);
        own.set("isApp", true);
        own.set("firstName", "Robin");
        own.set("level", 3);
        own.setRating(2250);
        own.setCredits(1234567);
        own.set("totalWin", 98765);
        own.set("maxWin", 4321);
        own.set("publicProfile", 1);
        own.set("gameCountry", "");
        // The shared user object itself is registered, not a copy, so a profile opened for the own
        // player can be compared by address with Framework::user().
        SocialNetwork::registerUser(OWN, Framework::sharedUser());
        InformationPopup::install();
        SystemDialogsWiring::informationPopup();
        ProductVariants::install(Profile::QUALIFIED_NAME);
        ProductVariants::install(InformationPopup::QUALIFIED_NAME);
        PopupManager::addPopup<Profile>();
    }
    void TearDown() override {
        rt::StaticState::resetAll();  // requests go while this runtime lives
        server.stop();
        SystemDialogFixture::TearDown();
    }

    // Another player with the game, known to the client; the server holds `record` for it unless null.
    std::shared_ptr<User> player(const std::string& eid, int publicProfile, rt::Value record = rt::Value::object()) {
        auto u = std::make_shared<User>(std::make_shared<FwUserVO>(), false);
        u->set("externalID", eid);
        u->set("isApp", true);
        u->set("firstName", "Kim");
        u->set("level", 2);
        u->set("publicProfile", publicProfile);
        SocialNetwork::registerUser(eid, u);
        if (!record.isNull()) {
            // A record that names no visibility takes the one the client already has. A test that
            // wants it to change between the tap and the answer puts publicProfile into the record
            // itself.
            if (!record.has("publicProfile")) record.set("publicProfile", publicProfile);
            profiles->put(eid, record);
        }
        return u;
    }

    std::shared_ptr<ProfileTandrimo> popup() { return ProfileTandrimo::getInstance(); }
    // Walks a slash-separated path of child names down from the popup's movie clip. For "a/b" it
    // finds a, steps into it and then returns b. A name that is not found, or a middle part that
    // is not a container, gives null.
    rt::vector::DisplayObjectPtr at(const std::string& path) {
        auto* look = dynamic_cast<rt::vector::Container*>(popup()->MC.list.get());
        rt::vector::DisplayObjectPtr found;
        size_t from = 0;
        while (look) {
            size_t slash = path.find('/', from);
            // Without a further slash the length is npos, so substr takes the rest of the path as
            // the last name.
            found = look->getChildByName(path.substr(from, slash == std::string::npos ? slash : slash - from));
            if (!found || slash == std::string::npos) return found;
            look = dynamic_cast<rt::vector::Container*>(found.get());
            from = slash + 1;
        }
        return nullptr;
    }
    std::string text(const std::string& path) { return textOf(at(path)); }
    // A press and release in the middle of what is on screen, through the input router.
    void tap(const rt::vector::DisplayObjectPtr& o) {
        // A failed assertion leaves just this helper; the calling test runs on with nothing
        // tapped.
        ASSERT_TRUE(o);
        ASSERT_TRUE(seen(o));
        const rt::Rect b = o->getBounds(list.get());
        const double x = b.x + b.width / 2, y = b.y + b.height / 2;
        engine->input().mouseMove(x, y);
        engine->input().mouseDown(x, y);
        engine->input().mouseUp(x, y);
        settle();
    }
    void tap(const std::string& path) { tap(at(path)); }
    size_t calls(const char* action) const { return api->calls("game", action).size(); }
    // Runs until the server has answered `count` calls of the action and the client has them
    // (a wide bound: on a loaded machine another request can stay pending for seconds).
    void answered(const char* action, size_t count) {
        // The count is the total since the server started, not the number of new calls. Waiting
        // for an empty request queue as well makes sure the client has received the answer before
        // a test looks at its effects.
        ASSERT_TRUE(pumpUntil(
            run, [&] { return calls(action) >= count && rt::HttpClient::current().pending() == 0; }, 60000))
            << action << ": " << calls(action) << " of " << count << " calls, " << rt::HttpClient::current().pending()
            << " requests pending";
        settle();
    }
    std::vector<std::string> toastTexts() {
        std::vector<std::string> out;
        // The texts keep the stack's order; the tests take the last one as the newest toast.
        for (const auto& t : InformationPopup::getInstance()->toasts())
            out.push_back(textOf(t->getChildByName("txtInformationPopup")));
        return out;
    }
    void photoTap(const std::string& eid) {
        EventDispatcherFW::dispatchEventWith(UserConsts::EVENT_USER_PHOTO_CLICKED, rt::Value::object({{"uid", eid}}));
        settle();
    }

    // The order of these three matters: members are destroyed in reverse, so the profile store
    // goes before the API it was built on, and the API before the server.
    testserver::TestServer server;
    std::unique_ptr<testserver::GameApiServer> api;
    std::unique_ptr<testserver::ProfileServer> profiles;
};
