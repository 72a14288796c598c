/*
 * Stores the values of one broker answer in a vector indexed by field id and guards every write
 * against the field table. The constructor sizes the slots from the table and loads the defaults;
 * parsers then write through attemptToSetData, and subclasses read through the typed accessors.
 * The table is held by pointer and not owned, so it must outlive the container.
 */
#include "model/game/slots/model/data/base/DataContainer.h"

#include <cmath>
#include <limits>

#include "engine/debug/Debug.h"
#include "model/game/slots/model/data/dicts/base/DataConfig.h"

namespace {
// Lives as long as the program, so slot() can return a reference even for an id without a slot.
const rt::Value kNull = rt::Value::null();

// Exactly one kind accepts a user record, and the others refuse a value that carries one. Object
// takes anything but undefined, so numbers and null pass too.
bool isKept(const DataValue& v, DataImpl kept) {
    switch (kept) {
        case DataImpl::Integer: return !v.user && DataContainer::isInt32(v.value);
        case DataImpl::Flag: return !v.user && v.value.isBool();
        case DataImpl::Text: return !v.user && v.value.isString();
        case DataImpl::List: return !v.user && v.value.isArray();
        case DataImpl::Object: return !v.user && !v.value.isUndefined();
        case DataImpl::GameUser: return v.user != nullptr;
    }
    return false;
}
}  // namespace

// 5 and 5.0 pass; 5.5 and 2147483648.0 do not.
bool DataContainer::isInt32(const rt::Value& v) {
    if (v.isInt()) return true;
    if (!v.isDouble()) return false;
    const double d = v.asNumber();
    return std::isfinite(d) && d == std::trunc(d) && d >= std::numeric_limits<int32_t>::min() &&
           d <= std::numeric_limits<int32_t>::max();
}

DataContainer::DataContainer(DataConfig& config) : config_(&config) {
    // Asking for the size also fills a table that is still empty.
    slots_.resize(config.size());
    reset();
}

void DataContainer::attemptToSetData(const IDataParser* source, const DataType& type, DataValue value) {
    if (!source) {
        Debug::error(
            "DataContainer::attemptToSetData - an attempt to assign has been prevented because only the parser is "
            "allowed to do this");
        return;
    }
    // The default passes even when it is not of the kept type, such as null for a list field.
    const bool isDefault = !value.user && value.value.strictEquals(type.defaultValue);
    if (!isDefault && !isKept(value, type.finalDataImpl)) {
        Debug::error("DataContainer::attemptToParseData - data with name \"" + type.name +
                     "\" do not correspond to the declared type " + dataImplName(type.finalDataImpl));
        return;
    }
    // A negative id becomes a huge index here, so it is dropped without a log line like one past
    // the end.
    const size_t id = static_cast<size_t>(type.id());
    if (id < slots_.size()) slots_[id] = std::move(value);
}

void DataContainer::reset() {
    if (!config_) return;
    for (size_t i = slots_.size(); i-- > 0;) {
        const DataType* type = config_->getType(static_cast<int>(i));
        slots_[i] = DataValue{type ? type->defaultValue : kNull, nullptr};
    }
}

// Final for this container: the table refills on its next use, but nothing resizes the slots, so
// later writes are dropped.
void DataContainer::clean() {
    if (config_) config_->empty();
    slots_.clear();
}

const rt::Value& DataContainer::slot(int id) const {
    return id >= 0 && static_cast<size_t>(id) < slots_.size() ? slots_[static_cast<size_t>(id)].value : kNull;
}

int DataContainer::intAt(int id) const { return slot(id).toInt(); }

bool DataContainer::flagAt(int id) const { return slot(id).toBool(); }

std::string DataContainer::textAt(int id) const { return slot(id).toString(); }

rt::Value DataContainer::listAt(int id) const { return slot(id).isArray() ? slot(id) : kNull; }

std::shared_ptr<const GameUserVO> DataContainer::userAt(int id) const {
    return id >= 0 && static_cast<size_t>(id) < slots_.size() ? slots_[static_cast<size_t>(id)].user : nullptr;
}
