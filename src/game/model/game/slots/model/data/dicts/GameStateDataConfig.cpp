/*
 * Describes a single counter, kept as an integer and reading 0 until a parser sets it.
 */
#include "model/game/slots/model/data/dicts/GameStateDataConfig.h"

#include "model/game/slots/model/DataParserType.h"

void GameStateDataConfig::fill() {
    addNewType(TOTAL_USERS_COUNT, "totalUsersCount", "totalUsersCount", DataImpl::Integer, DataImpl::Integer,
               rt::Value(0), DataParserType::SIMPLE);
}
