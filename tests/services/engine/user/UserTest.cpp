/*
 * Drives User from the outside: typed setters and the string-keyed set() both end in a value
 * object, and the tests read back what that object holds, derives or refuses. The fixture's
 * watch() records announced changes as "name=value" strings in changes, so it has to be attached
 * before the writes under test. Tests of the signed-in player build User over an FwUserVO with
 * true as second argument, which adds fields a plain User lacks. Several expectations depend on
 * the fixture's fixed device date.
 */
#include <gtest/gtest.h>

#include "UserFixture.h"
#include "engine/data/DeviceSettingsManager.h"
#include "engine/user/FwUserItems.h"
#include "engine/user/LocationList.h"
#include "model/common/Settings.h"
#include "model/common/Urls.h"
#include "rt/vector/Sprite.h"
#include "rt/vector/TextField.h"
#include "support/TempDir.h"

using rt::Value;

namespace {
class UserTest : public UserFixture {};
}  // namespace

TEST_F(UserTest, OnlyARealChangeIsStoredAnnouncedAndMarked) {
    User u;
    watch(u);
    // Writing a value equal to the stored one neither announces nor marks, so both checks below
    // still see an untouched user.
    u.setLevel(1);  // the default
    u.setCredits(0);
    EXPECT_TRUE(changes.empty());
    EXPECT_FALSE(u.hasValueChanged());
    u.setLevel(7);
    // The repeated 7 adds no second entry: the list below holds "level=7" once.
    u.setLevel(7);
    u.setFirstName("Ann");
    EXPECT_EQ(changes, (std::vector<std::string>{"level=7", "firstName=Ann"}));
    EXPECT_TRUE(u.hasValueChanged());
    EXPECT_EQ(u.level(), 7);
    // A listener runs inside the write and sees the new value.
    int seen = 0;
    u.addEventListener(UserConsts::EVENT_VALUE_CHANGED, [&](const FwEvent&) { seen = u.level(); });
    u.setLevel(9);
    EXPECT_EQ(seen, 9);
}

TEST_F(UserTest, WritesConvertToTheFieldsType) {
    User u;
    // Fractions are cut toward zero, not rounded or floored: 7.9 becomes 7, and -3.7 becomes -3
    // rather than -4.
    u.set("level", 7.9);
    EXPECT_EQ(u.get("level"), Value(7));
    u.set("level", -3.7);
    EXPECT_EQ(u.level(), -3);
    u.set("rating", "12.5");
    EXPECT_EQ(u.rating(), 12.5);
    u.set("firstName", 42);
    EXPECT_EQ(u.firstName(), "42");
    u.set("isApp", 1);
    EXPECT_TRUE(u.isApp());
}

TEST_F(UserTest, CountsThatCannotBeNegativeStayAtZeroOrMore) {
    User own(std::make_shared<FwUserVO>(), true);
    for (const char* field : {"coins", "credits", "vipPoints", "vipStatus", "moneyboxValue", "dailyBonusCount"}) {
        // Starting from 5 separates clamping from refusal. A refused -10 would leave 5 behind,
        // while the expected 0 shows that the write went through and was raised to the lower
        // bound.
        own.set(field, 5);
        own.set(field, -10);
        EXPECT_EQ(own.get(field).toNumber(), 0) << field;
    }
}

TEST_F(UserTest, ExternalIdSplitsAtTheBarAndRejoinsWithTheNetwork) {
    User u;
    // With an empty network the bar is still written, so the joined form ends in it.
    EXPECT_EQ(u.externalID(), "000000000000000|");
    u.setExternalID("123|fb");
    EXPECT_EQ(u.externalIDClean(), "123");
    EXPECT_EQ(u.network(), "fb");
    EXPECT_EQ(u.externalID(), "123|fb");
    // An id without a bar replaces only the id part and keeps the earlier network, giving
    // "456|fb".
    u.setExternalID("456");
    EXPECT_EQ(u.externalID(), "456|fb");
    // Only the first two parts count; "extra" is dropped.
    u.setExternalID("7|gst|extra");
    EXPECT_EQ(u.externalID(), "7|gst");
}

TEST_F(UserTest, FullNameSplitsAtTwoBlanksWhenThereAreAny) {
    // A double blank ends the first name, so the rest may contain single blanks: "Ann  Lee Smith"
    // gives "Lee Smith" as last name. With single blanks only, the second word is the last name
    // and "Smith" is lost. One word leaves the last name empty.
    struct {
        const char* written;
        const char* first;
        const char* last;
    } cases[] = {{"Ann  Lee Smith", "Ann", "Lee Smith"}, {"Ann Lee Smith", "Ann", "Lee"}, {"Bob", "Bob", ""}};
    for (const auto& c : cases) {
        User u;
        u.setFullName(c.written);
        EXPECT_EQ(u.firstName(), c.first) << c.written;
        EXPECT_EQ(u.lastName(), c.last) << c.written;
    }
    User u;
    u.setFirstName("Ann");
    u.setLastName("Lee");
    EXPECT_EQ(u.fullName(), "Ann Lee");
    // The game nickname takes precedence over the first name in all three reads, and the full name
    // then leaves out "Lee" as well.
    u.setGameNickname("Ace");
    EXPECT_EQ(u.firstName(), "Ace");
    EXPECT_EQ(u.BaseFirstName(), "Ace");
    EXPECT_EQ(u.fullName(), "Ace");
}

TEST_F(UserTest, AgeInWholeYearsFromTheBirthday) {
    // Today is 15 June 2026 on the device.
    struct {
        const char* birthday;
        const char* age;
    } cases[] = {{"2000-06-20", "25"}, {"2000-06-10", "26"}, {"2000-06-15", "26"},
                 {"2000-07-01", "25"}, {"2000-05-30", "26"}, {"", ""}};
    for (const auto& c : cases) {
        User u;
        u.setBirthday(c.birthday);
        EXPECT_EQ(u.age(), c.age) << c.birthday;
    }
}

TEST_F(UserTest, AgeOnceComputedOutlivesTheBirthday) {
    User u;
    u.setBirthday("1990-01-01");
    // This read has to come before clearData(): it computes the age and leaves it stored, so the
    // later read no longer needs a birthday. Only the explicit empty write below removes it.
    EXPECT_EQ(u.age(), "36");
    u.clearData();
    EXPECT_EQ(u.birthday(), "");
    EXPECT_EQ(u.age(), "36");
    u.setAge("");
    EXPECT_EQ(u.age(), "");
}

TEST_F(UserTest, GameAgeFallsBackToAgeAndItsWriteDerivesTheGameBirthday) {
    User u;
    u.setBirthday("1990-01-01");
    // An all-zero date counts as no game birthday, so gameAge() falls through to the age from the
    // ordinary one.
    u.setGameBirthday("0000-00-00");
    EXPECT_EQ(u.gameAge(), "36");
    User v;
    v.setGameAge("30");
    // The derived date takes today's month and day and subtracts the years, 2026 - 30 = 1996. Only
    // the ten characters of the date are compared.
    EXPECT_EQ(v.gameBirthday().substr(0, 10), "1996-06-15");
    // A text that is not a number clears the derived birthday instead of keeping the old one.
    v.setGameAge("none");
    EXPECT_EQ(v.gameBirthday(), "");
}

TEST_F(UserTest, AnEmptiedGameAgeClearsTheBirthdayWhileAViewShowsTheAge) {
    User u;
    auto view = std::make_shared<rt::vector::Sprite>();
    auto field = std::make_shared<rt::vector::TextField>();
    // The child is named after the field, with Holder appended.
    field->setName("gameAgeHolder");
    view->addChild(field);
    u.addUserSprite(view);
    u.setGameAge("42");
    // Without a birthday at this point the final check would pass without showing anything.
    ASSERT_NE(u.gameBirthday(), "");
    // The bound view reads the emptied age before the birthday follows.
    u.setGameAge("");
    EXPECT_EQ(u.gameBirthday(), "");
}

TEST_F(UserTest, DerivedReads) {
    User u;
    u.setSex(UserConsts::FEMALE);
    // gameSex() falls back to the general sex until one of its own is written.
    EXPECT_EQ(u.gameSex(), UserConsts::FEMALE);
    u.setGameSex(UserConsts::MALE);
    EXPECT_EQ(u.gameSex(), UserConsts::MALE);
    u.setCity("Oslo");
    u.setCountry("Norway");
    EXPECT_EQ(u.gameCurrentLocation(), "Oslo, Norway");
    u.setPhotoSocial("http://photo");
    EXPECT_EQ(u.photo(), "http://photo");
    // The avatar address is built from both of these settings, and a game avatar replaces the
    // social photo returned just before.
    Urls::STATIC_SERVER_SRC = "http://static/";
    Settings::setSetting("VERSION_SRC", "17");
    u.setGameAvatar("mcSnout3");
    EXPECT_EQ(u.photo(), "http://static/sources/avatars/mcSnout3.png?v=17");
    // Amounts are cut one by one before adding: 2 + 3 = 5, whereas cutting the sum 6.2 would give
    // 6. The "room" item does not count.
    u.items().parse(Value::array({Value::object({{"id", 1}, {"code", "powerup"}, {"amount", 2.5}}),
                                  Value::object({{"id", 2}, {"code", "powerup"}, {"amount", 3.7}}),
                                  Value::object({{"id", 3}, {"code", "room"}, {"amount", 1}})}));
    EXPECT_EQ(u.powerUpsCount(), 5);
    EXPECT_FALSE(u.isFrameworkUser());
    EXPECT_TRUE(Framework::user().isFrameworkUser());
}

TEST_F(UserTest, CollectionsMarkThemLoadedEvenWhenNothingChanged) {
    User u;
    watch(u);
    // Writing the same collections back is no change, yet it still sets the loaded flag.
    u.setCollections(u.collections());
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(u.isCollectionLoaded());
}

TEST_F(UserTest, AnUnknownFieldIsLoggedAndNothingChanges) {
    User u;
    watch(u);
    u.setValue("authKey", "k");  // the own player's field
    EXPECT_TRUE(logged("User::setValue"));
    EXPECT_TRUE(logged("Key [authKey] does not exists in userVO!"));
    EXPECT_TRUE(changes.empty());
    EXPECT_FALSE(u.hasValueChanged());
}

TEST_F(UserTest, ALocalFieldTakesWritesOnlyWhileUpdatable) {
    User u;
    // The flags are set straight on the field record, as User's setters only write values. A
    // refused write leaves the default 1 in place.
    u.vo().field("level")->local = true;
    u.setLevel(5);
    EXPECT_EQ(u.level(), 1);
    u.vo().field("level")->updatable = true;
    u.setLevel(5);
    EXPECT_EQ(u.level(), 5);
}

TEST_F(UserTest, ClearDataForgetsTheProfileAndRestoresTheGuestIdentity) {
    TempDir dir;
    // The storage root is moved before the device settings are initialised, and both come before
    // the settings written below.
    dir.useAsStorageRoot();
    DeviceSettingsManager::init();
    User own(std::make_shared<FwUserVO>(), true);
    own.setNetwork("gst");
    own.setCredits(100);
    own.setFirstName("Ann");
    own.setGameNickname("Ace");
    own.setCity("Oslo");
    // These two settings supply the identity that clearData() puts back, so the first name ends as
    // "Guest" and not as an empty text. Credits are left alone.
    DeviceSettingsManager::setSetting("firstName", "Guest");
    DeviceSettingsManager::setSetting("gameAvatar", "mcSnout2");
    watch(own);
    own.clearData();
    EXPECT_EQ(own.firstName(), "Guest");
    EXPECT_EQ(own.gameNickname(), "");
    EXPECT_EQ(own.city(), "");
    EXPECT_EQ(own.gameAvatar(), "mcSnout2");
    EXPECT_EQ(own.credits(), 100);
    // Clearing goes through the announcing path, so listeners see the nickname become empty.
    EXPECT_NE(std::find(changes.begin(), changes.end(), "gameNickname="), changes.end());
}

TEST_F(UserTest, TheOwnPlayersPayerStatusAndLastLevel) {
    User own(std::make_shared<FwUserVO>(), true);
    own.set("payerStatus", "not_payer");
    // The base keeps the first status written, while the operands follow the latest: after this
    // line active_payer is true and not_payer is false.
    own.set("payerStatus", "active_payer");
    EXPECT_EQ(own.get("payerStatusBase").toString(), "not_payer");
    Value ops = own.get("payerInfo")["operands"];
    EXPECT_TRUE(ops["active_payer"].toBool());
    EXPECT_FALSE(ops["not_payer"].toBool());
    own.set("payerStatusBase", "x");  // read-only
    EXPECT_EQ(own.get("payerStatusBase").toString(), "not_payer");
    // Nothing fills the location map in this product.
    own.set("lastLevel", 7);
    EXPECT_EQ(own.get("lastLevel"), Value(0));
    // With one location covering levels 1 to 5, a written 7 is held at 5. Before the list is
    // filled the same write reads as 0.
    LocationList::getInstance().initList(
        Value::array({Value::object({{"id", 1}, {"idWorlds", 1}, {"level_from", 1}, {"level_to", 5}})}));
    own.set("lastLevel", 7);
    EXPECT_EQ(own.get("lastLevel"), Value(5));
}
