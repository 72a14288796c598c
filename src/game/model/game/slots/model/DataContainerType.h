#pragma once
// The typed broker answers, one entry per broker request row (same id): its
// key, its field table and the one container of that request's answers.
// Built in id order on first use; each container starts at its defaults.

#include <memory>
#include <string>
#include <vector>

#include "engine/utils/EnumerableType.h"

class DataConfig;
class DataContainer;

class DataContainerType : public EnumerableType {
public:
    static constexpr int NOOB_ROUND = 0, USER_DATA = 1, GAME_STATE = 2, ROOM_STATE = 3, USER_AWARD = 4, CARDS = 5,
                         LOG_OUT = 6, BINGO = 7, USED_BOOSTER = 8, UPDATED_CELL = 9;

    DataContainerType(int id, std::string key, std::unique_ptr<DataConfig> config);
    ~DataContainerType() override;
    DataContainerType(DataContainerType&&) noexcept;
    DataContainerType& operator=(DataContainerType&&) noexcept;

    const std::string& key() const { return key_; }
    DataContainer& container() const { return *container_; }
    DataConfig& config() const { return *config_; }

    static size_t size();
    // Null for an id outside 0..9.
    static const DataContainerType* getType(int id);
    // Drops the entries; the next lookup builds them again.
    static void empty();
    static void reset() { empty(); }

private:
    static const std::vector<DataContainerType>& types();
    std::string key_;
    std::unique_ptr<DataConfig> config_;
    std::unique_ptr<DataContainer> container_;
};
