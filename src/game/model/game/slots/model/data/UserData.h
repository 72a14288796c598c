/*
 * Gives access to a user answer: the player's parsed record and the raw room data beside it.
 */
#pragma once
// The broker's "user" answer, one accessor per field.

#include <memory>
#include <string>

#include "model/game/slots/model/data/base/DataContainer.h"
#include "model/game/slots/model/data/dicts/UserDataConfig.h"
#include "model/game/slots/model/data/vo/GameUserVO.h"

class UserData : public DataContainer {
public:
    using DataContainer::DataContainer;

    // Null until a parser stores a record; the caller shares ownership, so the record outlives a
    // reset.
    std::shared_ptr<const GameUserVO> userData() const { return userAt(UserDataConfig::USER_DATA); }
    const rt::Value& roomData() const { return objectAt(UserDataConfig::ROOM_DATA); }
};
