#pragma once
// The five parsers of the broker answers' fields, one shared instance per id.

#include <cstddef>
#include <vector>

#include "engine/utils/EnumerableType.h"

class IDataParser;

class DataParserType : public EnumerableType {
public:
    static constexpr int SIMPLE = 0, OBJECT = 1, LIST = 2, WIN_LINES = 3, USER_DATA = 4;

    DataParserType(int id, const IDataParser* parser) : EnumerableType(id), parser_(parser) {}
    const IDataParser* parser() const { return parser_; }

    static size_t size();
    // Null for an id outside 0..4.
    static const DataParserType* getType(int id);
    // Drops the entries; the next lookup fills them again (the parsers themselves live for the run).
    static void empty();
    static void reset() { empty(); }

private:
    const IDataParser* parser_;
};
