#pragma once
// The base of the field tables: the fields by id, filled on first use by the
// subclass's fill.

#include <optional>
#include <string>
#include <vector>

#include "model/game/slots/model/data/dicts/base/DataType.h"

class DataConfig {
public:
    virtual ~DataConfig() = default;

    size_t size();
    // Null for an id outside the table.
    const DataType* getType(int id);
    void empty() { types_.clear(); }

protected:
    virtual void fill() = 0;
    // keys: the key path, written "a.b"; null for the whole answer.
    void addNewType(int id, const std::string& name, const char* keys, DataImpl initial, DataImpl kept,
                    rt::Value defaultValue, int parserId);

private:
    const std::vector<DataType>& types();
    std::vector<DataType> types_;
};
