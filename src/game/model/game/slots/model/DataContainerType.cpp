#include "model/game/slots/model/DataContainerType.h"

#include "rt/core/StaticState.h"

namespace {
std::vector<DataContainerType>& table() {
    static std::vector<DataContainerType> t;
    return t;
}
const rt::StaticState::Join joinReset{"DataContainerType", &DataContainerType::reset};
}  // namespace

const std::vector<DataContainerType>& DataContainerType::types() {
    auto& t = table();
    if (t.empty()) {
        const char* keys[] = {"noobRound", "userData", "gameState", "roomState",   "userAward",
                              "cards",     "logOut",   "bingo",     "usedBooster", "updatedCell"};
        for (int id = 0; id < 10; ++id) t.emplace_back(id, keys[id]);
    }
    return t;
}

size_t DataContainerType::size() { return types().size(); }

const DataContainerType* DataContainerType::getType(int id) {
    const auto& t = types();
    return id >= 0 && static_cast<size_t>(id) < t.size() ? &t[static_cast<size_t>(id)] : nullptr;
}

void DataContainerType::empty() { table().clear(); }
