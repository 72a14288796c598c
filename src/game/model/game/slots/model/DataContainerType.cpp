/*
 * Builds the ten typed answer entries on the first lookup and hands them out by id. Both size()
 * and getType() go through types(), which fills the table whenever it is empty. Each entry owns
 * its field table and the container built from it, so clearing the table discards received answers
 * as well, and the next lookup starts from new containers.
 */
#include "model/game/slots/model/DataContainerType.h"

#include "model/game/slots/model/data/BingoData.h"
#include "model/game/slots/model/data/CardsData.h"
#include "model/game/slots/model/data/GameStateData.h"
#include "model/game/slots/model/data/LogOutData.h"
#include "model/game/slots/model/data/NoobRoundData.h"
#include "model/game/slots/model/data/RoomStateData.h"
#include "model/game/slots/model/data/UpdatedCellData.h"
#include "model/game/slots/model/data/UsedBoosterData.h"
#include "model/game/slots/model/data/UserAwardData.h"
#include "model/game/slots/model/data/UserData.h"
#include "rt/core/StaticState.h"

namespace {
// A local static exists from its first use, so the table does not depend on the order in which
// source files are initialized.
std::vector<DataContainerType>& table() {
    static std::vector<DataContainerType> t;
    return t;
}
const rt::StaticState::Join joinReset{"DataContainerType", &DataContainerType::reset};

template <class Config>
std::unique_ptr<DataConfig> makeConfig() {
    return std::make_unique<Config>();
}
}  // namespace

// The config is moved into config_ first, and the container is then built from *config_; the
// config parameter is already empty in the body.
DataContainerType::DataContainerType(int id, std::string key, std::unique_ptr<DataConfig> config)
    : EnumerableType(id), key_(std::move(key)), config_(std::move(config)) {
    switch (id) {
        case NOOB_ROUND: container_ = std::make_unique<NoobRoundData>(*config_); break;
        case USER_DATA: container_ = std::make_unique<UserData>(*config_); break;
        case GAME_STATE: container_ = std::make_unique<GameStateData>(*config_); break;
        case ROOM_STATE: container_ = std::make_unique<RoomStateData>(*config_); break;
        case USER_AWARD: container_ = std::make_unique<UserAwardData>(*config_); break;
        case CARDS: container_ = std::make_unique<CardsData>(*config_); break;
        case LOG_OUT: container_ = std::make_unique<LogOutData>(*config_); break;
        case BINGO: container_ = std::make_unique<BingoData>(*config_); break;
        case USED_BOOSTER: container_ = std::make_unique<UsedBoosterData>(*config_); break;
        // UPDATED_CELL has no case of its own and is handled here, as any other unlisted id would
        // be.
        default: container_ = std::make_unique<UpdatedCellData>(*config_); break;
    }
}

// Defined here because the header only forward-declares DataConfig and DataContainer, and
// unique_ptr needs the complete types to delete them.
DataContainerType::~DataContainerType() = default;
// A move passes on the two pointers only; the config and container stay at their heap addresses,
// so a reference between them still holds.
DataContainerType::DataContainerType(DataContainerType&&) noexcept = default;
DataContainerType& DataContainerType::operator=(DataContainerType&&) noexcept = default;

const std::vector<DataContainerType>& DataContainerType::types() {
    auto& t = table();
    if (t.empty()) {
        t.reserve(10);  // the request table keeps pointers to the entries
        // The entries must be added in id order without gaps, because getType() uses the id as an
        // index: CARDS is 5 and has to be the sixth entry.
        t.emplace_back(NOOB_ROUND, "noobRound", makeConfig<NoobRoundDataConfig>());
        t.emplace_back(USER_DATA, "userData", makeConfig<UserDataConfig>());
        t.emplace_back(GAME_STATE, "gameState", makeConfig<GameStateDataConfig>());
        t.emplace_back(ROOM_STATE, "roomState", makeConfig<RoomStateDataConfig>());
        t.emplace_back(USER_AWARD, "userAward", makeConfig<UserAwardDataConfig>());
        t.emplace_back(CARDS, "cards", makeConfig<CardsDataConfig>());
        t.emplace_back(LOG_OUT, "logOut", makeConfig<LogOutDataConfig>());
        t.emplace_back(BINGO, "bingo", makeConfig<BingoDataConfig>());
        t.emplace_back(USED_BOOSTER, "usedBooster", makeConfig<UsedBoosterDataConfig>());
        t.emplace_back(UPDATED_CELL, "updatedCell", makeConfig<UpdatedCellDataConfig>());
    }
    return t;
}

size_t DataContainerType::size() { return types().size(); }

const DataContainerType* DataContainerType::getType(int id) {
    const auto& t = types();
    // The sign is tested before the cast, since a negative id would turn into a huge size_t.
    return id >= 0 && static_cast<size_t>(id) < t.size() ? &t[static_cast<size_t>(id)] : nullptr;
}

// Destroys the configs and containers too, so references taken from an entry must not be used
// after this. The vector keeps its capacity, so rebuilt entries take up the same storage.
void DataContainerType::empty() { table().clear(); }
