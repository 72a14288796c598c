#pragma once
// The fields of the broker's "noobRound" answer.

#include "model/game/slots/model/data/dicts/base/DataConfig.h"

class NoobRoundDataConfig : public DataConfig {
public:
    static constexpr int ROUND_ID = 0, CARDS_COUNT = 1, USERS_COUNT = 2, USER_LIST = 3;

protected:
    void fill() override;
};
