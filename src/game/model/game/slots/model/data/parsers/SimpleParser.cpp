/*
 * Hands the container the value it received, with no conversion and no deep copy.
 */
#include "model/game/slots/model/data/parsers/SimpleParser.h"

#include "model/game/slots/model/data/base/IDataContainer.h"

void SimpleParser::parse(const DataType& type, const rt::Value& data, IDataContainer& container) const {
    container.attemptToSetData(this, type, DataValue{data, nullptr});
}
