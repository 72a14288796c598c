/*
 * Converts the broker's raw user object into an immutable GameUserVO and stores it in a container.
 * parse calls build for the record, then hands it over with itself as the source, which the
 * container requires before it accepts a write.
 */
#include "model/game/slots/model/data/parsers/BrokerUserDataParser.h"

#include "model/game/slots/model/data/base/IDataContainer.h"
#include "model/game/slots/model/data/parsers/ListParser.h"
#include "model/game/slots/model/data/vo/GameUserVO.h"

namespace {
// Anything but a string, even an array, gives an empty vector.
std::vector<std::string> splitTexts(const rt::Value& v) {
    std::vector<std::string> out;
    if (!v.isString()) return out;
    rt::Value list = ListParser::split(v.asString());
    for (size_t i = 0; i < list.size(); ++i) out.push_back(list.at(i).asString());
    return out;
}
// Accepts the flag as text or number; a boolean true does not count as one.
bool isOne(const rt::Value& v) { return (v.isString() && v.asString() == "1") || (v.isNumber() && v.asNumber() == 1); }
}  // namespace

std::shared_ptr<const GameUserVO> BrokerUserDataParser::build(const rt::Value& data) {
    GameUserVO::Fields f;
    auto integer = [&](const char* name) { return data.get(name).toInt(); };  // numbers or texts; 0 when absent
    f.hallId = integer("hallId");
    f.charging = integer("charging");
    f.usedPowerUps = splitTexts(data.get("usedPowerUps"));
    f.cardsIds = splitTexts(data.get("cardsIds"));
    f.spotterBingoActive = isOne(data.get("spotterBingoActive"));
    f.spotterDaubActive = isOne(data.get("spotterDaubActive"));
    // These three are handed on as received, with no type check.
    f.collections = data.get("collections");
    f.powerUps = data.get("powerUps");
    f.items = data.get("items");
    f.bingoCount = integer("bingoCount");
    f.roundCount = integer("roundCount");
    f.rating = integer("rating");
    // Converted to an integer first, so a rank sent as the text "3" is stored as the number 3.
    f.rank = rt::Value(integer("rank"));
    f.credits = integer("credits");
    f.level = integer("level");
    f.coins = integer("coins");
    f.buyedCardsCount = integer("buyedCardsCount");
    f.usedBoostersCount = integer("usedBoostersCount");
    f.noobRoundsCount = integer("noobRoundsCount");
    return std::make_shared<const GameUserVO>(std::move(f));
}

void BrokerUserDataParser::parse(const DataType& type, const rt::Value& data, IDataContainer& container) const {
    // The plain value stays null because the record travels in the user member, which a GameUser
    // field checks.
    container.attemptToSetData(this, type, DataValue{rt::Value::null(), build(data)});
}
