/*
 * Turns the text form of a received value into an array of its comma-separated pieces and hands
 * that to the container.
 */
#include "model/game/slots/model/data/parsers/ListParser.h"

#include "model/game/slots/model/data/base/IDataContainer.h"

rt::Value ListParser::split(const std::string& text) {
    rt::Value list = rt::Value::array();
    if (text.empty()) return list;
    for (size_t at = 0;;) {
        size_t comma = text.find(',', at);
        // Empty pieces are kept: "a,,b" gives three texts, and "a," gives two, the last one empty.
        list.push(text.substr(at, comma == std::string::npos ? std::string::npos : comma - at));
        if (comma == std::string::npos) break;
        at = comma + 1;
    }
    return list;
}

void ListParser::parse(const DataType& type, const rt::Value& data, IDataContainer& container) const {
    container.attemptToSetData(this, type, DataValue{split(data.toString()), nullptr});
}
