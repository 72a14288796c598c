#pragma once
// Splits a text at every "," into a list of texts; an empty text gives an empty list.

#include <string>

#include "model/game/slots/model/data/parsers/base/IDataParser.h"

class ListParser : public IDataParser {
public:
    void parse(const DataType& type, const rt::Value& data, IDataContainer& container) const override;
    static rt::Value split(const std::string& text);
};
