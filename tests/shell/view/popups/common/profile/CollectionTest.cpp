/*
 * Checks how a hall's sticker album decides which episodes are open, from which level, which one
 * it shows first and how stickers are counted. SetUp fills two global tables, the halls and the
 * episode records, and the own player's level and held stickers then decide the results. A code
 * such as "rio_episode2" ties an episode to its hall, so halls with similar codes must be kept
 * apart. All of this is static state, reset before and after each test; a test sets the player's
 * level and stickers before it builds an album.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Framework.h"
#include "engine/debug/Debug.h"
#include "engine/user/User.h"
#include "engine/utils/JsonUtil.h"
#include "model/common/CommonVariables.h"
#include "model/game/slots/Game.h"
#include "rt/core/Runtime.h"
#include "rt/core/StaticState.h"
#include "support/CoreState.h"
#include "support/VirtualRuntime.h"
#include "view/popups/common/profile/Collection.h"
#include "view/popups/common/profile/Episode.h"
#include "view/popups/common/profile/Profile.h"

using rt::Value;

namespace {

// Halls: "rio" (level 5), "rio2" (a code that begins with "rio"), "open"
// (open for all, level 10) and the disabled "shut".
const char* kHalls = R"({
    "a": {"id": "2", "code": "rio", "type": "default", "enabled": "1", "allowed_level": "5"},
    "b": {"id": "3", "code": "rio2", "type": "default", "enabled": "1", "allowed_level": "2"},
    "c": {"id": "4", "code": "open", "type": "default", "enabled": "1", "allowed_level": "10",
          "settings": {"TAG_OPEN_FOR_ALL": "true"}},
    "d": {"id": "5", "code": "shut", "type": "default", "enabled": "0", "allowed_level": "1"},
    "e": {"id": "6", "code": "far", "type": "default", "enabled": "1", "allowed_level": "5"}})";

// n sticker keys, places 1..n.
Value items(int n, bool held = false) {
    // A held sticker has a count and one from the record a price; both carry their place in the
    // collection, starting at 1.
    Value out = Value::object();
    for (int i = 1; i <= n; ++i)
        out.set("item" + std::to_string(i), held ? Value::object({{"count", 1}, {"idInCollection", i}})
                                                 : Value::object({{"idInCollection", i}, {"price", "5"}}));
    return out;
}

// The offset is a Value because the records hold it as a number, as text or as a word that is no
// number, and the level rule has to cope with each of them.
Value record(const char* code, int enabled, Value offset, int stickers = 24) {
    return Value::object(
        {{"code", code}, {"enabled", enabled}, {"openLevelOffset", offset}, {"items", items(stickers)}});
}

// What a player holds of an episode. `count` stays 0 throughout, yet 24 stickers make an episode
// complete, so completion does not come from that field.
Value entry(int stickers, bool enabled = true) {
    return Value::object({{"enabled", enabled}, {"count", 0}, {"items", items(stickers, true)}});
}

class CollectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::StaticState::resetAll();
        resetCoreState();
        Debug::setEcho(false);
        CommonVariables::Halls = JsonUtil::parse(kHalls);
        Value c = Value::object();
        // rio asks for level 5 and the offsets are added to it: "0" gives 5, 3 gives 8, and "soon"
        // gives no usable level.
        c.set("rio_episode1", record("rio_episode1", 1, "0"));
        c.set("rio_episode2", record("rio_episode2", 1, 3));
        c.set("rio_episode3", record("rio_episode3", 1, "soon"));
        c.set("rio2_episode1", record("rio2_episode1", 1, 0, 10));
        c.set("rio2_episode2", record("rio2_episode2", 0, 1, 10));
        c.set("open_episode1", record("open_episode1", 1, 7));
        c.set("open_episode2", record("open_episode2", 1, "2"));
        c.set("shut_episode1", record("shut_episode1", 1, 0));
        c.set("far_episode1", record("far_episode1", 1, 0));
        // These three probe the range of an offset. 1e300 and the text after it are far beyond an
        // int, while the last one is the lowest int and still fits after the hall's 5 is added.
        c.set("far_episode2", record("far_episode2", 1, 1e300));
        c.set("far_episode3", record("far_episode3", 1, "9223372036854775807"));
        c.set("far_episode4", record("far_episode4", 1, -2147483648.0));
        CommonVariables::Collections = c;
        own().setLevel(8);
        // Fills the hall registry from the table set above, so the table has to be in place first.
        Game::initHalls();
    }
    void TearDown() override { rt::StaticState::resetAll(); }

    static User& own() { return Framework::user(); }
    static void ownCollections(std::initializer_list<rt::Member> entries) {
        own().setCollections(Value::object(entries));
    }

    // A virtual clock keeps the tests independent of real time.
    rt::Runtime run{testsupport::virtualClock()};
};

TEST_F(CollectionTest, MinimumLevels) {
    struct Case {
        const char* hall;
        int index;
        // The table below gives one of these levels as a long long expression. Brace
        // initialisation accepts it only because it is a constant whose value, -2147483643, fits
        // an int.
        int level;
    };
    // The sums behind the rows, with the player at level 8: "rio" 2 is 5 + 3 = 8, "open" 2 is 10 +
    // 2 = 12 and "rio2" 2 is 2 + 1 = 3.
    const Case cases[] = {
        {"rio", 1, 5},                  // the hall's level plus an offset given as text
        {"rio", 2, 8},                  // plus a numeric offset
        {"rio", 3, 0},                  // an offset that is no number
        {"open", 1, 1},                 // open for all: the first episode from level 1
        {"open", 2, 12},                // the later ones still add their offsets
        {"rio2", 2, 3},                 // a disabled record still has its level
        {"rio", 4, Episode::NO_LEVEL},  // no record
        {"far", 2, 0},                  // offsets out of any level's range are refused
        {"far", 3, 0},
        {"far", 4, 5 - 2147483648LL},       // an offset that fits is taken
        {"nowhere", 1, Episode::NO_LEVEL},  // no record, and no hall 1 to fall back on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.hall) + std::to_string(c.index));
        EXPECT_EQ(Collection::minLevelEpisode(c.hall, c.index), c.level);
    }
    // At level 1 the first episode falls back to the plain sum of the hall's level and the offset,
    // 10 + 7 = 17.
    own().setLevel(1);  // open for all counts only above level 1
    EXPECT_EQ(Collection::minLevelEpisode("open", 1), 17);
}

// An episode is allowed when its hall and its record are enabled and the player has reached its
// level; the second one also needs the first to be complete. The cases miss one condition at a
// time, by a single step where it is a number: level 7 instead of 8, or 23 stickers instead of 24.
TEST_F(CollectionTest, WhetherTheOwnPlayerMayOpenAnEpisode) {
    struct Case {
        const char* name;
        int level;
        int firstEpisodeStickers;  // -1: no entry
        const char* hall;
        int index;
        bool allowed;
    };
    const Case cases[] = {
        {"first episode at its level", 5, -1, "rio", 1, true},
        {"below its level", 4, -1, "rio", 1, false},
        {"second, first complete", 8, 24, "rio", 2, true},
        {"second, first at 23", 8, 23, "rio", 2, false},
        {"second, no first entry", 8, -1, "rio", 2, false},
        {"second, below its level", 7, 24, "rio", 2, false},
        {"disabled hall", 8, -1, "shut", 1, false},
        {"disabled record", 8, 24, "rio2", 2, false},
        {"missing record", 50, 24, "rio", 4, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        own().setLevel(c.level);
        // A negative number leaves the first episode's entry out altogether, which differs from an
        // entry with too few stickers.
        if (c.firstEpisodeStickers < 0)
            ownCollections({});
        else
            ownCollections({{std::string(c.hall) + "_episode1", entry(c.firstEpisodeStickers)}});
        EXPECT_EQ(Collection::isEpisodeAllow(c.hall, c.index), c.allowed);
    }
}

TEST_F(CollectionTest, EpisodeStatesAndCompletion) {
    own().setLevel(2);
    ownCollections({{"rio_episode1", entry(23)}});
    Collection below("rio");
    // This differs from isEpisodeAllow, which refuses a first episode below its level: the album
    // opens it at level 2 although rio asks for 5.
    EXPECT_TRUE(below.episodes()[0]->isOpened()) << "the first episode opens below its level";
    EXPECT_FALSE(below.episodes()[0]->isComplete()) << "23 stickers";
    EXPECT_TRUE(below.episodes()[1]->isLocked());
    // Locked and soon are two things: this episode has an enabled record and is merely out of
    // reach, while soon stands for a record that is missing or disabled.
    EXPECT_FALSE(below.episodes()[1]->isSoon());
    EXPECT_EQ(below.episodes()[1]->minLevel(), 8);

    ownCollections({{"rio_episode1", entry(24)}});
    EXPECT_TRUE(Collection("rio").episodes()[0]->isComplete()) << "24 stickers";

    // The code alone gives the hall and the index, so an episode without a record can still be
    // asked for both.
    auto missing = Episode::getByCode("rio_episode4");
    EXPECT_EQ(missing->hallCode(), "rio");
    EXPECT_EQ(missing->index(), 4);
    EXPECT_TRUE(missing->isSoon() && missing->isLocked() && !missing->isOpened());
    EXPECT_EQ(missing->minLevel(), -1);
    EXPECT_TRUE(Episode::getByCode("rio2_episode2")->isSoon()) << "a disabled record";
}

TEST_F(CollectionTest, TheCurrentEpisode) {
    struct Case {
        const char* name;
        int level;
        std::vector<std::pair<const char*, int>> entries;
        const char* item;
        bool isUpdated;
        int current;
    };
    // Without a sticker the album shows the highest opened episode. With one it stays at the last
    // episode held, or at 1 when none is, and moves on by one only if isUpdated is false and the
    // next episode is allowed. With a complete first episode, "item3" gives 2 at level 8, but 1 at
    // level 7, because episode 2 asks for 8.
    const Case cases[] = {
        {"no sticker: the highest opened episode", 8, {{"rio_episode1", 24}}, "", true, 2},
        {"no sticker, only the first opened", 5, {}, "", true, 1},
        {"a sticker, no entry yet", 8, {}, "item3", true, 1},
        {"a sticker, the second allowed, not updated", 8, {{"rio_episode1", 24}}, "item3", false, 2},
        {"a sticker, the second allowed, updated", 8, {{"rio_episode1", 24}}, "item3", true, 1},
        {"a sticker, the second not allowed", 7, {{"rio_episode1", 24}}, "item3", false, 1},
        {"a sticker, all three held",
         1,
         {{"rio_episode1", 1}, {"rio_episode2", 1}, {"rio_episode3", 1}},
         "item3",
         true,
         3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        own().setLevel(c.level);
        Value held = Value::object();
        for (const auto& [code, n] : c.entries) held.set(code, entry(n));
        own().setCollections(held);
        Collection album("rio", c.item, c.isUpdated);
        EXPECT_EQ(album.currentEpisodeIndex(), c.current);
        ASSERT_NE(album.currentEpisode(), nullptr);
        EXPECT_EQ(album.currentEpisode()->index(), c.current);
    }
    own().setLevel(8);
    ownCollections({{"rio_episode1", entry(24)}});
    Collection album("rio");
    EXPECT_EQ(album.lastOpenedEpisode(), album.episodes()[1].get());
    // A locked index is ignored without an error, so the album stays at 2; an opened one is taken.
    album.setCurrentEpisodeIndex(3);  // locked
    EXPECT_EQ(album.currentEpisodeIndex(), 2);
    album.setCurrentEpisodeIndex(1);
    EXPECT_EQ(album.currentEpisodeIndex(), 1);
}

TEST_F(CollectionTest, AnotherPlayersAlbumOpensByTheOwnPlayerAndCompletesByTheirs) {
    own().setLevel(8);
    ownCollections({{"rio_episode1", entry(24)}});
    auto other = std::make_shared<User>();
    // The numbers are chosen to tell the two players apart: episode 2 is open through the own
    // player's 24 stickers in episode 1, and complete through the other player's 24. The other
    // player's count is 3 + 24 = 27.
    other->setCollections(Value::object({{"rio_episode1", entry(3)}, {"rio_episode2", entry(24)}}));
    // Has to be set before the album is built, since the album is given only the hall's code and
    // finds the viewed player here.
    Profile::currentUser = other;
    Collection album("rio");
    EXPECT_EQ(album.viewed(), other);
    EXPECT_TRUE(album.episodes()[1]->isOpened());
    EXPECT_TRUE(album.episodes()[1]->isComplete());
    EXPECT_FALSE(album.episodes()[0]->isComplete());
    EXPECT_EQ(Collection::getOpenCollectionItemsCount("rio", other), 27);

    own().setCollections(Value::object());  // the own player's first episode is gone: the second locks
    EXPECT_TRUE(Collection("rio").episodes()[1]->isLocked());
    Profile::currentUser = nullptr;
}

TEST_F(CollectionTest, StickerCountsTakeOnlyTheHallsOwnCodes) {
    own().setLevel(5);
    // With true, only episodes within the player's level count. Episode 2 asks for 8 and drops out
    // at level 5, which leaves 2 x 24 = 48; with false all three count, 72.
    EXPECT_EQ(Collection::getCollectionsItemsCount("rio", true), 48)
        << "episodes 1 (level 5) and 3 (level 0); not rio2's";
    EXPECT_EQ(Collection::getCollectionsItemsCount("rio", false), 72);
    EXPECT_EQ(Collection::getCollectionsItemsCount("rio2", false), 10) << "the disabled record counts nothing";
    // Only the 5 count for rio: its second entry is disabled, "rio_extra" is no episode code, and
    // the 7 belong to rio2 even though that code begins with "rio".
    own().setCollections(Value::object({{"rio_episode1", entry(5)},
                                        {"rio2_episode1", entry(7)},
                                        {"rio_episode2", entry(4, false)},
                                        {"rio_extra", entry(9)}}));
    EXPECT_EQ(Collection::getOpenCollectionItemsCount("rio"), 5);
    EXPECT_EQ(Collection::getOpenCollectionItemsCount("rio2"), 7);
}

TEST_F(CollectionTest, WithAnEmptyRegistryNoEpisodeIsAllowed) {
    // This also undoes what SetUp filled in. Only the records are put back, and level 50 with a
    // complete first episode rules out other reasons for a refusal.
    rt::StaticState::resetAll();  // the registry unfilled again
    CommonVariables::Collections =
        Value::object({{"rio_episode1", record("rio_episode1", 1, 0)}, {"rio_episode2", record("rio_episode2", 1, 0)}});
    own().setLevel(50);
    own().setCollections(Value::object({{"rio_episode1", entry(24)}}));
    EXPECT_FALSE(Collection::isEpisodeAllow("rio", 1));
    EXPECT_EQ(Collection::minLevelEpisode("rio", 1), Episode::NO_LEVEL);
    // The album still opens its first episode without a known hall, while the second stays locked.
    Collection album("rio");
    EXPECT_TRUE(album.episodes()[0]->isOpened());
    EXPECT_TRUE(album.episodes()[1]->isLocked());
    EXPECT_EQ(Collection::getCollectionsItemsCount("rio"), 0);
}

}  // namespace
