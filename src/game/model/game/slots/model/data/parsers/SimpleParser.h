#pragma once
// Passes the received value on unchanged.

#include "model/game/slots/model/data/parsers/base/IDataParser.h"

class SimpleParser : public IDataParser {
public:
    void parse(const DataType& type, const rt::Value& data, IDataContainer& container) const override;
};
