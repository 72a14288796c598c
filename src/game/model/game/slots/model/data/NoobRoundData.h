/*
 * Gives typed reads of a beginner-round answer from the slots that NoobRoundDataConfig numbers.
 */
#pragma once
// The broker's "noobRound" answer, one accessor per field.

#include <string>

#include "model/game/slots/model/data/base/DataContainer.h"
#include "model/game/slots/model/data/dicts/NoobRoundDataConfig.h"

class NoobRoundData : public DataContainer {
public:
    using DataContainer::DataContainer;

    // Reads -1 while unset, whereas the two counts below read 0.
    int roundId() const { return intAt(NoobRoundDataConfig::ROUND_ID); }
    int cardsCount() const { return intAt(NoobRoundDataConfig::CARDS_COUNT); }
    int usersCount() const { return intAt(NoobRoundDataConfig::USERS_COUNT); }
    // Handed over without the array check that RoomStateData makes for its userList.
    const rt::Value& userList() const { return objectAt(NoobRoundDataConfig::USER_LIST); }
};
