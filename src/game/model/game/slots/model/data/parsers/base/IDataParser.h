#pragma once
// Turns a field's received value into its kept one and hands it to the
// container, naming itself as the source.

#include "rt/core/Value.h"

class DataType;
class IDataContainer;

class IDataParser {
public:
    virtual ~IDataParser() = default;
    virtual void parse(const DataType& type, const rt::Value& data, IDataContainer& container) const = 0;
};
