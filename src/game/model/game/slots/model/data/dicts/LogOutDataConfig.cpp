/*
 * Describes one text field, found at key "code" inside the answer's "error" object.
 */
#include "model/game/slots/model/data/dicts/LogOutDataConfig.h"

#include "model/game/slots/model/DataParserType.h"

void LogOutDataConfig::fill() {
    addNewType(CODE, "code", "error.code", DataImpl::Text, DataImpl::Text, rt::Value::null(), DataParserType::SIMPLE);
}
