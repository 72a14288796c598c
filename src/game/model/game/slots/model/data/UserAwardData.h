/*
 * Gives typed reads of an award answer from slots a parser has filled; the numeric fields read 0
 * while unset.
 */
#pragma once
// The broker's "userAward" answer, one accessor per field.

#include <string>

#include "model/game/slots/model/data/base/DataContainer.h"
#include "model/game/slots/model/data/dicts/UserAwardDataConfig.h"

class UserAwardData : public DataContainer {
public:
    using DataContainer::DataContainer;

    int credits() const { return intAt(UserAwardDataConfig::CREDITS); }
    int coins() const { return intAt(UserAwardDataConfig::COINS); }
    int rating() const { return intAt(UserAwardDataConfig::RATING); }
    rt::Value places() const { return listAt(UserAwardDataConfig::PLACES); }
    // An unset id reads 0 here rather than -1, so 0 cannot be told apart from no item.
    int collectionItemId() const { return intAt(UserAwardDataConfig::COLLECTION_ITEM_ID); }
    std::string collectionCode() const { return textAt(UserAwardDataConfig::COLLECTION_CODE); }
    int achievementItemId() const { return intAt(UserAwardDataConfig::ACHIEVEMENT_ITEM_ID); }
};
