#pragma once
// The broker's "cards" answer, one accessor per field.

#include <string>

#include "model/game/slots/model/data/base/DataContainer.h"
#include "model/game/slots/model/data/dicts/CardsDataConfig.h"

class CardsData : public DataContainer {
public:
    using DataContainer::DataContainer;

    int roomId() const { return intAt(CardsDataConfig::ROOM_ID); }
    const rt::Value& cards() const { return objectAt(CardsDataConfig::CARDS); }
};
