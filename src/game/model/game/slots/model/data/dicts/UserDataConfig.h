#pragma once
// The fields of the broker's "user" answer.

#include "model/game/slots/model/data/dicts/base/DataConfig.h"

class UserDataConfig : public DataConfig {
public:
    static constexpr int USER_DATA = 0, ROOM_DATA = 1;

protected:
    void fill() override;
};
