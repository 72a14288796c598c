#pragma once
// One field of a broker answer's table: where it lies in the answer (its key
// path; none for the whole answer), its type as received and as kept, its
// default and the parser that turns the received value into the kept one.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/utils/EnumerableType.h"
#include "rt/core/Value.h"

class GameUserVO;
class IDataParser;

enum class DataImpl { Integer, Flag, Text, List, Object, GameUser };

// "int", "Boolean", "String", "Array", "Object", "GameUserVO": the names the log lines give.
const char* dataImplName(DataImpl impl);

// What a slot holds: a value, or for the user record the record itself.
struct DataValue {
    rt::Value value = rt::Value::null();
    std::shared_ptr<const GameUserVO> user;
};

class DataType : public EnumerableType {
public:
    DataType(int id, std::string name, std::optional<std::vector<std::string>> keys, DataImpl initialDataImpl,
             DataImpl finalDataImpl, rt::Value defaultValue, const IDataParser* parser)
        : EnumerableType(id),
          name(std::move(name)),
          keys(std::move(keys)),
          initialDataImpl(initialDataImpl),
          finalDataImpl(finalDataImpl),
          defaultValue(std::move(defaultValue)),
          parser(parser) {}

    const std::string name;
    // Null: the field is the whole answer.
    const std::optional<std::vector<std::string>> keys;
    const DataImpl initialDataImpl;
    const DataImpl finalDataImpl;
    const rt::Value defaultValue;
    const IDataParser* const parser;
};
