/*
 * Checks the table of ten request types, with ids 0 to 9, each holding a name, a queued flag and a
 * container type, plus two further names that lead to existing rows. The table is static and fills
 * itself when it is asked for, so no test sets it up; the fixture just resets the static state
 * first.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/game/slots/RequestType.h"
#include "model/game/slots/model/DataContainerType.h"
#include "rt/core/StaticState.h"

namespace {

class RequestTypeTest : public ::testing::Test {
protected:
    void SetUp() override { rt::StaticState::resetAll(); }
};

TEST_F(RequestTypeTest, TheTableByIdWithQueuedFlagsAndContainers) {
    struct Row {
        const char* name;
        bool queued;
        const char* container;
    };
    // The position in this array is the expected id, so the order counts: "applyPowerUp" at index
    // 8 must be type 8.
    const Row rows[] = {{"startNoobRound", false, "noobRound"},
                        {"getUserData", false, "userData"},
                        {"getGameState", false, "gameState"},
                        {"getRoomState", true, "roomState"},
                        {"getUserAward", false, "userAward"},
                        {"getCards", false, "cards"},
                        {"logOut", false, "logOut"},
                        {"bingo", false, "bingo"},
                        {"applyPowerUp", true, "usedBooster"},
                        {"updateCell", true, "updatedCell"}};
    ASSERT_EQ(RequestType::size(), 10u);
    for (int id = 0; id < 10; ++id) {
        SCOPED_TRACE(id);
        const RequestType* t = RequestType::getType(id);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->id(), id);
        EXPECT_EQ(t->name(), rows[id].name);
        EXPECT_EQ(t->queued(), rows[id].queued);
        ASSERT_NE(t->containerType(), nullptr);
        // Request types and container types share their numbering, so a new row in one table needs
        // its partner under the same id in the other.
        EXPECT_EQ(t->containerType()->id(), id);
        EXPECT_EQ(t->containerType()->key(), rows[id].container);
        // Lookup by id and by name must give the same object, not an equal one, so types can be
        // compared by pointer.
        EXPECT_EQ(RequestType::getTypeByName(rows[id].name), t);
    }
    EXPECT_EQ(RequestType::getType(10), nullptr);
    EXPECT_EQ(RequestType::getType(-1), nullptr);
}

TEST_F(RequestTypeTest, FurtherNamesResolveToTheirRowsAndOnlyTwelveNamesAreValid) {
    // A further name leads to a row that keeps its own name: asking for "updateUserData" gives a
    // type that calls itself "getUserData". The name asked for cannot be read back from the type.
    const RequestType* user = RequestType::getTypeByName("updateUserData");
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->id(), 1);
    EXPECT_EQ(user->name(), "getUserData");
    EXPECT_FALSE(user->queued());
    const RequestType* award = RequestType::getTypeByName("finishNoobRound");
    ASSERT_NE(award, nullptr);
    EXPECT_EQ(award->id(), 4);
    EXPECT_EQ(award->name(), "getUserAward");

    int valid = 0;
    for (int id = 0; id < 10; ++id) valid += RequestType::isNameValid(RequestType::getType(id)->name());
    valid += RequestType::isNameValid("updateUserData") + RequestType::isNameValid("finishNoobRound");
    EXPECT_EQ(valid, 12);
    // Names match exactly, capitals included: "GetUserData" is unknown although "getUserData" is a
    // row.
    for (const char* name : {"getUsersData", "", "GetUserData", "brokerState"}) {
        EXPECT_FALSE(RequestType::isNameValid(name)) << name;
        EXPECT_EQ(RequestType::getTypeByName(name), nullptr) << name;
    }
}

TEST_F(RequestTypeTest, EmptyDropsTheTableAndTheNextLookupRefillsIt) {
    EXPECT_EQ(RequestType::size(), 10u);
    RequestType::empty();
    EXPECT_EQ(RequestType::size(), 10u);
    // Emptied a second time because size() has just refilled the table; now the lookup by name has
    // to do it.
    RequestType::empty();
    ASSERT_NE(RequestType::getTypeByName("updateCell"), nullptr);
    EXPECT_EQ(RequestType::getTypeByName("updateCell")->id(), 9);
    EXPECT_TRUE(RequestType::getType(8)->queued());
}

}  // namespace
