/*
 * Looks one level down in the answer for winLines and hands the container what it finds.
 */
#include "model/game/slots/model/data/parsers/WinLinesParser.h"

#include "model/game/slots/model/data/base/IDataContainer.h"

void WinLinesParser::parse(const DataType& type, const rt::Value& data, IDataContainer& container) const {
    rt::Value found = rt::Value::null();
    if (const auto* members = data.members())
        for (const auto& [key, member] : *members)
            if (member.isContainer() && member.has("winLines")) {
                found = member.get("winLines");
                // Without this a later member's winLines would replace the first one.
                break;
            }
    container.attemptToSetData(this, type, DataValue{found, nullptr});
}
