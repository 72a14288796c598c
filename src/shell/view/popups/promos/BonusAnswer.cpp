#include "view/popups/promos/BonusAnswer.h"

#include "engine/utils/JsonUtil.h"

BonusAnswer readBonusAnswer(const rt::Value& answer) {
    // Text that is not JSON stays a refusal.
    const rt::Value reply = JsonUtil::decodedOrText(answer);
    if (reply.isBool() && reply.toBool()) return BonusAnswer::Granted;
    // size() counts only an array's items: an object's emptiness is its keys.
    if (reply.isObject() && (reply.has("error") || reply.keys().empty())) return BonusAnswer::Failed;
    return BonusAnswer::Refused;
}
