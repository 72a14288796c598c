#include "view/popups/promos/BonusAnswer.h"

#include "engine/utils/JsonUtil.h"

BonusAnswer readBonusAnswer(const rt::Value& answer) {
    rt::Value reply = answer;
    // A text answer is read as JSON ("true" is the boolean); other text stays a refusal.
    if (answer.isString()) {
        try {
            reply = JsonUtil::parse(answer.asString());
        } catch (const JsonUtil::ParseError&) {
            reply = answer;  // not JSON: an answer of another kind
        }
    }
    if (reply.isBool() && reply.toBool()) return BonusAnswer::Granted;
    // size() counts only an array's items: an object's emptiness is its keys.
    if (reply.isObject() && (reply.has("error") || reply.keys().empty())) return BonusAnswer::Failed;
    return BonusAnswer::Refused;
}
