/*
 * Checks where the game's tables come from and which source wins. Start-up installs the built-in
 * set, lays the copy stored on the device over it table by table, and seeds the shop catalogue if
 * the device has none. Server answers are merged the same way and stored on request, and
 * CommonVariables then takes its tables out of the merged set. The data lives in static settings,
 * while the stored copies live in a temporary folder, so a test can imitate a new run by clearing
 * the first and keeping the second. The last test repeats the merge with answers fetched from a
 * test server.
 */
#include <gtest/gtest.h>

#include "engine/data/DeviceSettingsManager.h"
#include "model/common/CommonVariables.h"
#include "model/common/GameData.h"
#include "model/common/TokensCommon.h"
#include "model/generated/BuiltinGameData.h"
#include "rt/codec/Amf3Writer.h"
#include "rt/codec/Zlib.h"
#include "support/CoreState.h"
#include "support/GameDataFixtures.h"
#include "support/TempDir.h"

namespace {

class GameDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetCoreState();
        // The storage root must be in place before DeviceSettingsManager starts, and it is set
        // after the reset, as restart() also does.
        dir.useAsStorageRoot();
        startDevice();
    }
    static void startDevice() {
        MobileUtils::setDescriptor({"air.test.slots", "Test Slots", "landscape"});
        DeviceSettingsManager::init();
    }
    // A new run on the same device: fresh statics, the same files.
    void restart() {
        // The folder object is kept, so its files outlive the reset. Whatever is found afterwards
        // was read from storage or is built in.
        resetCoreState();
        dir.useAsStorageRoot();
        startDevice();
        GameData::init();
    }

    TempDir dir;
};

TEST_F(GameDataTest, BothGameDataSetsHoldEveryTable) {
    struct Case {
        const char* name;
        rt::Value data;
    };
    for (const Case& c :
         {Case{"built-in", BuiltinGameData::gameData()}, Case{"server", gamedatafx::serverGameData()}}) {
        // Looking up tables makes sense only in an object, so a set that failed to load stops the
        // test here.
        ASSERT_TRUE(c.data.isObject()) << c.name;
        for (const auto& key : gamedatafx::tableKeys())
            EXPECT_TRUE(c.data[key].isContainer()) << c.name << " lacks " << key;
        EXPECT_TRUE(c.data["levels"].has("500")) << c.name << ": the level table must reach level 500";
        EXPECT_GE(c.data["halls"].keys().size(), 3u) << c.name;
        EXPECT_EQ(c.data["scenarios"].size(), 2u) << c.name;
    }
}

TEST_F(GameDataTest, FirstInitInstallsTheBuiltInSetAndSeedsTheCatalogue) {
    rt::Value viral;
    // The hook is set before init because init calls it with the viral texts.
    GameData::initViralManager = [&](const rt::Value& texts) { viral = texts; };
    GameData::init();

    EXPECT_EQ(Settings::VERSION_GAME_DATA_CLIENT(), "gdv001");
    EXPECT_EQ(Settings::VERSION_TOKENS_CLIENT(), "tv001");
    EXPECT_EQ(Settings::GAME_DATA, BuiltinGameData::gameData());
    EXPECT_EQ(Settings::GAME_TOKENS, BuiltinGameData::gameTokens());
    EXPECT_EQ(Settings::COMMON_TOKENS, BuiltinGameData::commonTokens());
    EXPECT_EQ(Settings::COUNTRIES_TOKENS, BuiltinGameData::countries());
    EXPECT_TRUE(Settings::GAME_DESCRIBES_FOR_LOCALIZATION.isObject());
    EXPECT_EQ(viral, BuiltinGameData::viralTexts());
    EXPECT_TRUE(viral.has("viral_level_up"));

    // The catalogue is read back through the device manager, which shows that init stored it and
    // did not only load it.
    rt::Value deposits = DeviceSettingsManager::getDeposits();
    ASSERT_TRUE(deposits.isObject());
    EXPECT_EQ(deposits["depositsSettings"]["VERSION_DEPOSIT"].toString(), "1");
    // Every group the shop reads is in the built-in catalogue.
    EXPECT_GT(deposits["depositsList"].size(), 30u);
}

TEST_F(GameDataTest, SecondInitChangesNothingEvenAfterTheDeviceCopyChanged) {
    GameData::init();
    rt::Value before = Settings::GAME_DATA;
    DeviceSettingsManager::saveGameData(rt::Value::object({{"oneHourBonus", rt::Value::object({{"value", 1}})}}));
    GameData::init();
    // This compares identity, not content: the second init must not even rebuild an equal set. The
    // value stays at the built-in 500 although the device copy now says 1.
    EXPECT_TRUE(Settings::GAME_DATA.strictEquals(before));
    EXPECT_EQ(Settings::GAME_DATA["oneHourBonus"]["value"].toInt(), 500);
}

TEST_F(GameDataTest, DeviceCopyReplacesTheTablesItHoldsAndKeepsTheRest) {
    // The copy holds one table only. Its 42 replaces the built-in 500, and every other table has
    // to come from the built-in set.
    rt::Value copy = rt::Value::object({{"oneHourBonus", rt::Value::object({{"value", 42}})}});
    DeviceSettingsManager::saveGameData(copy);
    GameData::init();
    EXPECT_EQ(Settings::GAME_DATA["oneHourBonus"]["value"].toInt(), 42);
    for (const auto& key : gamedatafx::tableKeys()) EXPECT_TRUE(Settings::GAME_DATA.has(key)) << key;
}

TEST_F(GameDataTest, DeviceCopyThatIsNoObjectKeepsTheBuiltInTables) {
    // The text holds a list, which has no table names to merge by, so the whole copy is passed
    // over.
    DeviceSettingsManager::saveGameData(rt::Value("[1,2]"));
    GameData::init();
    EXPECT_EQ(Settings::GAME_DATA, BuiltinGameData::gameData());
}

TEST_F(GameDataTest, DeviceThatHasACatalogueKeepsIt) {
    // The list is empty on purpose: a catalogue counts as present even without entries, and
    // nothing is merged into it.
    rt::Value mine = rt::Value::object({{"depositsList", rt::Value::array()}, {"mine", true}});
    DeviceSettingsManager::saveDeposits(mine);
    GameData::init();
    EXPECT_EQ(DeviceSettingsManager::getDeposits(), mine);
}

TEST_F(GameDataTest, CatalogueDecodesFromZlibOrPlainAmfElseStaysBytes) {
    rt::Value doc = rt::Value::object({{"tiers", rt::Value::object({{"t1", 1}})}});
    rt::Bytes amf = rt::amf3::write(doc).bytes;
    rt::Bytes junk = {0x78, 0x9c, 0xff, 0xfe, 0x01};
    // The same document is accepted compressed and uncompressed. Bytes that decode neither way
    // come back unchanged as a bytes value, so the caller has to check the type.
    EXPECT_EQ(GameData::decodeCatalogue(rt::zlib::compress(amf)), doc);
    EXPECT_EQ(GameData::decodeCatalogue(amf), doc);
    rt::Value raw = GameData::decodeCatalogue(junk);
    ASSERT_TRUE(raw.isBytes());
    EXPECT_EQ(*raw.bytesData(), junk);
}

// A live answer that carries only some tables is merged into the whole set
// before it is stored, so the next start without network still has every table.
TEST_F(GameDataTest, PartialOnlineUpdateThenOfflineStartKeepsEveryTable) {
    GameData::init();
    rt::Value partial = gamedatafx::partialGameData();
    // The partial answer must lack one table and hold null for another, or the checks below would
    // not cover both cases.
    ASSERT_TRUE(partial.isObject());
    ASSERT_FALSE(partial.has("levels"));
    ASSERT_TRUE(partial["wheel"].isNull());
    // The second argument asks for the merged set to be stored. What is written is the whole set,
    // not the partial answer.
    GameData::mergeGameData(partial, true);
    EXPECT_EQ(Settings::GAME_DATA["oneHourBonus"]["value"].toInt(), 750);
    rt::Value stored = DeviceSettingsManager::getGameData();
    for (const auto& key : gamedatafx::tableKeys())
        EXPECT_TRUE(stored[key].isContainer()) << "stored copy lacks " << key;

    restart();
    CommonVariables::initializeVariables();
    for (const auto& key : gamedatafx::tableKeys()) EXPECT_TRUE(Settings::GAME_DATA[key].isContainer()) << key;
    // The built-in value is 500, so 750 can only have come from the stored copy.
    EXPECT_EQ(CommonVariables::OneHourBonus["value"].toInt(), 750);
    EXPECT_EQ(CommonVariables::Halls, partial["halls"]);
    EXPECT_EQ(CommonVariables::Levels, BuiltinGameData::gameData()["levels"]);
    EXPECT_EQ(CommonVariables::Whell, BuiltinGameData::gameData()["wheel"]) << "a null entry is no news";
}

TEST_F(GameDataTest, ReplayedGameDataIsMergedButNotStored) {
    GameData::init();
    GameData::mergeGameData(gamedatafx::partialGameData(), false);
    EXPECT_EQ(Settings::GAME_DATA["oneHourBonus"]["value"].toInt(), 750);
    // The replayed values count for this run only. Nothing at all is stored, so init does not
    // write the built-in set to the device either.
    EXPECT_TRUE(DeviceSettingsManager::getGameData().isNull());
}

TEST_F(GameDataTest, TablesAreTheObjectsInsideTheGameData) {
    GameData::init();
    // The VIP table is handed out only when this is set before initializeVariables runs.
    Settings::VIP_ALLOWED = true;
    CommonVariables::initializeVariables();
    EXPECT_TRUE(CommonVariables::Halls.strictEquals(Settings::GAME_DATA["halls"]));
    EXPECT_TRUE(CommonVariables::Vips.strictEquals(Settings::GAME_DATA["vips"]));
    EXPECT_TRUE(CommonVariables::Promo.strictEquals(Settings::GAME_DATA["promos"]));
    EXPECT_TRUE(CommonVariables::Whell.strictEquals(Settings::GAME_DATA["wheel"]));
    // A later replacement of an entry is not seen by the table taken before.
    rt::Value before = CommonVariables::Halls;
    // CommonVariables holds the table itself, not its name in the set. After an entry is replaced,
    // initializeVariables has to run again before the new table is seen.
    Settings::GAME_DATA.set("halls", rt::Value::object());
    EXPECT_TRUE(CommonVariables::Halls.strictEquals(before));
    EXPECT_TRUE(CommonVariables::Quests.isObject());
    EXPECT_EQ(CommonVariables::Quests.keys().size(), 0u);
}

TEST_F(GameDataTest, VipsOnlyWhenAllowedAndMissingKeysLeaveNoTable) {
    // The set is written directly, without init, so no built-in tables fill the gaps.
    Settings::GAME_DATA = rt::Value::object({{"vips", rt::Value::object({{"1", 1}})}, {"levels", rt::Value::object()}});
    Settings::VIP_ALLOWED = false;
    CommonVariables::initializeVariables();
    EXPECT_TRUE(CommonVariables::Vips.isObject());
    // A table held back by the VIP switch becomes an empty object that can still be searched,
    // while a table missing from the data is undefined.
    EXPECT_EQ(CommonVariables::Vips.keys().size(), 0u);
    EXPECT_TRUE(CommonVariables::Levels.isObject());
    EXPECT_TRUE(CommonVariables::Whell.isUndefined());
    EXPECT_TRUE(CommonVariables::Collections.isUndefined());
}

TEST_F(GameDataTest, CommonWordsAndItemTokens) {
    // Before initializeVariables has run the table is null, unlike the undefined it gets when the
    // data lacks it.
    EXPECT_TRUE(CommonVariables::Collections.isNull());
    GameData::init();
    TokensCommon::addTokensCommon();
    EXPECT_TRUE(TokensCommon::words.strictEquals(Settings::COMMON_TOKENS));
    EXPECT_EQ(TokensCommon::words["coins"]["de"].toString(), "Münzen");

    EXPECT_EQ(TokensCommon::items.keys().size(), 0u);
    TokensCommon::addItems(rt::Value::object({{"fruits_cherry", "t_cherry"}, {"fruits_lemon", "t_lemon"}}));
    // Calls add up: a repeated key takes the newest value, and keys absent from the later call
    // keep theirs.
    TokensCommon::addItems(rt::Value::object({{"fruits_cherry", "t_cherry2"}}));
    EXPECT_EQ(TokensCommon::items["fruits_cherry"].toString(), "t_cherry2");
    EXPECT_EQ(TokensCommon::items["fruits_lemon"].toString(), "t_lemon");
}

}  // namespace

#include "GameApi.h"
#include "engine/utils/JsonUtil.h"
#include "support/TransportFixture.h"

namespace {

// The test server serves the game-data fixtures; a live answer carrying only
// some tables, merged and stored, leaves the next offline start every table.
class ServedGameDataTest : public TransportTest {
protected:
    void SetUp() override {
        TransportTest::SetUp();
        dir.useAsStorageRoot();
        MobileUtils::setDescriptor({"air.test.slots", "Test Slots", "landscape"});
        DeviceSettingsManager::init();
    }
    rt::Value fetchGameData() {
        // Undefined marks an answer that has not arrived; the wait below ends as soon as the
        // callback sets something else.
        rt::Value answer;
        GameApi::callSetup("getGameData", rt::Value::object({{"gdv", GameData::VERSION_GAME_DATA_CLIENT}}),
                           [&](const rt::Value& a) { answer = a.isString() ? JsonUtil::decode(a.asString()) : a; });
        // A function that returns a value cannot use the ASSERT macros, so after a timeout the
        // test goes on with an undefined answer, and the caller's own ASSERT stops it.
        EXPECT_TRUE(pumpUntil(run, [&] { return !answer.isUndefined(); }));
        return answer;
    }

    TempDir dir;
};

TEST_F(ServedGameDataTest, PartialLiveAnswerThenOfflineStart) {
    GameData::init();
    rt::Value whole = fetchGameData();
    ASSERT_TRUE(whole["gameData"].isObject());
    // The whole answer is only compared, not merged. The tables checked at the end therefore do
    // not come from it.
    EXPECT_EQ(whole["gameData"], gamedatafx::serverGameData());

    // From here on the server gives the partial answer to the same call.
    api->answer("setup", "getGameData",
                rt::json::stringify(rt::Value::object({{"gameData", gamedatafx::partialGameData()}})));
    rt::Value partial = fetchGameData();
    ASSERT_FALSE(partial["gameData"].has("levels"));
    GameData::mergeGameData(partial["gameData"], true);

    // The next start, without network.
    GameData::reset();
    // The merged set is dropped by hand, because the transport fixture stays up and the core state
    // is not reset. Together with the reset of GameData, which lets init run a second time, this
    // leaves the stored copy and the built-in set as the only sources.
    Settings::GAME_DATA = rt::Value::null();
    GameData::init();
    CommonVariables::initializeVariables();
    for (const auto& key : gamedatafx::tableKeys()) EXPECT_TRUE(Settings::GAME_DATA[key].isContainer()) << key;
    EXPECT_EQ(CommonVariables::OneHourBonus["value"].toInt(), 750);
    EXPECT_EQ(CommonVariables::Scenarios, gamedatafx::serverGameData()["scenarios"]);
}

}  // namespace
