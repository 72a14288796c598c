#include "view/popups/promos/BonusAnswer.h"

#include "engine/utils/JsonUtil.h"

rt::Value decodedAnswer(const rt::Value& answer) {
    if (!answer.isString()) return answer;
    try {
        return JsonUtil::parse(answer.asString());
    } catch (const JsonUtil::ParseError&) {
        return answer;  // not JSON: an answer of another kind
    }
}

BonusAnswer readBonusAnswer(const rt::Value& answer) {
    // Text that is not JSON stays a refusal.
    const rt::Value reply = decodedAnswer(answer);
    if (reply.isBool() && reply.toBool()) return BonusAnswer::Granted;
    // size() counts only an array's items: an object's emptiness is its keys.
    if (reply.isObject() && (reply.has("error") || reply.keys().empty())) return BonusAnswer::Failed;
    return BonusAnswer::Refused;
}
