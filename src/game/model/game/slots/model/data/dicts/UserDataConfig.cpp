/*
 * Describes the user answer, whose player part becomes a typed record while the room part stays a
 * plain value.
 */
#include "model/game/slots/model/data/dicts/UserDataConfig.h"

#include "model/game/slots/model/DataParserType.h"

void UserDataConfig::fill() {
    // Received as an object but kept as GameUser, so a plain object is refused.
    addNewType(USER_DATA, "userData", "userData", DataImpl::Object, DataImpl::GameUser, rt::Value::null(),
               DataParserType::USER_DATA);
    addNewType(ROOM_DATA, "roomData", "roomData", DataImpl::Object, DataImpl::Object, rt::Value::null(),
               DataParserType::SIMPLE);
}
