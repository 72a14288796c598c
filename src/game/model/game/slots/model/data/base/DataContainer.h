#pragma once
// The base of the ten broker answer containers: its field table and one slot
// per field, by field id. The subclasses read the slots through accessors
// named and typed like the fields.

#include <string>
#include <vector>

#include "model/game/slots/model/data/base/IDataContainer.h"

class DataConfig;

class DataContainer : public IDataContainer {
public:
    // The slots start at their defaults.
    explicit DataContainer(DataConfig& config);

    // Only a parser may set a slot; a value that is neither the field's
    // default nor of its kept type is refused with a log line.
    void attemptToSetData(const IDataParser* source, const DataType& type, DataValue value) override;
    // Every slot back to its default.
    void reset();
    // Drops the slots and the field table.
    void clean();

    DataConfig& config() { return *config_; }
    size_t slotCount() const { return slots_.size(); }
    // The slot's value (null past the end).
    const rt::Value& slot(int id) const;

    // A value of the integer kind: an int, or a whole double within 32 bits.
    static bool isInt32(const rt::Value& v);

protected:
    int intAt(int id) const;
    bool flagAt(int id) const;
    // The slot as text: a slot at its null default reads "null".
    std::string textAt(int id) const;
    // The slot as a list, or null when it holds none.
    rt::Value listAt(int id) const;
    const rt::Value& objectAt(int id) const { return slot(id); }
    std::shared_ptr<const GameUserVO> userAt(int id) const;

private:
    DataConfig* config_;
    std::vector<DataValue> slots_;
};
