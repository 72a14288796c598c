/*
 * Fills a promotion from the server's loosely typed record and answers, one condition at a time,
 * whether it may be shown now. The update step turns texts, numbers and JSON into typed fields;
 * the checks then weigh those fields against the player's history entry, found by the promotion's
 * code, and the server clock. The period check also writes time_left and starts the timer, whose
 * ticks run that same check again and then notify listeners. Compatibility depends on a static
 * hook shared by all promotions.
 */
#include "model/promos/PromoData.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <optional>
#include <string>

#include "Framework.h"
#include "engine/debug/Debug.h"
#include "engine/user/FwUser.h"
#include "engine/utils/BooleanExpression.h"
#include "engine/utils/JsonUtil.h"
#include "engine/utils/StringUtils.h"
#include "engine/utils/Time.h"
#include "framework/SeamCheck.h"
#include "framework/SeamList.h"
#include "rt/core/Numeric.h"
#include "rt/core/StaticState.h"

namespace {

const rt::StaticState::Join joinReset{"PromoData", &PromoData::reset};
const SeamList::Join joinSeam{"PromoData", [] { return StaticSeamCheck()("idInList", PromoData::idInList).names(); }};

// An integer read the way the server's texts are read: a number is cut toward
// zero, a text gives its leading digits ("12abc" is 12); anything else is none.
std::optional<int32_t> parseInteger(const rt::Value& v) {
    if (v.isNumber()) return rt::integerOf<int32_t>(v.toNumber());
    if (!v.isString()) return std::nullopt;
    const std::string& s = v.asString();
    // The cast to unsigned char keeps bytes above 127 inside the range the character tests accept.
    size_t i = 0;
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
    // Summed as a double so that a long run of digits cannot overflow an integer here; the cut to
    // 32 bits comes at the end.
    double n = 0;
    size_t digits = 0;
    for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i, ++digits) n = n * 10 + (s[i] - '0');
    if (digits == 0) return std::nullopt;
    return rt::integerOf<int32_t>(negative ? -n : n);
}

int32_t integerOr0(const rt::Value& v) { return parseInteger(v).value_or(0); }

// A time of a history entry: a missing or unusable one counts as 0 (never).
double timeOr0(const rt::Value& entry, const char* field) {
    return rt::checkedUnixTime(entry[field], std::string("PromoData - history ") + field).value_or(0);
}

// A double read as the server's texts are read: leading number, else NaN.
double parseDouble(const rt::Value& v) {
    if (v.isNumber()) return v.toNumber();
    if (!v.isString()) return std::nan("");
    const std::string& s = v.asString();
    try {
        size_t used = 0;
        // Text after the number is ignored, so "1.5h" gives 1.5. A number too large for a double
        // throws as well and also ends as NaN.
        return std::stod(s, &used);
    } catch (const std::exception&) {
        return std::nan("");  // no number at the start of the text
    }
}

// Nil and empty text count as not sent, so update keeps the earlier value for the fields it guards
// with this.
bool present(const rt::Value& v) { return !v.isNil() && !v.toString().empty(); }

// Empty pieces are kept: "a,,b" gives three pieces, and an empty text gives one empty piece, so
// the result always has a first element.
std::vector<std::string> splitAtComma(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(',', start);
        out.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return out;
        start = at + 1;
    }
}

// Only such names may become part of a symbol, file name or address.
bool plainSkinName(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
    return true;
}

// Only true, the number 1 and the exact text "1" switch a skin on; a text such as "01" does not.
bool enabledFlag(const rt::Value& v) {
    if (v.isBool()) return v.asBool();
    if (v.isNumber()) return v.toNumber() == 1;
    return v.isString() && v.asString() == "1";
}

}  // namespace

PromoData::PromoData(const rt::Value& record) { update(record); }

// The timer's callback holds a bare pointer to this object, so it must not outlive it.
PromoData::~PromoData() { stopTimer(); }

// Without the hook, checkCompatibilityCondition passes for every promotion until it is set again.
void PromoData::reset() { idInList = nullptr; }

double PromoData::now() { return std::floor(Time::serverUnixTime()); }

// Looked up afresh on each call, so a changed history counts at the next check. Callers test
// isObject, since a player without an entry gets an undefined value.
rt::Value PromoData::historyEntry() const {
    rt::Value history = Framework::user().get("promosHistory");
    if (!history.isObject() || !history.has(code)) return rt::Value();
    return history.get(code);
}

void PromoData::update(const rt::Value& record) {
    if (!record.isObject()) return;
    // The plain integer fields become 0 when their key is there with an unusable value, unlike the
    // guarded ones below, which keep what they had.
    if (record.has("id")) id = integerOr0(record["id"]);
    if (record.has("code")) code = record["code"].toString();
    if (record.has("type")) type = record["type"].toString();
    if (record.has("levels_interval") && present(record["levels_interval"])) {
        std::vector<std::string> pieces = splitAtComma(record["levels_interval"].toString());
        // "[5,20)" splits into "[5" and "20)": the outer characters are the brackets, the rest the
        // bounds 5 and 20. "[5,~)" has no upper limit. Both pieces must be non-empty because their
        // first and last characters are read.
        if (pieces.size() >= 2 && !pieces[0].empty() && !pieces[1].empty()) {
            LevelsInterval l;
            l.left = pieces[0][0];
            l.from = integerOr0(rt::Value(pieces[0].substr(1)));
            l.right = pieces[1].back();
            std::string bound = pieces[1].substr(0, pieces[1].size() - 1);
            l.to = bound == "~" ? LEVEL_UNBOUNDED : integerOr0(rt::Value(bound));
            levels_interval = l;
        } else {
            Debug::error("Cannot parse levels_interval for promo [" + code + "]");
        }
    }
    if (record.has("place_to_show") && present(record["place_to_show"]))
        place_to_show = splitAtComma(record["place_to_show"].toString());
    if (record.has("priority")) priority = integerOr0(record["priority"]);
    if (record.has("incompatibility") && present(record["incompatibility"]))
        incompatibility = splitAtComma(record["incompatibility"].toString());
    if (record.has("audienceExpression") && present(record["audienceExpression"]))
        audience = record["audienceExpression"].toString();
    if (record.has("weekdays") && present(record["weekdays"])) weekdays = splitAtComma(record["weekdays"].toString());
    // A text without a number gives NaN, which checkPeriodCondition treats as no period at all.
    if (record.has("show_period") && !record["show_period"].isNil()) show_period = parseDouble(record["show_period"]);
    // Both fields may come as a ready object or as JSON text. When neither yields an object, the
    // error is logged and the previous value stays.
    for (const char* key : {"custom_settings", "skins"}) {
        rt::Value v = record[key];
        if (!record.has(key) || !present(v)) continue;
        rt::Value& field = std::string(key) == "skins" ? skins : custom_settings;
        if (v.isObject()) {
            field = v;
            continue;
        }
        try {
            rt::Value parsed = JsonUtil::decode(v.toString());
            if (parsed.isObject()) {
                field = parsed;
                continue;
            }
        } catch (const JsonUtil::ParseError&) {
            // Reported below like any text that is no object.
        }
        Debug::error(std::string("Cannot parse ") + key + " for promo [" + code + "]");
    }
    if (record.has("max_complete_count")) max_complete_count = integerOr0(record["max_complete_count"]);
    if (record.has("active_interval")) active_interval = integerOr0(record["active_interval"]);
    if (record.has("show_sale_button")) show_sale_button = parseInteger(record["show_sale_button"]) == 1;
    if (record.has("event_banner")) {
        rt::Value b = record["event_banner"];
        eventBannerSourceName = b.isNil() ? rt::Value(nullptr) : rt::Value(b.toString());
    }
}

bool PromoData::checkLevelCondition(int level) const {
    rt::Value levels = getCustomSetting("levels");
    // A "levels" list in the custom settings replaces the interval entirely: only the listed
    // numbers pass, and an empty list lets no level through.
    if (levels.isArray()) {
        for (const auto& v : *levels.items())
            if (v.isNumber() && v.toNumber() == level) return true;
        return false;
    }
    const LevelsInterval& l = levels_interval;
    // A square bracket includes its bound and any other character excludes it, so "[5,20)" takes 5
    // and 19 but not 20.
    bool lower = l.left == '[' ? level >= l.from : level > l.from;
    bool upper = l.right == ']' ? level <= l.to : level < l.to;
    return lower && upper;
}

bool PromoData::checkWeekdaysCondition() const {
    if (StringUtils::contains(weekdays, "all")) return true;
    // The offset is UTC minus local time, in minutes. At 1700000000 with an offset of -120 the
    // local time is 1700007200, which is day 19676; (19676 + 4) % 7 is 3, a Wednesday, as Sunday
    // is 0.
    double local = now() - Time::deviceTimezoneOffsetMinutes() * 60;
    const long long day = rt::integerOf<long long>(std::floor(local / 86400)).value_or(0);
    int weekday = static_cast<int>(((day + 4) % 7 + 7) % 7);  // 1 January 1970 was a Thursday
    return StringUtils::contains(weekdays, std::to_string(weekday));
}

bool PromoData::checkAudienceCondition(const rt::Value& payerInfo) const {
    rt::Value given = payerInfo.isObject() ? payerInfo["operands"] : rt::Value();
    // Copied so that adding "all" below does not change the player's own payer info.
    rt::Value operands = given.isObject() ? given.shallowCopy() : rt::Value::object();
    // "all" holds for every player, also one whose payer info has not come yet.
    if (!operands.has("all")) operands.set("all", true);
    return BooleanExpression::exec(audience, operands);
}

bool PromoData::checkPeriodCondition() {
    if (!(show_period > 0)) return true;
    rt::Value entry = historyEntry();
    const double t = now();
    // Without an entry the last show counts as time 0, so the elapsed time is the whole clock
    // value and exceeds any ordinary period.
    const double sinceShow = t - (entry.isObject() ? timeOr0(entry, "last_showed_date") : 0);
    const double sinceCompletion = t - (entry.isObject() ? timeOr0(entry, "last_completed_date") : 0);
    const double period = show_period * 3600;
    if (active_interval == -1) return sinceShow >= period;
    if (!entry.isObject()) return true;
    // The window is open while the last show is recent and no completion falls within the same
    // span. With an interval of 3600 and a show 600 seconds ago, 3000 seconds are left. An open
    // window passes even though the period since the show has not gone by.
    if (sinceShow <= active_interval && sinceCompletion > active_interval) {
        // A show dated ahead of the clock leaves more than the interval: held at the longest.
        time_left = rt::integerOf<int32_t>(active_interval - sinceShow).value_or(INT32_MAX);
        startTimer();
        return true;
    }
    // The window is closed. The timer is not stopped here; onTick does that when it next finds the
    // negative value.
    time_left = -1;
    return sinceShow >= period;
}

bool PromoData::checkCompatibilityCondition() const {
    if (!idInList) return true;
    for (const auto& text : incompatibility) {
        auto other = parseInteger(rt::Value(text));
        // Entries without a leading integer are skipped; the others are ids, not codes.
        if (other && idInList(*other)) return false;
    }
    return true;
}

bool PromoData::checkCompleteCountCondition() const {
    rt::Value entry = historyEntry();
    // -1 means no limit. With a limit of 3, stored counts 0 to 2 pass and 3 fails.
    if (!entry.isObject() || max_complete_count == -1) return true;
    return integerOr0(entry["completeCount"]) < max_complete_count;
}

bool PromoData::checkDontShowAgainCondition() const {
    rt::Value entry = historyEntry();
    if (!entry.isObject()) return true;
    return parseInteger(entry["dontShowAgain"]) == 0;
}

unsigned PromoData::getShowConditions(const std::string& place) {
    auto& user = Framework::user();
    // Each condition is its own bit, so the sum works as a mask; all eight together give 510. No
    // check is skipped when an earlier one fails, so the period check can start the timer even for
    // a promotion that may not be shown.
    unsigned sum = 0;
    if (StringUtils::contains(place_to_show, place)) sum += CONDITION_PLACE_TO_SHOW;
    if (checkWeekdaysCondition()) sum += CONDITION_WEEKDAYS;
    if (checkLevelCondition(user.level())) sum += CONDITION_LEVEL;
    if (checkAudienceCondition(user.get("payerInfo"))) sum += CONDITION_AUDIENCE;
    if (checkCompatibilityCondition()) sum += CONDITION_COMPATIBILITY;
    if (checkDontShowAgainCondition()) sum += CONDITION_DONT_SHOW_AGAIN;
    if (checkCompleteCountCondition()) sum += CONDITION_COMPLETE_COUNT;
    if (checkPeriodCondition()) sum += CONDITION_PERIODIC;
    return sum;
}

void PromoData::startTimer() {
    // The period check calls this on every tick of an open window; a running timer is left alone.
    if (!timer_.pending()) timer_.every(TICK_MS, [this] { onTick(); });
}

void PromoData::stopTimer() { timer_.stop(); }

void PromoData::onTick() {
    // Tested before the check, so the tick that closes the window still reaches listeners with
    // time_left at -1 and the following one stops the timer. Stopping first also lets the check
    // start it again if a new window has opened.
    if (time_left < 0) stopTimer();
    checkPeriodCondition();
    events_.dispatchEventWith(EVENT_TIMER_TICK, rt::Value(code));
}

bool PromoData::hasCustomSetting(const std::string& name) const {
    return custom_settings.isObject() && custom_settings.has(name);
}

rt::Value PromoData::getCustomSetting(const std::string& name) const {
    if (!hasCustomSetting(name)) return nullptr;
    return custom_settings[name];
}

int PromoData::getCustomInteger(const std::string& name, int fallback) const {
    // An absent setting comes back as null, which gives no integer and so leads to the fallback.
    return parseInteger(getCustomSetting(name)).value_or(fallback);
}

std::string PromoData::getNextSkin() const {
    rt::Value entry = historyEntry();
    long long rotation = 0;
    if (entry.isObject()) {
        rotation = integerOr0(entry["skinsRotation"]);
        // After more than a day the next skin is due. The advanced number is only used here, not
        // stored, so repeated calls agree until the history or the day changes.
        if (now() - timeOr0(entry, "last_skin_changed_date") > 86400) ++rotation;
    }
    std::vector<std::string> allowed;
    if (skins.isObject()) {
        for (const auto& name : skins.keys()) {
            if (!enabledFlag(skins[name])) continue;
            if (name == "default") {
                allowed.emplace_back();
            } else if (plainSkinName(name)) {
                allowed.push_back(name);
            } else {
                Debug::error("PromoData - the skin [" + name + "] of promo [" + code + "] is no plain name, skipped");
            }
        }
    }
    // The default skin stands in when nothing is enabled, which also keeps the modulo below from
    // dividing by zero.
    if (allowed.empty()) allowed.emplace_back();
    // Sorting makes the rotation independent of the key order. With default, gold and red enabled
    // the list is "", "gold", "red", and rotation 4 picks index 1, "gold".
    std::sort(allowed.begin(), allowed.end());
    const long long n = static_cast<long long>(allowed.size());
    // The second modulo brings a negative rotation into range: -1 of 3 gives index 2.
    return allowed[static_cast<size_t>(((rotation % n) + n) % n)];
}
