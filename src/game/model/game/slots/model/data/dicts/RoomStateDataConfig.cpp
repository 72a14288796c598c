/*
 * Describes where each room-state field lies in the answer, what type it is kept as and what it
 * reads before it is set. DataConfig runs fill on first use, and the resulting entries drive both
 * the parsers and the container's type check. Round and room facts sit under the "room" key, while
 * the remaining fields are at the top level.
 */
#include "model/game/slots/model/data/dicts/RoomStateDataConfig.h"

#include "model/game/slots/model/DataParserType.h"

// The calls must follow the ids upwards from 0 without a gap, because getType looks an entry up by
// its position while the container stores a value by its id. Swapping two calls would give slots
// each other's defaults.
void RoomStateDataConfig::fill() {
    // The path splits into "room" and "roomId", so the value is looked for one level down.
    addNewType(ROOM_ID, "roomId", "room.roomId", DataImpl::Integer, DataImpl::Integer, rt::Value(-1),
               DataParserType::SIMPLE);
    addNewType(ROUND_ID, "roundId", "room.roundId", DataImpl::Integer, DataImpl::Integer, rt::Value(-1),
               DataParserType::SIMPLE);
    addNewType(HALL_ID, "hallId", "room.hallId", DataImpl::Integer, DataImpl::Integer, rt::Value(-1),
               DataParserType::SIMPLE);
    // Kept as a real boolean: if 1 reached the container instead of true, it would be refused and
    // the slot would keep its earlier value.
    addNewType(IS_ROUND_STARTED, "isRoundStarted", "room.isRoundStarted", DataImpl::Flag, DataImpl::Flag,
               rt::Value(false), DataParserType::SIMPLE);
    addNewType(IS_ROUND_ENDED, "isRoundEnded", "room.isRoundEnded", DataImpl::Flag, DataImpl::Flag, rt::Value(false),
               DataParserType::SIMPLE);
    addNewType(BINGO_COUNT, "bingoCount", "room.bingoCount", DataImpl::Integer, DataImpl::Integer, rt::Value(0),
               DataParserType::SIMPLE);
    addNewType(BINGO_COUNT_TO_STOP_ROUND, "bingoCountToStopRound", "room.bingoCountToStopRound", DataImpl::Integer,
               DataImpl::Integer, rt::Value(0), DataParserType::SIMPLE);
    addNewType(START_ROUND_TIME, "startRoundTime", "room.startRoundTime", DataImpl::Integer, DataImpl::Integer,
               rt::Value(0), DataParserType::SIMPLE);
    // Arrives as text and is kept as an array, so the LIST parser has to convert it first; the
    // container checks the kept type and would refuse the raw string.
    addNewType(DROPPED_BALLS, "droppedBalls", "room.droppedBalls", DataImpl::Text, DataImpl::List, rt::Value::null(),
               DataParserType::LIST);
    addNewType(USERS_COUNT, "usersCount", "room.usersCount", DataImpl::Integer, DataImpl::Integer, rt::Value(0),
               DataParserType::SIMPLE);
    addNewType(CARDS_COUNT, "cardsCount", "room.cardsCount", DataImpl::Integer, DataImpl::Integer, rt::Value(0),
               DataParserType::SIMPLE);
    addNewType(USERS_AWARDS, "usersAwards", "room.usersAwards", DataImpl::Text, DataImpl::List, rt::Value::null(),
               DataParserType::LIST);
    addNewType(START_ROUND_TIMEOUT, "startRoundTimeout", "room.startRoundTimeout", DataImpl::Integer, DataImpl::Integer,
               rt::Value(0), DataParserType::SIMPLE);
    addNewType(USER_LIST, "userList", "room.userList", DataImpl::Text, DataImpl::List, rt::Value::null(),
               DataParserType::LIST);
    addNewType(USER_LIST_INACTIVE, "userListInactive", "room.userListInactive", DataImpl::Text, DataImpl::List,
               rt::Value::null(), DataParserType::LIST);
    // Goes through the OBJECT parser, unlike the other object fields in this table, which use
    // SIMPLE.
    addNewType(WINNERS, "winners", "room.winners", DataImpl::Object, DataImpl::Object, rt::Value::null(),
               DataParserType::OBJECT);
    // From here on the paths have no "room" prefix, so these values are read beside the room
    // object and not inside it.
    addNewType(CARDS, "cards", "cards", DataImpl::Object, DataImpl::Object, rt::Value::null(), DataParserType::SIMPLE);
    addNewType(RANK, "rank", "rank", DataImpl::Text, DataImpl::Text, rt::Value::null(), DataParserType::SIMPLE);
    addNewType(CORRECT_CLICK_ID, "correctClickId", "correctClickId", DataImpl::Integer, DataImpl::Integer,
               rt::Value(-1), DataParserType::SIMPLE);
    addNewType(CHARGING, "charging", "charging", DataImpl::Integer, DataImpl::Integer, rt::Value(0),
               DataParserType::SIMPLE);
    addNewType(COOLING_TIME, "coolingTime", "coolingTime", DataImpl::Integer, DataImpl::Integer, rt::Value(0),
               DataParserType::SIMPLE);
    // Defaults to -1, so an unset power-up differs from one with id 0.
    addNewType(RESERVED_POWER_UP, "reservedPowerUp", "reservedPowerUp", DataImpl::Integer, DataImpl::Integer,
               rt::Value(-1), DataParserType::SIMPLE);
    addNewType(USED_POWER_UPS, "usedPowerUps", "usedPowerUps", DataImpl::Text, DataImpl::List, rt::Value::null(),
               DataParserType::LIST);
    addNewType(ACTIVATED_POWER_UPS, "activatedPowerUps", "activatedPowerUps", DataImpl::Text, DataImpl::List,
               rt::Value::null(), DataParserType::LIST);
    addNewType(BINGOS_CARDS, "bingosCards", "bingosCards", DataImpl::Text, DataImpl::List, rt::Value::null(),
               DataParserType::LIST);
    addNewType(COLLECTIONS, "collections", "collections", DataImpl::Object, DataImpl::Object, rt::Value::null(),
               DataParserType::SIMPLE);
    // A separate field from "room.bingoCount" above, with its own slot.
    addNewType(BINGO_COUNT_IN_ROUND, "bingoCountInRound", "bingoCountInRound", DataImpl::Integer, DataImpl::Integer,
               rt::Value(0), DataParserType::SIMPLE);
}
