/*
 * Describes the fields of a cards answer, both at its top level: a room id defaulting to -1 and a
 * card object.
 */
#include "model/game/slots/model/data/dicts/CardsDataConfig.h"

#include "model/game/slots/model/DataParserType.h"

void CardsDataConfig::fill() {
    addNewType(ROOM_ID, "roomId", "roomId", DataImpl::Integer, DataImpl::Integer, rt::Value(-1),
               DataParserType::SIMPLE);
    addNewType(CARDS, "cards", "cards", DataImpl::Object, DataImpl::Object, rt::Value::null(), DataParserType::SIMPLE);
}
