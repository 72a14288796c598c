/*
 * Describes the three bingo fields, one taken from the whole answer and two from its top-level
 * keys.
 */
#include "model/game/slots/model/data/dicts/BingoDataConfig.h"

#include "model/game/slots/model/DataParserType.h"

void BingoDataConfig::fill() {
    // With no key path, the WIN_LINES parser is given for the answer as a whole.
    addNewType(WIN_LINES, "winLines", nullptr, DataImpl::Object, DataImpl::Object, rt::Value::null(),
               DataParserType::WIN_LINES);
    addNewType(CARDS, "cards", "cards", DataImpl::Object, DataImpl::Object, rt::Value::null(), DataParserType::SIMPLE);
    addNewType(CORRECT_CLICK_ID, "correctClickId", "correctClickId", DataImpl::Integer, DataImpl::Integer,
               rt::Value(-1), DataParserType::SIMPLE);
}
