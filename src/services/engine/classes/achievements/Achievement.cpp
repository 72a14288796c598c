#include "engine/classes/achievements/Achievement.h"

#include "engine/classes/achievements/AchievementCounter.h"
#include "engine/debug/Debug.h"
#include "engine/utils/JsonUtil.h"
#include "engine/utils/ObjectUtils.h"

namespace {}  // namespace

Achievement::Achievement(const rt::Value& row) {
    if (!row.isNil()) parse(row);
}

void Achievement::parse(const rt::Value& data) {
    if (!data.isObject()) return;
    for (const std::string& key : data.keys()) {
        const rt::Value v = data.get(key);
        if (key == "id")
            id = v.toInt();
        else if (key == "order_id")
            order_id = v.toInt();
        else if (key == "code")
            code = ObjectUtils::textOf(v);
        else if (key == "cond")
            cond = ObjectUtils::textOf(v);
        else if (key == "value")
            value = v.toInt();
        else if (key == "place")
            place = v.toInt();
        else if (key == "completedDate")
            completedDate = ObjectUtils::textOf(v);
        else if (key == "awardedDate")
            awardedDate = ObjectUtils::textOf(v);
        else if (key == "enabled")
            enabled = ObjectUtils::isOne(v);
        else if (key == "completed")
            completed = ObjectUtils::isOne(v);
        else if (key == "awarded")
            awarded = ObjectUtils::isOne(v);
        else if (key == "notificated")
            notificated = ObjectUtils::isOne(v);
        else if (key == "award") {
            award = rt::Value::null();
            if (v.isString()) {
                try {
                    award = JsonUtil::decode(v.asString());
                } catch (const JsonUtil::ParseError& e) {
                    Debug::error("Achievement::parse - the award of achievement " + std::to_string(id) +
                                 " is no JSON: " + e.what());
                }
            } else if (!v.isUndefined()) {
                award = v;
            }
        }
    }
}

rt::Value Achievement::toRecord() const {
    return rt::Value::object({{"id", id},
                              {"code", code},
                              {"value", value},
                              {"cond", cond},
                              {"field", relatedCounter ? relatedCounter->field() : std::string()}});
}
