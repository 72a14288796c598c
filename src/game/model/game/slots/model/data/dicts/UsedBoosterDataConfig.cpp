/*
 * Describes the used-booster fields, all at the top level of the answer and passed through the
 * SIMPLE parser. Ids start at -1 and structured values at null, so an unset field can be
 * recognised.
 */
#include "model/game/slots/model/data/dicts/UsedBoosterDataConfig.h"

#include "model/game/slots/model/DataParserType.h"

void UsedBoosterDataConfig::fill() {
    addNewType(AVAILABLE_POWER_UPS, "availablePowerUps", "availablePowerUps", DataImpl::Object, DataImpl::Object,
               rt::Value::null(), DataParserType::SIMPLE);
    // A null sent for this field is neither the default nor an integer, so the container logs it
    // and keeps the earlier value.
    addNewType(RESERVED_POWER_UP, "reservedPowerUp", "reservedPowerUp", DataImpl::Integer, DataImpl::Integer,
               rt::Value(-1), DataParserType::SIMPLE);
    addNewType(CORRECT_CLICK_ID, "correctClickId", "correctClickId", DataImpl::Integer, DataImpl::Integer,
               rt::Value(-1), DataParserType::SIMPLE);
    addNewType(CARDS, "cards", "cards", DataImpl::Object, DataImpl::Object, rt::Value::null(), DataParserType::SIMPLE);
    addNewType(POWER_UP_ID, "powerUpId", "powerUpId", DataImpl::Integer, DataImpl::Integer, rt::Value(-1),
               DataParserType::SIMPLE);
    // For the object fields null is the default itself, so writing null clears the slot without a
    // log line.
    addNewType(BOOSTER_DATA, "boosterData", "boosterData", DataImpl::Object, DataImpl::Object, rt::Value::null(),
               DataParserType::SIMPLE);
    addNewType(CHRISTMAS_BOOSTER, "christmasBooster", "christmasBooster", DataImpl::Object, DataImpl::Object,
               rt::Value::null(), DataParserType::SIMPLE);
}
