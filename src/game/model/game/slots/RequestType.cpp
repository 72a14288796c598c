/*
 * Builds the request rows on demand and finds them by id or by name. Lookups go through filled(),
 * which builds only while byId is empty, so clearing the table is enough to have it rebuilt. byId
 * owns the rows and byName points into them, so a pointer handed out earlier is invalid after
 * empty() or reset().
 */
#include "model/game/slots/RequestType.h"

#include <map>
#include <memory>
#include <vector>

#include "model/game/slots/model/DataContainerType.h"
#include "rt/core/StaticState.h"

namespace {
struct Table {
    std::vector<std::unique_ptr<RequestType>> byId;
    // The transparent std::less<> lets find take a string_view without building a string.
    std::map<std::string, const RequestType*, std::less<>> byName;
};

Table& table() {
    static Table t;
    return t;
}

const Table& filled() {
    auto& t = table();
    if (!t.byId.empty()) return t;
    struct Row {
        const char* name;
        bool queued;
    };
    // A row's position is its id, so the order must match the constants in the header and the
    // loop's count the number of rows.
    const Row rows[] = {{"startNoobRound", false}, {"getUserData", false},  {"getGameState", false},
                        {"getRoomState", true},    {"getUserAward", false}, {"getCards", false},
                        {"logOut", false},         {"bingo", false},        {"applyPowerUp", true},
                        {"updateCell", true}};
    for (int id = 0; id < 10; ++id) {
        const Row& r = rows[id];
        t.byId.push_back(std::make_unique<RequestType>(id, r.name, r.queued, DataContainerType::getType(id)));
        const RequestType* row = t.byId.back().get();
        t.byName[r.name] = row;
        if (row->name() == "getUserData") t.byName["updateUserData"] = row;
        if (row->name() == "getUserAward") t.byName["finishNoobRound"] = row;
    }
    return t;
}

const rt::StaticState::Join joinReset{"RequestType", &RequestType::reset};
}  // namespace

size_t RequestType::size() { return filled().byId.size(); }

const RequestType* RequestType::getType(int id) {
    const auto& t = filled();
    return id >= 0 && static_cast<size_t>(id) < t.byId.size() ? t.byId[static_cast<size_t>(id)].get() : nullptr;
}

bool RequestType::isNameValid(std::string_view name) { return getTypeByName(name) != nullptr; }

const RequestType* RequestType::getTypeByName(std::string_view name) {
    const auto& t = filled();
    auto it = t.byName.find(name);
    return it == t.byName.end() ? nullptr : it->second;
}

void RequestType::empty() {
    // The names go first, as they point at rows that byId destroys.
    table().byName.clear();
    table().byId.clear();
}
