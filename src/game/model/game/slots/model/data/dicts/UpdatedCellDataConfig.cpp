/*
 * Describes the answer for an updated cell: its power-ups, charge and result.
 */
#include "model/game/slots/model/data/dicts/UpdatedCellDataConfig.h"

#include "model/game/slots/model/DataParserType.h"

void UpdatedCellDataConfig::fill() {
    // The table keeps any object here, and the array check comes later, when UpdatedCellData reads
    // the slot through listAt.
    addNewType(AVAILABLE_POWER_UPS, "availablePowerUps", "availablePowerUps", DataImpl::Object, DataImpl::Object,
               rt::Value::null(), DataParserType::SIMPLE);
    addNewType(CHARGING, "charging", "charging", DataImpl::Integer, DataImpl::Integer, rt::Value(0),
               DataParserType::SIMPLE);
    addNewType(RESULT, "result", "result", DataImpl::Integer, DataImpl::Integer, rt::Value(0), DataParserType::SIMPLE);
}
