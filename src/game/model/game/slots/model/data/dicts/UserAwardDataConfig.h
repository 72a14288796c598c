#pragma once
// The fields of the broker's "userAward" answer.

#include "model/game/slots/model/data/dicts/base/DataConfig.h"

class UserAwardDataConfig : public DataConfig {
public:
    static constexpr int CREDITS = 0, COINS = 1, RATING = 2, PLACES = 3, COLLECTION_ITEM_ID = 4, COLLECTION_CODE = 5,
                         ACHIEVEMENT_ITEM_ID = 6;

protected:
    void fill() override;
};
