/*
 * Turns the slots of a room answer into typed reads. A parser fills the slots through the base's
 * attemptToSetData, with RoomStateDataConfig supplying ids, defaults and kept types; the accessors
 * look a slot up by id and convert it. A field not set since construction or the last reset reads
 * as its default.
 */
#pragma once
// The broker's "roomState" answer, one accessor per field.

#include <string>

#include "model/game/slots/model/data/base/DataContainer.h"
#include "model/game/slots/model/data/dicts/RoomStateDataConfig.h"

class RoomStateData : public DataContainer {
public:
    using DataContainer::DataContainer;

    int roomId() const { return intAt(RoomStateDataConfig::ROOM_ID); }
    int roundId() const { return intAt(RoomStateDataConfig::ROUND_ID); }
    int hallId() const { return intAt(RoomStateDataConfig::HALL_ID); }
    bool isRoundStarted() const { return flagAt(RoomStateDataConfig::IS_ROUND_STARTED); }
    bool isRoundEnded() const { return flagAt(RoomStateDataConfig::IS_ROUND_ENDED); }
    int bingoCount() const { return intAt(RoomStateDataConfig::BINGO_COUNT); }
    int bingoCountToStopRound() const { return intAt(RoomStateDataConfig::BINGO_COUNT_TO_STOP_ROUND); }
    int startRoundTime() const { return intAt(RoomStateDataConfig::START_ROUND_TIME); }
    // Null means no list has been set, which differs from an empty list, so test for null before
    // walking it.
    rt::Value droppedBalls() const { return listAt(RoomStateDataConfig::DROPPED_BALLS); }
    int usersCount() const { return intAt(RoomStateDataConfig::USERS_COUNT); }
    int cardsCount() const { return intAt(RoomStateDataConfig::CARDS_COUNT); }
    rt::Value usersAwards() const { return listAt(RoomStateDataConfig::USERS_AWARDS); }
    int startRoundTimeout() const { return intAt(RoomStateDataConfig::START_ROUND_TIMEOUT); }
    rt::Value userList() const { return listAt(RoomStateDataConfig::USER_LIST); }
    rt::Value userListInactive() const { return listAt(RoomStateDataConfig::USER_LIST_INACTIVE); }
    // Refers straight into the slot: a later set or reset changes what the caller sees, and
    // clean() leaves the reference dangling.
    const rt::Value& winners() const { return objectAt(RoomStateDataConfig::WINNERS); }
    const rt::Value& cards() const { return objectAt(RoomStateDataConfig::CARDS); }
    // Reads as the text "null" while unset, so a test for an empty string does not detect that
    // state.
    std::string rank() const { return textAt(RoomStateDataConfig::RANK); }
    int correctClickId() const { return intAt(RoomStateDataConfig::CORRECT_CLICK_ID); }
    int charging() const { return intAt(RoomStateDataConfig::CHARGING); }
    int coolingTime() const { return intAt(RoomStateDataConfig::COOLING_TIME); }
    // Unset is -1 here, but 0 for charging and coolingTime.
    int reservedPowerUp() const { return intAt(RoomStateDataConfig::RESERVED_POWER_UP); }
    rt::Value usedPowerUps() const { return listAt(RoomStateDataConfig::USED_POWER_UPS); }
    rt::Value activatedPowerUps() const { return listAt(RoomStateDataConfig::ACTIVATED_POWER_UPS); }
    rt::Value bingosCards() const { return listAt(RoomStateDataConfig::BINGOS_CARDS); }
    const rt::Value& collections() const { return objectAt(RoomStateDataConfig::COLLECTIONS); }
    int bingoCountInRound() const { return intAt(RoomStateDataConfig::BINGO_COUNT_IN_ROUND); }
};
