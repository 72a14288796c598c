#pragma once
// The broker's "logOut" answer, one accessor per field.

#include <string>

#include "model/game/slots/model/data/base/DataContainer.h"
#include "model/game/slots/model/data/dicts/LogOutDataConfig.h"

class LogOutData : public DataContainer {
public:
    using DataContainer::DataContainer;

    std::string code() const { return textAt(LogOutDataConfig::CODE); }
};
