#include "model/game/slots/model/data/parsers/ObjectParser.h"

#include "engine/utils/ObjectUtils.h"
#include "model/game/slots/model/data/base/IDataContainer.h"

void ObjectParser::parse(const DataType& type, const rt::Value& data, IDataContainer& container) const {
    rt::Value copy = data;
    try {
        copy = ObjectUtils::clone(data);
    } catch (const std::exception&) {
        copy = data.deepCopy();  // a value the AMF 3 copy cannot carry is copied member by member
    }
    container.attemptToSetData(this, type, DataValue{copy, nullptr});
}
