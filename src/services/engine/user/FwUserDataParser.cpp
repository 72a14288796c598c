/*
 * Applies a received record to the player in two passes. Keys with rules of their own are written
 * first and mostly removed from the record, so that the generic pass, which takes what is left,
 * does not write them again. The caller's record is therefore changed by parsing. Completing the
 * payer summary is a separate call that reads the player's stored payer status, so that status has
 * to be up to date before it.
 */
#include "engine/user/FwUserDataParser.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "engine/debug/Debug.h"
#include "engine/user/User.h"
#include "engine/utils/JsonUtil.h"
#include "engine/utils/ObjectUtils.h"
#include "rt/core/StaticState.h"

static const rt::StaticState::Join joinReset{"FwUserDataParser", &FwUserDataParser::reset};

// The callback is static and outlives each parser, so it is dropped here.
void FwUserDataParser::reset() { sendGAEvent = nullptr; }

namespace {
// The number 0 does not count as empty, unlike false, an empty text or a container without
// entries.
bool empty(const rt::Value& v) {
    return v.isNil() || (v.isString() && v.asString().empty()) || (v.isBool() && !v.asBool()) ||
           (v.isContainer() && v.size() == 0 && v.members()->empty());
}

// parseFloat: the number at the start of a text; NaN when there is none.
double leadingNumber(const rt::Value& v) {
    if (v.isNumber()) return v.asNumber();
    if (!v.isString()) return NAN;
    const char* s = v.asString().c_str();
    char* end = nullptr;
    double d = std::strtod(s, &end);
    return end == s ? NAN : d;
}

constexpr std::array<const char*, 13> kOperands{
    "not_payer", "not_active_payer", "active_payer",  "spend_any",  "spend_low",  "spend_mid",  "spend_high",
    "pur_cnt_1", "pur_cnt_2_3",      "pur_cnt_3plus", "pur_tr_low", "pur_tr_mid", "pur_tr_high"};
}  // namespace

void FwUserDataParser::parse(const rt::Value& data) {
    if (!data.isObject()) return;
    if (data.has("lifeTime")) {
        double given = data.get("lifeTime").toNumber();
        int stored = user_.get("lifeTime").toInt();
        // Life time only grows: with 100 stored, a given 90 is ignored and 120 is written. The key
        // goes either way, or the generic pass could still write the lower value.
        if (stored == 0 || stored < given) write("lifeTime", data.get("lifeTime"));
        data.remove("lifeTime");
    }
    if (data.has("tutorialState")) {
        rt::Value state = data.get("tutorialState");
        if (!empty(state) && tutorialStatesCreate) tutorialStatesCreate(state);
        data.remove("tutorialState");
    }
    if (data.has("soundLevel")) {
        rt::Value raw = data.get("soundLevel");
        rt::Value levels = raw;
        if (raw.isString()) {
            try {
                levels = JsonUtil::parse(raw.asString());
            } catch (const JsonUtil::ParseError&) {
                Debug::error("FwUserDataParser::parse - soundLevel is not JSON, skipped");
                // Undefined passes neither branch below, so a text that does not parse leaves all
                // three levels unchanged.
                levels = rt::Value();
            }
        }
        if (levels.isObject() && levels.has("sounds") && levels.has("voice") && levels.has("music")) {
            write("soundLevel", levels.get("sounds"));
            write("voiceLevel", levels.get("voice"));
            write("musicLevel", levels.get("music"));
        } else if (!levels.isUndefined()) {
            write("soundLevel", levels);
        }
        data.remove("soundLevel");
    }
    if (data.has("is_registr") && ObjectUtils::isOne(data.get("is_registr"))) {
        user_.set("registration", true);
        if (sendGAEvent) sendGAEvent("LevelReached:Level1", 1, "");
        // Has to come before the generic pass, so that it takes the coins the player holds before
        // the rest of this record is applied.
        user_.set("firstBonusCount", user_.coins());
        // These two are copied, not removed: the generic pass still gets "countBoosters" and
        // "credits".
        if (data.has("countBoosters")) write("countBooster", data.get("countBoosters"));
        if (data.has("credits")) write("firstBonusChipsCount", data.get("credits"));
        data.remove("is_registr");
    }
    if (data.has("lotteryTickets")) {
        write("lotteryTickets", ObjectUtils::toArray(data.get("lotteryTickets"), true));
        data.remove("lotteryTickets");
    }
    for (const char* key : {"lastDailyBonusTime", "payerInfo", "activeScenarios"}) {
        if (!data.has(key)) continue;
        write(key, data.get(key));
        data.remove(key);
    }
    parseGeneric(data);
    UserVO& vo = user_.vo();
    // Runs last, so it also covers fields written by the passes above.
    for (const std::string& name : vo.names()) {
        UserVOField* f = vo.field(name);
        if (f->local) f->updatable = false;
    }
}

// The caller's object is filled in place, but anything else is replaced by a new one, so use the
// returned value.
rt::Value FwUserDataParser::parsePayerInfo(rt::Value data) {
    if (!data.isObject()) data = rt::Value::object();
    if (data.members()->empty()) {
        data.set("cnt", 0);
        data.set("sum", 0);
        data.set("max", 0);
    } else {
        data.set("sum", leadingNumber(data.get("sum")));
        data.set("max", leadingNumber(data.get("max")));
    }
    rt::Value ops = rt::Value::object({{"all", true}});
    // Each operand starts as false, so a test finds a value for those that do not apply. The later
    // writes to ops also reach the record that already holds it.
    for (const char* op : kOperands) ops.set(op, false);
    data.set("operands", ops);
    std::string status = user_.get("payerStatus").toString();
    if (status == "not_payer" || status == "not_active_payer" || status == "active_payer") ops.set(status, true);
    double sum = data.get("sum").toNumber();
    // Without spending, only "all" and the payer status can be true.
    if (sum == 0) return data;
    double cnt = data.get("cnt").toNumber();
    double max = data.get("max").toNumber();
    if (sum > 0.01) ops.set("spend_any", true);
    // Both limits belong to the middle band: sum 10, cnt 2 and max 7 set "spend_any", "spend_mid",
    // "pur_cnt_2_3" and "pur_tr_mid".
    ops.set(sum < 7 ? "spend_low" : sum <= 15 ? "spend_mid" : "spend_high", true);
    ops.set(cnt == 1 ? "pur_cnt_1" : cnt < 4 ? "pur_cnt_2_3" : "pur_cnt_3plus", true);
    ops.set(max < 7 ? "pur_tr_low" : max <= 15 ? "pur_tr_mid" : "pur_tr_high", true);
    return data;
}
