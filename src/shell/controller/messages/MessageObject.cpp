/*
 * Turns server records into message fields and back into rt::Value or JSON. parseObject passes
 * numbers through numberOf or integerFrom and texts through ObjectUtils::textOf, while actions and
 * tokensValues are taken over unconverted. MessageSender reads the result through a pointer to
 * const.
 */
#include "controller/messages/MessageObject.h"

#include <cmath>
#include <cstdlib>

#include "engine/utils/ObjectUtils.h"
#include "rt/core/Json.h"
#include "rt/core/Numeric.h"

namespace {
// A server number: a number, or its digits as text; anything else is 0.
double numberOf(const rt::Value& v) {
    if (v.isNumber()) return std::isfinite(v.toNumber()) ? v.toNumber() : 0;
    if (v.isString()) {
        const std::string& s = v.asString();
        char* end = nullptr;
        double d = std::strtod(s.c_str(), &end);
        // The whole text has to be a number: "12" gives 12, while "12a" and "" give 0.
        if (end != s.c_str() && *end == '\0' && std::isfinite(d)) return d;
    }
    return 0;
}
// A number for which integerOf has no int32_t ends as 0, so a caller can't tell it from a real 0.
int32_t integerFrom(const rt::Value& v) { return rt::integerOf<int32_t>(numberOf(v)).value_or(0); }
}  // namespace

MessageObject::MessageObject(std::string code, rt::Value actions, rt::Value tokensValues)
    : code_(std::move(code)), tokensValues_(std::move(tokensValues)), actions_(std::move(actions)) {}

void MessageObject::parseObject(const rt::Value& record) {
    // A record that is no object changes nothing. For the numbers, a key present with null differs
    // from an absent one: {"id": null} sets id_ to 0, {} keeps it.
    if (!record.isObject()) return;
    if (record.has("id")) id_ = integerFrom(record.get("id"));
    if (record.has("code")) code_ = ObjectUtils::textOf(record.get("code"));
    if (record.has("type")) type_ = ObjectUtils::textOf(record.get("type"));
    if (record.has("tokenId")) tokenId_ = ObjectUtils::textOf(record.get("tokenId"));
    if (record.has("tokensValues")) tokensValues_ = record.get("tokensValues");
    if (record.has("from")) from_ = ObjectUtils::textOf(record.get("from"));
    if (record.has("actions")) actions_ = record.get("actions");
    if (record.has("readed")) readed_ = integerFrom(record.get("readed"));
    if (record.has("removable")) removable_ = integerFrom(record.get("removable"));
    if (record.has("added")) added_ = numberOf(record.get("added"));
    if (record.has("sendTime")) sendTime_ = numberOf(record.get("sendTime"));
}

std::string MessageObject::getJSON() const {
    // MessageSender::serverStep puts this text into its request as "message".
    return rt::json::stringify(
        rt::Value::object({{"code", code_}, {"actions", actions_}, {"tokensValues", tokensValues_}}));
}

rt::Value MessageObject::getObject() const {
    // Only tokensValues and actions can hold nested data, so these two are copied deep.
    return rt::Value::object({{"id", id_},
                              {"code", code_},
                              {"type", type_},
                              {"tokenId", tokenId_},
                              {"tokensValues", tokensValues_.deepCopy()},
                              {"from", from_},
                              {"actions", actions_.deepCopy()},
                              {"readed", readed_},
                              {"removable", removable_},
                              {"added", added_},
                              {"sendTime", sendTime_}});
}
