#pragma once
// The "winLines" member of the first member of the answer that has one (in
// the order of the answer's keys); null when none has.

#include "model/game/slots/model/data/parsers/base/IDataParser.h"

class WinLinesParser : public IDataParser {
public:
    void parse(const DataType& type, const rt::Value& data, IDataContainer& container) const override;
};
