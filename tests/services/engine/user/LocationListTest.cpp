/*
 * Checks the shared location list in three states: with nothing loaded, filled with overlapping
 * level ranges, and filled a second time. The list is a singleton, so the tests rely on the
 * fixture's reset of static state to begin with an empty one.
 */
#include <gtest/gtest.h>

#include <climits>

#include "UserFixture.h"
#include "engine/user/LocationList.h"

using rt::Value;

namespace {
class LocationListTest : public UserFixture {
protected:
    LocationList& list() { return LocationList::getInstance(); }
    // Both level bounds are inclusive: 11 to 20 makes ten levels.
    static Value loc(int id, int world, int from, int to, bool lock = false) {
        return Value::object({{"id", id},
                              {"code", "l" + std::to_string(id)},
                              {"idWorlds", world},
                              {"level_from", from},
                              {"level_to", to},
                              {"lock", lock}});
    }
};
}  // namespace

TEST_F(LocationListTest, AnEmptyListAnswersNone) {
    EXPECT_EQ(list().getLocation(5), 0);
    EXPECT_EQ(list().getWorld(5), 0);
    EXPECT_EQ(list().maxLevel(), 0);
    // The answer for "none" differs by method: INT_MAX here, -1, 0 or a null pointer elsewhere, so
    // callers must test for the right one.
    EXPECT_EQ(list().firstWorldLevel(1), INT_MAX);
    EXPECT_EQ(list().getWorldByLoc(1), -1);
    EXPECT_EQ(list().roadLockInLevel(3), -1);
    EXPECT_TRUE(list().validatePlayLevel(INT_MAX));
    EXPECT_EQ(list().getLastLocationInWorld(1), nullptr);
}

TEST_F(LocationListTest, LookUpsOverAFilledList) {
    list().initList(Value::array({loc(1, 1, 1, 10), loc(2, 1, 11, 20, true), loc(3, 2, 15, 30)}));
    EXPECT_EQ(list().getLocation(15), 2);  // the first of two that hold it
    EXPECT_EQ(list().getLevelRoadPoint(15), 15);
    // The lock sits at the last level of the locked location, 20, so level 21 is refused.
    EXPECT_EQ(list().lockAtLevel(), 20);
    EXPECT_EQ(list().lockAtLocation(), 2);
    EXPECT_FALSE(list().validatePlayLevel(21));
    EXPECT_EQ(list().getLevelInLocation(2), 10);
    EXPECT_EQ(list().maxLevel(), 30);
    EXPECT_EQ(list().maxWorld(), 2);
    EXPECT_EQ(list().lastWorldLevel(1), 20);
    EXPECT_EQ(list().getLastLocationInWorld(1)->id(), 2);
    EXPECT_EQ(list().getLocationInWorld(1).size(), 2u);
    EXPECT_TRUE(list().isFirstLevel(11));
    EXPECT_TRUE(list().isLastLevel(30));
    EXPECT_TRUE(list().isLevelsInDifferentWorlds(5, 25));
    EXPECT_EQ(list().getStarCollectInLocation(list().locations()[0]), 0);
}

TEST_F(LocationListTest, ASecondFillingKeepsTheEarlierBounds) {
    list().initList(Value::array({loc(1, 1, 1, 10), loc(2, 1, 11, 20, true)}));
    // An object of locations is taken like an array. The locations are replaced, leaving one that
    // ends at level 5, yet the highest level and the lock stay at 20.
    list().initList(Value::object({{"a", loc(1, 1, 1, 5)}}));
    EXPECT_EQ(list().locations().size(), 1u);
    EXPECT_EQ(list().maxLevel(), 20);
    EXPECT_EQ(list().lockAtLevel(), 20);
}
