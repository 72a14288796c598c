/*
 * Exercises the own player's saved copy: values go in through setters, reach the storage file
 * "user.vo" by a forced or a timed save, and are read back by a player built anew. Every test runs
 * in a temporary storage folder and on a virtual clock, so timed saves come only when run->advance
 * moves the time. Each test calls initUserVO before it changes values. The later tests cover the
 * identity copied to the device settings, the state and support texts, and properties worked out
 * from other data.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "UserFixture.h"
#include "engine/data/AmfFileCodec.h"
#include "engine/data/DeviceSettingsManager.h"
#include "engine/debug/Debug.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/user/FwUser.h"
#include "engine/user/FwUserBingoBoosters.h"
#include "engine/user/FwUserItems.h"
#include "model/common/Settings.h"
#include "rt/io/Storage.h"
#include "support/TempDir.h"

namespace {

// The own player with a device storage folder of its own, offline behaviour on.
class FwUserTest : public UserFixture {
protected:
    // The order matters: the base resets the static state and starts the virtual clock, so
    // anything set up before it could be lost. The storage root moves to the temporary folder
    // before the settings manager starts, so that it starts on that folder.
    void SetUp() override {
        UserFixture::SetUp();
        dir.useAsStorageRoot();
        DeviceSettingsManager::init();
        Settings::OFFLINE_BEHAVIOR = true;
    }
    static std::string path(const std::string& name) { return DeviceSettingsManager::pathOf(name); }
    static bool exists(const std::string& name) { return rt::Storage::exists(path(name)); }
    // Writes the bytes as given, without the codec, so a test can plant a copy that does not
    // decode.
    static void writeRaw(const std::string& name, const std::string& bytes) {
        rt::Storage::writeFileAtomic(path(name), bytes);
    }

    // gtest builds a new fixture object for each test, so no saved copy passes from one test to
    // the next.
    TempDir dir;
};

TEST_F(FwUserTest, TheSavedCopyReadsBackWithValuesFlagsItemsAndBoosters) {
    FwUser& user = FwUser::own();
    user.initUserVO("");
    user.setCredits(1234.5);
    user.setLevel(7);
    user.set("authKey", "ak-1");
    user.set("soundLevel", 0.25);
    user.set("payerInfo", rt::Value::object({{"sum", 10}}));
    user.items().parse(rt::Value::array({rt::Value::object({{"id", 3}, {"code", "powerup"}, {"amount", 2}})}));
    user.bingoBoosters().parse(rt::Value::array({rt::Value::object({{"id", 9}, {"code", "x2"}, {"amount", 4}})}));
    // Only soundLevel gets the two flags. Credits stays without them, so the read back shows that
    // flags are saved per field and not for the whole record.
    user.setFieldsLocal({"soundLevel"});
    user.setFieldsUpdatable({"soundLevel"}, true);
    // The forced save writes at once, so the file can be read without moving the clock.
    user.forceFlushUserVO("");

    rt::Value file = DeviceSettingsManager::getUserVO("");
    // Class names are stored at three depths: the record, a field in it, and the object held as a
    // field's value.
    EXPECT_EQ(file.get("__className").toString(), "FwUserVO");
    EXPECT_EQ(file.get("credits").get("__className").toString(), "UserVOField");
    EXPECT_EQ(file.get("items").get("value").get("__className").toString(), "FwUserItems");

    // Drops the player in memory, so that the values checked below can come only from the file.
    FwUser::setOwn(nullptr);
    FwUser& again = FwUser::own();
    again.initUserVO("");
    EXPECT_EQ(again.credits(), 1234.5);
    EXPECT_EQ(again.level(), 7);
    EXPECT_EQ(again.authKey(), "ak-1");
    EXPECT_EQ(again.get("soundLevel").toNumber(), 0.25);
    EXPECT_EQ(again.get("payerInfo").get("sum").toInt(), 10);
    // The count is the sum held, not the number of rows: one "powerup" item with amount 2 gives 2.
    EXPECT_EQ(again.powerUpsCount(), 2);
    ASSERT_NE(again.bingoBoosters().getBingoBoosterById(9), nullptr);
    EXPECT_EQ(again.bingoBoosters().getBingoBoosterById(9)->amount(), 4);
    EXPECT_TRUE(again.vo().field("soundLevel")->local);
    EXPECT_TRUE(again.vo().field("soundLevel")->updatable);
    EXPECT_FALSE(again.vo().field("credits")->local);

    // Owner-only: the copy holds the auth key.
    auto perms = std::filesystem::status(path("user.vo")).permissions();
    // The mask keeps only the bits of group and others. Mode 0600 leaves nothing, while 0644 would
    // leave 0044 and fail.
    EXPECT_EQ(perms & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
              std::filesystem::perms::none);
}

TEST_F(FwUserTest, ACopyThatDoesNotReadBackIsSetAsideAndThePlayerStartsFromDefaults) {
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"not AMF 3", std::string("\x0a\x0b\xff\xff garbage", 12)},
        {"another class",
         [] {
             // This copy decodes well but names another class, so it must be turned down by its
             // class name. Its credits of 5 would show in the check for 0 if it were loaded.
             std::string error;
             auto b = AmfFileCodec::encode(rt::Value::object({{"__className", "Other"}, {"credits", 5}}), error);
             return std::string(b->begin(), b->end());
         }()},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a new player and no set-aside file, or the checks could pass on what the
        // case before left behind.
        FwUser::setOwn(nullptr);
        std::filesystem::remove(path("user.vo.corrupt"));
        writeRaw("user.vo", c.bytes);
        FwUser& user = FwUser::own();
        user.initUserVO("");
        // A bad copy still ends the loading: the player counts as loaded and holds the defaults,
        // credits 0 and level 1.
        EXPECT_TRUE(user.voLoaded());
        EXPECT_EQ(user.credits(), 0);
        EXPECT_EQ(user.level(), 1);
        EXPECT_FALSE(exists("user.vo"));
        // The fallback text keeps a missing file apart from one that is there but holds no bytes.
        EXPECT_EQ(rt::Storage::readText(path("user.vo.corrupt")).value_or("<none>"), c.bytes);  // kept as it was
        EXPECT_TRUE(logged(R"(FwUser::initUserVO - "user.vo" holds no saved player; kept as "user.vo.corrupt")"));
        // The next save writes a good copy beside it.
        user.setCredits(50);
        run->advance(FwUser::FLUSH_MS);
        EXPECT_EQ(DeviceSettingsManager::getUserVO("").get("credits").get("value").toNumber(), 50);
    }
}

TEST_F(FwUserTest, ARereadKeepsThePlayerWhenTheCopyIsBad) {
    FwUser& user = FwUser::own();
    user.initUserVO("");
    user.setCredits(10);
    writeRaw("user.vo", "broken");
    // The bad file is set aside as on a first load, but the values in memory stay, including the
    // credits of 10 that were never saved.
    user.reReadUserVO("");
    EXPECT_EQ(user.credits(), 10);
    EXPECT_TRUE(exists("user.vo.corrupt"));
}

TEST_F(FwUserTest, TheCopyIsSavedEveryFiveSecondsAndOnlyAfterAChange) {
    FwUser& user = FwUser::own();
    user.initUserVO("");
    run->advance(3 * FwUser::FLUSH_MS);
    EXPECT_FALSE(exists("user.vo"));  // nothing changed, nothing written

    user.setCredits(100);  // the chain's next save is 5 s after its last turn
    // The change falls at 15 s, right on a turn of the chain, so the write is due at 20 s. One
    // millisecond earlier there is still no file.
    run->advance(FwUser::FLUSH_MS - 1);
    EXPECT_FALSE(exists("user.vo"));
    run->advance(1);
    EXPECT_EQ(DeviceSettingsManager::getUserVO("").get("credits").get("value").toNumber(), 100);

    user.setCredits(200);
    user.setCredits(300);  // many changes, one write
    run->advance(FwUser::FLUSH_MS - 1);
    EXPECT_EQ(DeviceSettingsManager::getUserVO("").get("credits").get("value").toNumber(), 100);
    run->advance(1);
    EXPECT_EQ(DeviceSettingsManager::getUserVO("").get("credits").get("value").toNumber(), 300);

    // A written copy is not written again without a change.
    std::filesystem::remove(path("user.vo"));
    // With the file removed, any write would bring it back, so two more turns without a change
    // must leave it missing.
    run->advance(2 * FwUser::FLUSH_MS);
    EXPECT_FALSE(exists("user.vo"));
}

TEST_F(FwUserTest, TheIdentityIsMirroredIntoTheDeviceSettings) {
    FwUser& user = FwUser::own();
    user.initUserVO("");
    user.set("authKey", "k1");
    // The device setting follows at once, without a save or a step of the clock.
    EXPECT_EQ(DeviceSettingsManager::getSetting("authKey"), "k1");
    DeviceSettingsManager::setSetting("authKey", "changed elsewhere");
    user.set("authKey", "k1");  // the same key: the device setting is left alone
    EXPECT_EQ(DeviceSettingsManager::getSetting("authKey"), "changed elsewhere");

    user.setExternalID("42|fb");
    // The network is the part of the id after the bar: "42|fb" gives "fb".
    EXPECT_EQ(user.network(), "fb");
    EXPECT_EQ(DeviceSettingsManager::getSetting("network"), "fb");
    EXPECT_EQ(DeviceSettingsManager::getSetting("externalID"), "42|fb");
    DeviceSettingsManager::setSetting("externalID", "");
    user.setExternalID("42|fb");  // the same id still rewrites the device setting
    EXPECT_EQ(DeviceSettingsManager::getSetting("externalID"), "42|fb");
}

TEST_F(FwUserTest, TheStateCarriesEveryPropertyAndTheSupportTextLeavesOutTheKey) {
    FwUser& user = FwUser::own();
    user.initUserVO("");
    user.set("authKey", "secret-key-77");
    user.setCredits(5);
    rt::Value state = user.getUserState();
    EXPECT_EQ(state.keys().size(), FwUser::stateNames().size());
    // The fixed number makes a property added to or dropped from the list fail here, which the
    // comparison with stateNames alone would not do.
    EXPECT_EQ(state.keys().size(), 145u);
    EXPECT_EQ(state.get("authKey").toString(), "secret-key-77");  // it goes to the setup server
    EXPECT_EQ(state.get("credits").toNumber(), 5);
    EXPECT_EQ(state.get("location").toInt(), 1);
    EXPECT_TRUE(state.get("geoip").isNull());
    EXPECT_FALSE(state.get("inited").toBool());

    std::string text = user.getUserStateText();
    EXPECT_EQ(text.find("secret-key-77"), std::string::npos);
    // Each entry reads "name - value||", and a whole number is printed without decimals.
    EXPECT_NE(text.find("credits - 5||"), std::string::npos);

    // Nor does a log line or an object dump show it.
    Debug::log("FwUserTest - the record:", rt::Value::object({{"authKey", "secret-key-77"}}));
    EXPECT_EQ(Debug::getAllLog().find("secret-key-77"), std::string::npos);
}

TEST_F(FwUserTest, DerivedPropertiesAndTheProductsRules) {
    FwUser& user = FwUser::own();
    user.initUserVO("");
    EXPECT_FALSE(user.inited());
    // Loading the saved copy is not enough for inited; it turns true on this event.
    EventDispatcherFW::dispatchEventWith(FwUser::EXTERNAL_USER_DATA_LOADED);
    EXPECT_TRUE(user.inited());

    Settings::setSetting("USER_AB_TESTS", rt::Value::object({{"kassa_ab", "b"}}));
    EXPECT_EQ(user.getABGroup("kassa_ab"), std::optional<std::string>("a"));
    EXPECT_EQ(user.getABGroup("kassa_ab", true), std::nullopt);
    Settings::setSetting("USER_AB_TESTS", rt::Value::object({{"kassa_ab", "c"}}));
    user.getABGroup("kassa_ab");
    EXPECT_EQ(user.vo().field("ABGroups")->value.get("kassa_ab").toString(), "b");  // the first one stays

    user.set("lastLevel", 7);
    EXPECT_EQ(user.get("lastLevel").toInt(), 0);
    EXPECT_EQ(user.lastLoc(), 1);
    EXPECT_EQ(user.lastWorld(), 1);

    user.set("admin", 3);
    // Both answers come from the one admin number: 3 makes a tester but not an admin.
    EXPECT_TRUE(user.isTester());
    EXPECT_FALSE(user.isAdmin());

    user.vo().field("tutorialStatesOrder")->value = rt::Value::array({"intro", "spin", "bonus"});
    // The characters are matched to the order by position: "intro" takes "1" and "spin" takes "0".
    // The third name, "bonus", has no character left and gets no entry.
    user.tutorialStatesCreate("10");
    rt::Value states = user.vo().field("tutorialState")->value;
    EXPECT_EQ(states.keys(), (std::vector<std::string>{"intro", "spin"}));
    EXPECT_EQ(states.get("spin").toString(), "0");

    user.changeFieldsUpdatable({}, true);  // no local field: nothing changes
    for (const auto& name : user.vo().names()) EXPECT_FALSE(user.vo().field(name)->updatable) << name;
}

}  // namespace
