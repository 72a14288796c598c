/*
 * Checks how DataResolver spreads a server answer over the typed slots of the container that
 * belongs to its request type. attemptToParseData() refuses a missing answer, an unknown type or
 * an answer with an error; otherwise it fills the slots through parsers and returns true, even
 * when single members are left out. The tests then read the container through its getters, or
 * search the debug log for the reason of a refusal. Containers live in static tables shared by all
 * resolvers, so each test starts and ends with a reset.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/debug/Debug.h"
#include "engine/utils/JsonUtil.h"
#include "model/game/slots/RequestType.h"
#include "model/game/slots/model/DataContainerType.h"
#include "model/game/slots/model/DataParserType.h"
#include "model/game/slots/model/DataResolver.h"
#include "model/game/slots/model/data/BingoData.h"
#include "model/game/slots/model/data/CardsData.h"
#include "model/game/slots/model/data/LogOutData.h"
#include "model/game/slots/model/data/RoomStateData.h"
#include "model/game/slots/model/data/UpdatedCellData.h"
#include "model/game/slots/model/data/UsedBoosterData.h"
#include "model/game/slots/model/data/UserAwardData.h"
#include "model/game/slots/model/data/UserData.h"
#include "model/game/slots/model/data/dicts/base/DataConfig.h"
#include "rt/core/StaticState.h"
#include "support/CoreState.h"

using rt::Value;

namespace {

class DataResolverTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::StaticState::resetAll();
        resetCoreState();
        // Turns off the echo alone; the log is still kept, and logged() and count() depend on it.
        Debug::setEcho(false);
    }
    void TearDown() override { rt::StaticState::resetAll(); }

    template <class C>
    static C& container(int type) {
        // The cast is unchecked, so C must be the class that belongs to this type. The reference
        // leads to the shared container itself: a test may take it once and see what later answers
        // put there.
        return static_cast<C&>(DataContainerType::getType(type)->container());
    }
    static bool logged(const std::string& text) { return count(text) > 0; }
    static size_t count(const std::string& text) {
        const std::string log = Debug::getAllLog("\n");
        size_t n = 0;
        // Steps on by one character after a hit, so overlapping hits would count as well. For the
        // long messages searched here this equals the number of log entries.
        for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++n;
        return n;
    }
    static Value json(const char* text) { return JsonUtil::parse(text); }

    DataResolver resolver;
};

TEST_F(DataResolverTest, EveryRequestTypeHoldsItsContainerWithEachSlotAtItsDefault) {
    struct Case {
        int type;
        const char* key;
        size_t fields;
    };
    // The type numbers serve both tables: request type n points to container type n. The last
    // column is the number of declared fields, which must equal the number of slots.
    const Case cases[] = {{0, "noobRound", 4},   {1, "userData", 2},   {2, "gameState", 1}, {3, "roomState", 27},
                          {4, "userAward", 7},   {5, "cards", 2},      {6, "logOut", 1},    {7, "bingo", 3},
                          {8, "usedBooster", 7}, {9, "updatedCell", 3}};
    ASSERT_EQ(DataContainerType::size(), 10u);
    EXPECT_EQ(DataParserType::size(), 5u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const DataContainerType* type = DataContainerType::getType(c.type);
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(type->key(), c.key);
        // Compares pointers, not contents: the request type must refer to the very entry of the
        // container table, or parsed data would land in a container that nobody reads.
        EXPECT_EQ(RequestType::getType(c.type)->containerType(), type);
        ASSERT_EQ(type->config().size(), c.fields);
        ASSERT_EQ(type->container().slotCount(), c.fields);
        for (int f = 0; f < static_cast<int>(c.fields); ++f) {
            // A field's id is its position, which is why slot(f) can be checked against the
            // default of getType(f). A field inserted in the middle shifts the ids of those after
            // it.
            EXPECT_EQ(type->config().getType(f)->id(), f);
            EXPECT_TRUE(type->container().slot(f).strictEquals(type->config().getType(f)->defaultValue));
        }
    }
    EXPECT_EQ(DataContainerType::getType(10), nullptr);
    EXPECT_EQ(DataContainerType::getType(-1), nullptr);
}

TEST_F(DataResolverTest, AFewMembersFillTheirSlotsAndLeaveEveryOtherAtItsDefault) {
    EXPECT_TRUE(resolver.attemptToParseData(RequestType::ROOM_STATE,
                                            json(R"({"room": {"roomId": 12, "droppedBalls": "5,17,60"}})")));
    auto& room = container<RoomStateData>(DataContainerType::ROOM_STATE);
    EXPECT_EQ(room.roomId(), 12);
    // The text is split at its commas and the parts stay texts: "5", not 5.
    EXPECT_TRUE(room.droppedBalls().deepEquals(Value::array({"5", "17", "60"})));
    EXPECT_EQ(room.roundId(), -1);
    EXPECT_FALSE(room.isRoundStarted());
    // The default of this text field is the four letters null, not a null value; userList below it
    // defaults to a real null.
    EXPECT_EQ(room.rank(), "null");
    EXPECT_TRUE(room.userList().isNull());
    EXPECT_EQ(room.correctClickId(), -1);
}

TEST_F(DataResolverTest, AMemberOfTheWrongTypeIsLoggedAndLeftOut) {
    struct Case {
        const char* name;
        int type;
        const char* answer;
        const char* field;
        const char* declared;
    };
    // Each answer is well formed and holds one member of the wrong kind. Nothing is converted:
    // "12" is not taken as 12, 12.5 is not rounded, 1 is not true, and 4294967296, which is 2 to
    // the power of 32, does not fit the int.
    const Case cases[] = {
        {"a text for an integer", RequestType::CARDS, R"({"roomId": "12"})", "roomId", "int"},
        {"a fraction for an integer", RequestType::CARDS, R"({"roomId": 12.5})", "roomId", "int"},
        {"beyond 32 bits", RequestType::CARDS, R"({"roomId": 4294967296})", "roomId", "int"},
        {"a number for a flag", RequestType::ROOM_STATE, R"({"room": {"isRoundStarted": 1}})", "isRoundStarted",
         "Boolean"},
        {"a number for a text", RequestType::ROOM_STATE, R"({"rank": 3})", "rank", "String"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string line = std::string("DataResolver::attemptToParseData - data with name \"") + c.field +
                                 "\" do not correspond to the declared type " + c.declared;
        // The first three cases log the same line and the log is not cleared between them, so the
        // test compares the increase instead of asking whether the line is there.
        const size_t before = count(line);
        // A wrong member does not fail the answer: the result is still true and the log is the one
        // sign of it.
        EXPECT_TRUE(resolver.attemptToParseData(c.type, json(c.answer)));
        EXPECT_EQ(count(line), before + 1);
    }
    EXPECT_EQ(container<CardsData>(DataContainerType::CARDS).roomId(), -1);
    EXPECT_EQ(container<RoomStateData>(DataContainerType::ROOM_STATE).rank(), "null");
}

TEST_F(DataResolverTest, ListTexts) {
    struct Case {
        const char* text;
        Value list;
    };
    // No text means no entries, not one empty entry. Between two commas, however, the empty part
    // is kept, so the positions of the places after it do not move.
    const Case cases[] = {{"", Value::array()}, {"7", Value::array({"7"})}, {"1,,2", Value::array({"1", "", "2"})}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_TRUE(resolver.attemptToParseData(RequestType::USER_AWARD, Value::object({{"places", c.text}})));
        const Value places = container<UserAwardData>(DataContainerType::USER_AWARD).places();
        ASSERT_TRUE(places.isArray());
        EXPECT_TRUE(places.deepEquals(c.list)) << places.dump();
    }
}

TEST_F(DataResolverTest, AnErrorAnswerCallsBackAndKeepsTheContainerAsItWas) {
    // Fills the container first, so that the refused answer below has something it could
    // overwrite.
    ASSERT_TRUE(resolver.attemptToParseData(RequestType::CARDS, json(R"({"roomId": 4, "cards": {"1": []}})")));
    std::vector<std::string> errors;
    auto onError = [&](const std::string& code, const std::string& request) { errors.push_back(code + "/" + request); };
    // The answer carries an error and a valid roomId. The error is tested before any field is
    // stored, so 9 never arrives. The callback gets the code and the request's name, not its
    // number.
    EXPECT_FALSE(
        resolver.attemptToParseData(RequestType::CARDS, json(R"({"error": {"code": "0002"}, "roomId": 9})"), onError));
    EXPECT_EQ(errors, std::vector<std::string>{"0002/getCards"});
    EXPECT_TRUE(logged("DataResolver:attemptToParseError - request \"getCards\" has failed with error #0002"));
    auto& cards = container<CardsData>(DataContainerType::CARDS);
    EXPECT_EQ(cards.roomId(), 4);
    EXPECT_TRUE(cards.cards().isObject());
    // Without a callback the answer is still refused.
    EXPECT_FALSE(resolver.attemptToParseData(RequestType::CARDS, json(R"({"error": {"code": "0001"}})")));
    EXPECT_EQ(cards.roomId(), 4);
}

// The log-out container has a code field of its own, yet an error's code goes to the callback
// alone and the field keeps its default text.
TEST_F(DataResolverTest, ALogOutAnswerWithAnErrorNeverReachesItsContainer) {
    std::string code;
    EXPECT_FALSE(resolver.attemptToParseData(RequestType::LOG_OUT, json(R"({"error": {"code": "0111"}})"),
                                             [&](const std::string& c, const std::string&) { code = c; }));
    EXPECT_EQ(code, "0111");
    EXPECT_EQ(container<LogOutData>(DataContainerType::LOG_OUT).code(), "null");
}

TEST_F(DataResolverTest, AJsonTextAnswerIsDecodedOnceForTheErrorTestAndTheFields) {
    // Here the answer is a text that holds JSON, not an object. It must be decoded before the
    // error test, or the error in the second answer would go unnoticed and its code would not be
    // reported.
    EXPECT_TRUE(resolver.attemptToParseData(RequestType::ROOM_STATE,
                                            Value(R"({"room": {"roomId": 31, "isRoundStarted": true}})")));
    auto& room = container<RoomStateData>(DataContainerType::ROOM_STATE);
    EXPECT_EQ(room.roomId(), 31);
    EXPECT_TRUE(room.isRoundStarted());

    std::string code;
    EXPECT_FALSE(resolver.attemptToParseData(RequestType::ROOM_STATE, Value(R"({"error": {"code": "1101"}})"),
                                             [&](const std::string& c, const std::string&) { code = c; }));
    EXPECT_EQ(code, "1101");
    EXPECT_EQ(room.roomId(), 31);
}

TEST_F(DataResolverTest, MissingAnswersAndUnknownTypesGiveFalse) {
    // Undefined and null both count as no answer. An empty object would be one, so the third
    // refusal comes from the type 42, which neither table knows.
    EXPECT_FALSE(resolver.attemptToParseData(RequestType::CARDS, Value()));
    EXPECT_FALSE(resolver.attemptToParseData(RequestType::CARDS, Value::null()));
    EXPECT_FALSE(resolver.attemptToParseData(42, Value::object()));
    // A text that is no object is no error: every slot keeps its default.
    EXPECT_TRUE(resolver.attemptToParseData(RequestType::CARDS, Value("{broken")));
    EXPECT_EQ(container<CardsData>(DataContainerType::CARDS).roomId(), -1);
}

TEST_F(DataResolverTest, OnlyAParserMaySetASlotAndOnlyWithItsKeptTypeOrDefault) {
    auto& cards = container<CardsData>(DataContainerType::CARDS);
    // Field 0 of the cards is roomId, an int with the default -1. Looked up by position, so this
    // line depends on the order of the fields.
    const DataType& roomId = *DataContainerType::getType(DataContainerType::CARDS)->config().getType(0);
    // The value 5 would fit the field, so the missing parser is the sole ground for the refusal.
    // The next attempt reverses this: a real parser, but a text for an int.
    cards.attemptToSetData(nullptr, roomId, DataValue{Value(5), nullptr});
    EXPECT_EQ(cards.roomId(), -1);
    EXPECT_TRUE(
        logged("DataContainer::attemptToSetData - an attempt to assign has been prevented because only the "
               "parser is allowed to do this"));
    const IDataParser* simple = DataParserType::getType(DataParserType::SIMPLE)->parser();
    cards.attemptToSetData(simple, roomId, DataValue{Value("5"), nullptr});
    EXPECT_EQ(cards.roomId(), -1);
    EXPECT_TRUE(
        logged("DataContainer::attemptToParseData - data with name \"roomId\" do not correspond to the "
               "declared type int"));
    cards.attemptToSetData(simple, roomId, DataValue{Value(5), nullptr});
    EXPECT_EQ(cards.roomId(), 5);
    cards.attemptToSetData(simple, roomId, DataValue{Value(-1), nullptr});  // its default
    EXPECT_EQ(cards.roomId(), -1);
}

TEST_F(DataResolverTest, TheObjectParserKeepsACopyOfWhatItWasGiven) {
    Value answer = json(R"({"room": {"winners": {"1": {"user": "u1|gst", "place": 1}}}})");
    ASSERT_TRUE(resolver.attemptToParseData(RequestType::ROOM_STATE, answer));
    // Changes the caller's own object after the parse. If the container shared it, the winner's
    // name would change there too.
    answer["room"]["winners"]["1"].set("user", "someone else");
    const Value winners = container<RoomStateData>(DataContainerType::ROOM_STATE).winners();
    EXPECT_EQ(winners["1"]["user"].toString(), "u1|gst");
}

TEST_F(DataResolverTest, TheWinLinesParserTakesTheFirstMemberThatHasWinLines) {
    // correctClickId is a plain number without win lines and is passed over; card7 comes before
    // card9, so its list [1, 2] is taken and [5] is ignored. The member's name plays no part.
    ASSERT_TRUE(resolver.attemptToParseData(
        RequestType::BINGO,
        json(R"({"correctClickId": 3, "card7": {"winLines": [1, 2]}, "card9": {"winLines": [5]}})")));
    auto& bingo = container<BingoData>(DataContainerType::BINGO);
    EXPECT_TRUE(bingo.winLines().deepEquals(Value::array({1, 2})));
    EXPECT_EQ(bingo.correctClickId(), 3);
    // An answer without win lines sets the slot back to null. The lines of the previous answer
    // must not remain, or an old bingo would be shown as a new one.
    ASSERT_TRUE(resolver.attemptToParseData(RequestType::BINGO, json(R"({"cards": {}})")));
    EXPECT_TRUE(bingo.winLines().isNull());
}

TEST_F(DataResolverTest, TheUserRecordIsBuiltFromTheAnswersMembers) {
    // Unlike the plain int fields above, the record converts: "7" becomes 7 and "12" becomes 12.
    // Lists come as comma texts, flags as "1" or 1, and a number that is absent reads 0.
    ASSERT_TRUE(resolver.attemptToParseData(RequestType::USER_DATA, json(R"({"userData": {
        "hallId": "7", "charging": 3, "usedPowerUps": "1,5", "cardsIds": "",
        "spotterBingoActive": "1", "spotterDaubActive": 1, "collections": {"a": 1},
        "rank": "4", "credits": 1500, "level": "12", "noobRoundsCount": 2}, "roomData": {"roomId": 2}})")));
    auto user = container<UserData>(DataContainerType::USER_DATA).userData();
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->hallId(), 7);
    EXPECT_EQ(user->charging(), 3);
    EXPECT_EQ(user->usedPowerUps(), (std::vector<std::string>{"1", "5"}));
    EXPECT_TRUE(user->cardsIds().empty());
    EXPECT_TRUE(user->spotterBingoActive());
    EXPECT_TRUE(user->spotterDaubActive());
    EXPECT_EQ(user->collections()["a"].toInt(), 1);
    // rank() hands out a Value, so its kind is checked as well: the text "4" has become an
    // integer.
    EXPECT_TRUE(user->rank().isInt());
    EXPECT_EQ(user->rank().toInt(), 4);
    EXPECT_EQ(user->credits(), 1500);
    EXPECT_EQ(user->level(), 12);
    EXPECT_EQ(user->coins(), 0);  // absent
    EXPECT_EQ(user->noobRoundsCount(), 2);
    EXPECT_EQ(container<UserData>(DataContainerType::USER_DATA).roomData()["roomId"].toInt(), 2);

    // Just the number one or its text switches a flag on; the word "true" does not. The record is
    // fetched again in every pass, because each answer brings a new one.
    for (const char* flag : {"0", "true", ""}) {
        SCOPED_TRACE(flag);
        ASSERT_TRUE(resolver.attemptToParseData(
            RequestType::USER_DATA, Value::object({{"userData", Value::object({{"spotterBingoActive", flag}})}})));
        EXPECT_FALSE(container<UserData>(DataContainerType::USER_DATA).userData()->spotterBingoActive());
    }
}

TEST_F(DataResolverTest, PowerUpsOfAnUpdatedCellReadAsAListOrNull) {
    // Both containers read a member of the same name, but differently: the updated cell accepts a
    // list and turns an object into null, while the used booster passes the object on as it came.
    ASSERT_TRUE(resolver.attemptToParseData(RequestType::UPDATED_CELL, json(R"({"availablePowerUps": {"1": 2}})")));
    EXPECT_TRUE(container<UpdatedCellData>(DataContainerType::UPDATED_CELL).availablePowerUps().isNull());
    ASSERT_TRUE(resolver.attemptToParseData(RequestType::UPDATED_CELL, json(R"({"availablePowerUps": [1, 2]})")));
    EXPECT_EQ(container<UpdatedCellData>(DataContainerType::UPDATED_CELL).availablePowerUps().size(), 2u);
    ASSERT_TRUE(resolver.attemptToParseData(RequestType::USED_BOOSTER, json(R"({"availablePowerUps": {"1": 2}})")));
    EXPECT_TRUE(container<UsedBoosterData>(DataContainerType::USED_BOOSTER).availablePowerUps().isObject());
}

TEST_F(DataResolverTest, CleanDropsTheSlotsAndEmptyBuildsEverythingAgain) {
    ASSERT_TRUE(resolver.attemptToParseData(RequestType::CARDS, json(R"({"roomId": 4})")));
    // Request types refer to entries of the container table, so both tables are emptied together.
    // The next getType() builds them again, with roomId back at -1 instead of 4.
    DataContainerType::empty();
    RequestType::empty();
    EXPECT_EQ(static_cast<CardsData&>(DataContainerType::getType(DataContainerType::CARDS)->container()).roomId(), -1);
    auto& cards = container<CardsData>(DataContainerType::CARDS);
    cards.clean();
    EXPECT_EQ(cards.slotCount(), 0u);
    // After clean() not even the default is left, so the getter gives 0 and not -1. Code that
    // tests for -1 would take this for a room.
    EXPECT_EQ(cards.roomId(), 0);  // no slot: null reads 0
}

}  // namespace
