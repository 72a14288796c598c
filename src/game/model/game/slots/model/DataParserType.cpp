/*
 * Hands out the five field parsers by id. The parsers are local statics that outlive the table,
 * while the table holds only small entries pointing to them and is refilled by types() whenever it
 * has been emptied.
 */
#include "model/game/slots/model/DataParserType.h"

#include "model/game/slots/model/data/parsers/BrokerUserDataParser.h"
#include "model/game/slots/model/data/parsers/ListParser.h"
#include "model/game/slots/model/data/parsers/ObjectParser.h"
#include "model/game/slots/model/data/parsers/SimpleParser.h"
#include "model/game/slots/model/data/parsers/WinLinesParser.h"
#include "rt/core/StaticState.h"

namespace {
std::vector<DataParserType>& table() {
    static std::vector<DataParserType> t;
    return t;
}
const std::vector<DataParserType>& types() {
    // Stateless, so the field tables may keep pointers to them across a reset.
    static const SimpleParser simple;
    static const ObjectParser object;
    static const ListParser list;
    static const WinLinesParser winLines;
    static const BrokerUserDataParser userData;
    auto& t = table();
    if (t.empty()) {
        // The order must match the id constants in the header, because the position becomes the
        // id: index 2 is LIST and gets the list parser.
        const IDataParser* parsers[] = {&simple, &object, &list, &winLines, &userData};
        t.reserve(5);
        for (int id = 0; id < 5; ++id) t.emplace_back(id, parsers[id]);
    }
    return t;
}
const rt::StaticState::Join joinReset{"DataParserType", &DataParserType::reset};
}  // namespace

size_t DataParserType::size() { return types().size(); }

const DataParserType* DataParserType::getType(int id) {
    const auto& t = types();
    // Checking for a negative id first keeps the cast to size_t meaningful.
    return id >= 0 && static_cast<size_t>(id) < t.size() ? &t[static_cast<size_t>(id)] : nullptr;
}

void DataParserType::empty() { table().clear(); }
