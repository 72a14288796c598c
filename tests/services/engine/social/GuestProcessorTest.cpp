// The guest's profile load against the game API: the identity made once and
// kept in the device settings, the server store read first and written when
// it knew nothing, and nothing at all while offline.

#include <regex>

#include "SocialFixture.h"
#include "engine/social/SNProcessorGuest.h"
#include "rt/core/Random.h"
#include "support/ServicesLinks.h"

namespace {

class GuestProcessorTest : public SocialTest {
protected:
    // Loads the guest profile and waits for its event; false when none came.
    bool loadProfile(int boundMs = 10000) {
        auto heard = listen({SocialNetworkEvents::EXTERNAL_USER_DATA_LOADED});
        frame();
        SocialNetwork::loadInfo();
        frame();
        return pumpUntil(
            run, [heard] { return !heard->empty(); }, boundMs);
    }
    // A later start on the same device: everything but the storage is new.
    void restart() {
        Http::reset();
        rt::StaticState::resetAll();
        resetTransport();
        testsupport::socialLinks();
        dir.useAsStorageRoot();  // the same device: its folder outlives the run
        DeviceSettingsManager::init();
        Settings::setSetting("SERVER_FOR_INITIAL_DATA", api->baseUrl());
        Settings::setSetting("UDID", "device-1");
        Settings::setSetting("NETWORK", "gst");
        own().setExternalID("device-1|gst");
        own().set("authKey", "ak-1");
    }
};

TEST_F(GuestProcessorTest, AGuestIdentityIsMadeOnceAndKeptAcrossStarts) {
    ASSERT_TRUE(loadProfile());
    const std::string name = own().firstName(), avatar = own().gameAvatar();
    EXPECT_TRUE(std::regex_match(name, std::regex("Guest [1-9][0-9]{3}"))) << name;
    EXPECT_TRUE(std::regex_match(avatar, std::regex("mcSnout([1-9]|1[0-9])"))) << avatar;
    EXPECT_EQ(own().photoTemp(), "stub_male");
    EXPECT_EQ(own().lastName(), "");
    EXPECT_EQ(DeviceSettingsManager::getSetting("firstName"), name);
    EXPECT_EQ(SocialNetwork::Users().at("device-1|gst"), Framework::sharedUser());

    // The store knew nothing of the guest: the avatar and the social fields go to it, as the own record.
    ASSERT_TRUE(waitFor([this] { return !api->calls("game", "updateUserData").empty(); }));
    auto write = api->calls("game", "updateUserData").front();
    EXPECT_FALSE(write.hasParam("friend"));
    rt::Value record = recordsOf(write).get("device-1|gst");
    EXPECT_EQ(record.get("user_type").toString(), "me");
    EXPECT_EQ(record.get("gameAvatar").toString(), avatar);
    EXPECT_EQ(record.get("firstName").toString(), name);
    EXPECT_EQ(record.get("photo").toString(), "stub_male");
    EXPECT_FALSE(record.has("currentLocation"));
    EXPECT_EQ(api->calls("game", "getUsersData").front().param("users"), "device-1|gst");

    restart();
    ASSERT_TRUE(loadProfile());
    EXPECT_EQ(own().firstName(), name);
    EXPECT_EQ(own().gameAvatar(), avatar);
}

TEST_F(GuestProcessorTest, TheDevicesIdentityWinsOverTheStoresAndAKnownGuestIsNotWrittenAgain) {
    DeviceSettingsManager::setSetting("firstName", "Guest 4242");
    DeviceSettingsManager::setSetting("gameAvatar", "mcSnout7");
    DeviceSettingsManager::setSetting("photoTemp", "stub_male");
    api->answer("game", "getUsersData",
                R"({"device-1|gst": {"gameAvatar": "mcSnout3", "firstName": "Server", "city": "Oslo"}})");
    ASSERT_TRUE(loadProfile());
    EXPECT_EQ(own().gameAvatar(), "mcSnout7");
    EXPECT_EQ(own().firstName(), "Guest 4242");
    EXPECT_EQ(own().city(), "Oslo");
    settle();
    EXPECT_TRUE(api->calls("game", "updateUserData").empty());
}

TEST_F(GuestProcessorTest, ABuildThatIsNotMobileShowsANewGuestEveryRun) {
    Settings::MOBILE = false;
    DeviceSettingsManager::setSetting("firstName", "Guest 4242");
    DeviceSettingsManager::setSetting("gameAvatar", "mcSnout7");
    rt::Random::shared().seed(99);
    ASSERT_TRUE(loadProfile());
    EXPECT_NE(own().firstName(), "Guest 4242");
    EXPECT_EQ(DeviceSettingsManager::getSetting("firstName"), "Guest 4242");
    Settings::MOBILE = true;
}

TEST_F(GuestProcessorTest, OfflineTheProfileLoadSendsNothing) {
    Settings::OFFLINE_BEHAVIOR = true;  // the gate follows the monitor, which has said nothing
    EXPECT_FALSE(loadProfile(200));
    EXPECT_TRUE(api->calls("game").empty());
    EXPECT_EQ(DeviceSettingsManager::getSetting("firstName"), "");
}

}  // namespace
