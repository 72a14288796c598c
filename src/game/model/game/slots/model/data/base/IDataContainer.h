#pragma once
// A typed broker answer: only a parser may set its slots.

#include "model/game/slots/model/data/dicts/base/DataType.h"

class IDataParser;

class IDataContainer {
public:
    virtual ~IDataContainer() = default;
    // source: the parser that made the value; null is refused.
    virtual void attemptToSetData(const IDataParser* source, const DataType& type, DataValue value) = 0;
};
