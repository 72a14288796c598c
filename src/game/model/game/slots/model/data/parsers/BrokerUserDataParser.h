#pragma once
// Builds the broker's user record (GameUserVO) from the members of the same
// names. Named apart from the player model's UserDataParser.

#include <memory>

#include "model/game/slots/model/data/parsers/base/IDataParser.h"

class GameUserVO;

class BrokerUserDataParser : public IDataParser {
public:
    void parse(const DataType& type, const rt::Value& data, IDataContainer& container) const override;
    static std::shared_ptr<const GameUserVO> build(const rt::Value& data);
};
