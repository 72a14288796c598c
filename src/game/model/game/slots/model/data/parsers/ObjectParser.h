#pragma once
// Passes on a deep copy of the received value, so the container shares nothing with the answer.

#include "model/game/slots/model/data/parsers/base/IDataParser.h"

class ObjectParser : public IDataParser {
public:
    void parse(const DataType& type, const rt::Value& data, IDataContainer& container) const override;
};
