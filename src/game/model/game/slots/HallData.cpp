/*
 * Turns a row of the halls table into a record and answers who may enter the hall. Parsing copies
 * the plain fields, then adds derived entries to the settings, applies the closing time and looks
 * up the matching rooms row for the room settings. The access checks later combine the parsed
 * enabled flag and level gate with the purchase flag and the tags.
 */
#include "model/game/slots/HallData.h"

#include <cmath>

#include "Framework.h"
#include "engine/debug/Debug.h"
#include "engine/user/User.h"
#include "engine/utils/JsonUtil.h"
#include "engine/utils/ObjectUtils.h"
#include "engine/utils/Time.h"
#include "model/common/CommonVariables.h"
#include "model/common/TokensCommon.h"
#include "rt/core/Runtime.h"

namespace {

// parseInt of a value's text: NaN when it does not start with a number.
double leadingInt(const rt::Value& v) {
    // A number is truncated directly, 3.9 to 3. Text keeps its leading digits: "12 coins" gives
    // 12, "coins" gives NaN.
    if (v.isNumber()) return std::trunc(v.asNumber());
    std::string s = ObjectUtils::textOf(v);
    const char* begin = s.c_str();
    char* end = nullptr;
    long long n = std::strtoll(begin, &end, 10);
    return end == begin ? NAN : static_cast<double>(n);
}
}  // namespace

HallData::HallData(const rt::Value& row) {
    // An undefined row, the default argument, keeps the member defaults silently; a null one
    // reaches parse and is logged.
    if (!row.isUndefined()) parse(row);
}

void HallData::parse(const rt::Value& row) {
    if (!row.isObject()) {
        Debug::error("Cant parse HallData object. Data is null.");
        return;
    }
    if (row.has("id")) id_ = row.get("id").toInt();
    if (row.has("order_id")) orderId_ = row.get("order_id").toInt();
    if (row.has("code")) {
        code_ = ObjectUtils::textOf(row.get("code"));
        name_ = TokensCommon::items.has(code_) ? TokensCommon::items.get(code_) : rt::Value::null();
    }
    if (row.has("type")) type_ = ObjectUtils::textOf(row.get("type"));
    if (row.has("subtype")) subtype_ = ObjectUtils::textOf(row.get("subtype"));
    // Only a leading 1 enables the hall: "true" reads as NaN, which equals nothing, and so
    // disables it.
    if (row.has("enabled")) enabled_ = leadingInt(row.get("enabled")) == 1;
    if (row.has("allowed_level")) allowedLevel_ = row.get("allowed_level").toInt();
    if (row.has("payoff_rate")) payoffRate_ = row.get("payoff_rate").toNumber();
    // Without a settings object the previous settings and room settings stay, and no closing time
    // is applied.
    if (!row.has("settings") || !row.get("settings").isObject()) return;
    settings_ = row.get("settings");
    settings_.set("cardBasePrice", leadingInt(settings_.get("CARD_BASE_PRICE")));
    settings_.set("coinsPerBingo", leadingInt(settings_.get("COINS_PER_BINGO")));
    rt::Value awards = rt::Value::null();
    if (settings_.get("AWARDS").isString()) {
        try {
            awards = JsonUtil::parse(settings_.get("AWARDS").asString());
        } catch (const JsonUtil::ParseError&) {
            Debug::error("HallData::parse - AWARDS of hall " + std::to_string(id_) + " is not JSON");
        }
    }
    settings_.set("awards", awards);
    std::string closing = closingSoon();
    if (!closing.empty()) {
        double at = leadingInt(closing);
        double now = Time::serverUnixTime();
        // Tested only while parsing. With a closing time of 1000, a clock at 1000 leaves the hall
        // enabled and 1001 disables it; a tag without a number is NaN and closes nothing.
        if (std::isfinite(at) && at - now < 0) enabled_ = false;
    }
    // A hall of type "special" and subtype "speed" takes the settings of the "speed" room.
    const std::string roomType = type_ == TYPE_DEFAULT ? type_ : subtype_;
    roomSettings_.parse(roomByHallTypeAndRank(roomType, "skilled").get("settings"));
}

rt::Value HallData::roomByHallTypeAndRank(const std::string& type, const std::string& rank) {
    for (const rt::Value& row : [] {
             std::vector<rt::Value> all;
             const rt::Value& t = CommonVariables::Rooms;
             if (const auto* dense = t.items()) all = *dense;
             if (const auto* m = t.members())
                 for (const auto& e : *m) all.push_back(e.second);
             return all;
         }()) {
        if (row.isObject() && ObjectUtils::textOf(row.get("type")) == type &&
            ObjectUtils::textOf(row.get("codeRanks")) == rank)
            return row;
    }
    return rt::Value::null();
}

bool HallData::tag(const char* key) const {
    return settings_.has(key) && ObjectUtils::textOf(settings_.get(key)) == "true";
}

bool HallData::openForAll() const { return Framework::user().level() > 1 && tag("TAG_OPEN_FOR_ALL"); }

bool HallData::isNew() const { return tag("TAG_NEW"); }

std::string HallData::closingSoon() const {
    return settings_.has("TAG_CLOSING_SOON") ? ObjectUtils::textOf(settings_.get("TAG_CLOSING_SOON")) : std::string();
}

bool HallData::unlimitedBoosters() const { return tag("UNLIMITED_BOOSTERS"); }

bool HallData::isAllowedNow(int level) const {
    if (level == 0) level = Framework::user().level();
    // A disabled hall stays shut even when bought. The open-for-all tag tests the own player's
    // level, not the level passed in.
    return enabled_ && (allowedLevel_ <= level || buyed_ || openForAll());
}
