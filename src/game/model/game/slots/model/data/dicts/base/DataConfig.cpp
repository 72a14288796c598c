/*
 * Builds a field table on demand and looks its entries up by id. Any query goes through types(),
 * which runs the subclass's fill when the table is empty, so a table cleared by empty() is rebuilt
 * on the next call.
 */
#include "model/game/slots/model/data/dicts/base/DataConfig.h"

#include "model/game/slots/model/DataParserType.h"

// Filling waits until here because the base constructor cannot reach a subclass's fill.
const std::vector<DataType>& DataConfig::types() {
    if (types_.empty()) {
        fill();
        types_.shrink_to_fit();
    }
    return types_;
}

size_t DataConfig::size() { return types().size(); }

// The pointer goes into the vector, so it is valid until empty() is called.
const DataType* DataConfig::getType(int id) {
    const auto& t = types();
    return id >= 0 && static_cast<size_t>(id) < t.size() ? &t[static_cast<size_t>(id)] : nullptr;
}

void DataConfig::addNewType(int id, const std::string& name, const char* keys, DataImpl initial, DataImpl kept,
                            rt::Value defaultValue, int parserId) {
    std::optional<std::vector<std::string>> path;
    if (keys) {
        path.emplace();
        std::string all = keys;
        // "room.roomId" gives "room" from position 0, then "roomId" from position 5; a key without
        // a dot gives one part.
        for (size_t at = 0;;) {
            size_t dot = all.find('.', at);
            path->push_back(all.substr(at, dot == std::string::npos ? std::string::npos : dot - at));
            if (dot == std::string::npos) break;
            at = dot + 1;
        }
    }
    const DataParserType* parser = DataParserType::getType(parserId);
    types_.emplace_back(id, name, std::move(path), initial, kept, std::move(defaultValue),
                        parser ? parser->parser() : nullptr);
}

const char* dataImplName(DataImpl impl) {
    switch (impl) {
        case DataImpl::Integer: return "int";
        case DataImpl::Flag: return "Boolean";
        case DataImpl::Text: return "String";
        case DataImpl::List: return "Array";
        case DataImpl::Object: return "Object";
        case DataImpl::GameUser: return "GameUserVO";
    }
    return "";
}
