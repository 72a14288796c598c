#pragma once
// The fields of the broker's "bingo" answer.

#include "model/game/slots/model/data/dicts/base/DataConfig.h"

class BingoDataConfig : public DataConfig {
public:
    static constexpr int WIN_LINES = 0, CARDS = 1, CORRECT_CLICK_ID = 2;

protected:
    void fill() override;
};
