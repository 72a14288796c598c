#pragma once
// The fields of the broker's "logOut" answer.

#include "model/game/slots/model/data/dicts/base/DataConfig.h"

class LogOutDataConfig : public DataConfig {
public:
    static constexpr int CODE = 0;

protected:
    void fill() override;
};
