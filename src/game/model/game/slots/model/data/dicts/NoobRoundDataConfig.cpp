/*
 * Describes the beginner-round fields, all read from top-level keys by the SIMPLE parser.
 */
#include "model/game/slots/model/data/dicts/NoobRoundDataConfig.h"

#include "model/game/slots/model/DataParserType.h"

void NoobRoundDataConfig::fill() {
    // Starts at -1, so an unset round differs from round 0; the counts start at 0.
    addNewType(ROUND_ID, "roundId", "roundId", DataImpl::Integer, DataImpl::Integer, rt::Value(-1),
               DataParserType::SIMPLE);
    addNewType(CARDS_COUNT, "cardsCount", "cardsCount", DataImpl::Integer, DataImpl::Integer, rt::Value(0),
               DataParserType::SIMPLE);
    addNewType(USERS_COUNT, "usersCount", "usersCount", DataImpl::Integer, DataImpl::Integer, rt::Value(0),
               DataParserType::SIMPLE);
    // Kept as Object, so an array and a keyed object are both accepted.
    addNewType(USER_LIST, "userList", "userList", DataImpl::Object, DataImpl::Object, rt::Value::null(),
               DataParserType::SIMPLE);
}
