/*
 * Fills an achievement from a keyed value by walking three tables that pair a key with a member
 * pointer, one table per field type, and writes a small record back out. A key that is absent
 * leaves its field alone, which lets a second parse with the player's status overlay the first
 * parse with the table row. The award is read last and by hand, because it may arrive as JSON text
 * or as a ready value.
 */
#include "engine/classes/achievements/Achievement.h"

#include <utility>

#include "engine/classes/achievements/AchievementCounter.h"
#include "engine/debug/Debug.h"
#include "engine/utils/JsonUtil.h"
#include "engine/utils/ObjectUtils.h"

namespace {
// The row's plain fields by kind; "award" is read apart.
constexpr std::pair<const char*, int Achievement::*> kNumbers[] = {{"id", &Achievement::id},
                                                                   {"order_id", &Achievement::order_id},
                                                                   {"value", &Achievement::value},
                                                                   {"place", &Achievement::place}};
constexpr std::pair<const char*, std::string Achievement::*> kTexts[] = {{"code", &Achievement::code},
                                                                         {"cond", &Achievement::cond},
                                                                         {"completedDate", &Achievement::completedDate},
                                                                         {"awardedDate", &Achievement::awardedDate}};
constexpr std::pair<const char*, bool Achievement::*> kFlags[] = {{"enabled", &Achievement::enabled},
                                                                  {"completed", &Achievement::completed},
                                                                  {"awarded", &Achievement::awarded},
                                                                  {"notificated", &Achievement::notificated}};
}  // namespace

Achievement::Achievement(const rt::Value& row) {
    if (!row.isNil()) parse(row);
}

void Achievement::parse(const rt::Value& data) {
    // Anything but an object, such as text or null, changes nothing.
    if (!data.isObject()) return;
    for (const auto& [key, field] : kNumbers)
        if (data.has(key)) this->*field = data.get(key).toInt();
    for (const auto& [key, field] : kTexts)
        if (data.has(key)) this->*field = ObjectUtils::textOf(data.get(key));
    for (const auto& [key, field] : kFlags)
        if (data.has(key)) this->*field = ObjectUtils::isOne(data.get(key));
    if (data.has("award")) {
        const rt::Value v = data.get("award");
        // Cleared before decoding, so a broken text or an undefined value leaves null here and not
        // the award of an earlier parse.
        award = rt::Value::null();
        if (v.isString()) {
            try {
                award = JsonUtil::decode(v.asString());
            } catch (const JsonUtil::ParseError& e) {
                // The numbers were read above, so the log already names the id that came with this
                // data.
                Debug::error("Achievement::parse - the award of achievement " + std::to_string(id) +
                             " is no JSON: " + e.what());
            }
        } else if (!v.isUndefined()) {
            // A value that needs no decoding is taken as it is.
            award = v;
        }
    }
}

rt::Value Achievement::toRecord() const {
    // Without an attached counter the record still has its "field" key, holding an empty text.
    return rt::Value::object({{"id", id},
                              {"code", code},
                              {"value", value},
                              {"cond", cond},
                              {"field", relatedCounter ? relatedCounter->field() : std::string()}});
}
