#pragma once
// The fields of the broker's "cards" answer.

#include "model/game/slots/model/data/dicts/base/DataConfig.h"

class CardsDataConfig : public DataConfig {
public:
    static constexpr int ROOM_ID = 0, CARDS = 1;

protected:
    void fill() override;
};
