/*
 * Groups the wheel records by wheel id and turns a spin's answer into credits. getSpinResult asks
 * the server, and onAnswer or failed sets result_ before telling the bus, so listeners can read it
 * at once. getReward then pays what rewardOf works out from result_, with the local tables filling
 * the gaps, so it belongs after the spin's event. drawSector and updateDailyBonusCount work apart
 * from this path and leave result_ alone.
 */
#include "network/WheelDailyBonus.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "Framework.h"
#include "GameApi.h"
#include "GameFacade.h"
#include "engine/classes/Locale.h"
#include "engine/debug/Debug.h"
#include "engine/events/ApplicationEventType.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/transport/HttpChecker.h"
#include "engine/user/User.h"
#include "engine/utils/JsonUtil.h"
#include "engine/utils/Time.h"
#include "model/common/CommonVariables.h"
#include "model/common/TimeBonusLinks.h"
#include "model/game/slots/GameModel.h"
#include "model/game/slots/vips/VipVO.h"
#include "model/game/slots/vips/VipsModel.h"
#include "rt/core/Numeric.h"
#include "rt/core/Random.h"

namespace {
// A whole number from a record or an answer (numbers may come as text).
std::optional<int> wholeOf(const rt::Value& v) {
    // Nil is sorted out before the conversion, so a missing field stays "no value" and cannot pass
    // for a number.
    if (v.isNil()) return std::nullopt;
    double d = v.toNumber();
    return rt::integerOf<int>(d);
}

std::optional<double> numberOf(const rt::Value& v) {
    if (v.isNil()) return std::nullopt;
    double d = v.toNumber();
    if (!std::isfinite(d)) return std::nullopt;
    return d;
}

// One lasting empty list, so getWheelConfig can return a reference even for an unknown wheel.
const std::vector<rt::Value>& none() {
    static const std::vector<rt::Value> empty;
    return empty;
}
}  // namespace

WheelDailyBonus::WheelDailyBonus() : returnBonusData_(CommonVariables::ReturnBonus) {
    const rt::Value& table = CommonVariables::Whell;
    if (const auto* rows = table.items()) {
        for (const auto& row : *rows) {
            auto id = wholeOf(row["idWheel"]);
            // Both numbers are checked here because the sort below dereferences the sector number
            // without a test; a record let in without one would break it.
            if (!id || !wholeOf(row["slotNum"])) {
                Debug::error("WheelDailyBonus - a wheel record without its wheel or sector: " +
                             JsonUtil::stringify(row));
                continue;
            }
            wheelData_[*id].push_back(row);
        }
    }
    // The stable sort keeps records with the same slotNum in table order, and sector() returns the
    // first of them.
    for (auto& [id, sectors] : wheelData_)
        std::stable_sort(sectors.begin(), sectors.end(), [](const rt::Value& a, const rt::Value& b) {
            return *wholeOf(a["slotNum"]) < *wholeOf(b["slotNum"]);
        });
}

const std::vector<rt::Value>& WheelDailyBonus::getWheelConfig(int wheelId) const {
    auto it = wheelData_.find(wheelId);
    return it == wheelData_.end() ? none() : it->second;
}

std::optional<rt::Value> WheelDailyBonus::sector(int slotNum) const {
    for (const auto& s : getWheelConfig(DAILY_WHEEL))
        if (wholeOf(s["slotNum"]) == slotNum) return s;
    return std::nullopt;
}

void WheelDailyBonus::getSpinResult() {
    // Being offline takes the same way as a failed request, so a listener waiting for the spin
    // still gets its event.
    if (!HttpChecker::connectionAvailable()) {
        failed(rt::Value());
        return;
    }
    GameApi::callGame(GameApi::GAME__SPIN_WHEEL, rt::Value::object(),
                      HttpCallback([this](const rt::Value& a) { onAnswer(a); }),
                      HttpCallback([this](const rt::Value& e) { failed(e); }));
}

void WheelDailyBonus::onAnswer(const rt::Value& answer) {
    // The sector must be one of wheel 1: nothing reads past its list.
    auto slot = answer.isObject() && !answer.has("error") ? wholeOf(answer["slotNum"]) : std::nullopt;
    if (!slot || !sector(*slot)) return failed(answer);
    result_ = answer;
    EventDispatcherFW::dispatchEventWith(ApplicationEventType::WHEEL_RESPOND_RECIEVED, answer);
}

void WheelDailyBonus::failed(const rt::Value& answer) {
    Debug::error("Process wheel result error " + JsonUtil::stringify(answer));
    if (TimeBonusLinks::showMessage)
        TimeBonusLinks::showMessage(Locale::T("something_wrong_press_ok"), Locale::T("oops"), Locale::T("ok"));
    // Cleared before the event, so neither a listener nor a later rewardOf sees the previous
    // spin's answer.
    result_ = rt::Value();
    EventDispatcherFW::dispatchEventWith(ApplicationEventType::WHEEL_RESPOND_RECIEVED);
}

double WheelDailyBonus::returnBonusByDay(int day) const {
    auto v = numberOf(returnBonusData_.isObject() ? returnBonusData_["day" + std::to_string(day)] : rt::Value());
    // The table holds percent: 150 becomes 1.5.
    return v ? *v / 100 : 0;
}

double WheelDailyBonus::returnVipBonus() const {
    VipsModel* vips = GameFacade::vips();
    const VipVO* vip = vips ? vips->getVip(Framework::user().get("vipStatus").toInt()) : nullptr;
    return vip ? vip->dailyBonus() / 100.0 : 0;
}

long long WheelDailyBonus::rewardOf(int pos) const {
    auto s = sector(pos);
    const int streak = rt::integerOr(Framework::user().get("dailyBonusCount"), 0, "daily wheel streak");
    // The streak counts from 0 and the table's days from 1, so a streak of 0 reads "day1". The
    // saturating sum keeps a huge stored streak from overflowing.
    const int day = rt::saturatingAdd(streak, 1);
    // The answer's values, which the claim panel shows; the local tables only where it lacks one.
    auto reward = numberOf(result_.isObject() ? result_["reward"] : rt::Value());
    if (!reward && s) reward = numberOf((*s)["reward"]);
    auto multiply = numberOf(result_.isObject() ? result_["multiply"] : rt::Value());
    const double dayShare = multiply ? *multiply / 100 : returnBonusByDay(day);
    // The two shares are added, not multiplied: reward 1000, multiply 150 and a VIP bonus of 25
    // give 1000 * (1.5 + 0.25) = 1750. A reward found nowhere counts as 0.
    const double credit = reward.value_or(0) * (dayShare + returnVipBonus());
    // A credit that does not fit a long long pays 0.
    return rt::integerOf<long long>(credit).value_or(0);
}

void WheelDailyBonus::getReward(int pos) {
    const long long credit = rewardOf(pos);
    // Raises the shown balance at once, without waiting for the player to be read again.
    if (GameModel* model = GameFacade::model()) model->setCredits(model->credits() + static_cast<double>(credit));
    // The time of the last bonus changes only when the answer carries a readable "stime".
    if (result_.isObject() && numberOf(result_["stime"]))
        Framework::user().set("lastDailyBonusTime", rt::Value(*numberOf(result_["stime"])));
    // The server's balance replaces the local sum.
    if (TimeBonusLinks::updateUserData) TimeBonusLinks::updateUserData();
}

std::optional<rt::Value> WheelDailyBonus::drawSector() const {
    // A copy, because the loop below empties it while the wheel's own list must stay whole.
    std::vector<rt::Value> left = getWheelConfig(DAILY_WHEEL);
    std::vector<rt::Value> shuffled;
    rt::Random& random = rt::Random::named("WheelDailyBonus");
    while (!left.empty()) {
        // Scaling by size - 1 keeps the rounded index inside the list: with three sectors left,
        // 0.5 gives index 1 and the highest possible index is 2.
        size_t at = static_cast<size_t>(std::lround(random.uniform() * static_cast<double>(left.size() - 1)));
        shuffled.push_back(left[at]);
        left.erase(left.begin() + static_cast<long>(at));
    }
    const int number = static_cast<int>(random.uniform() * 100);
    double sum = 0;
    for (const auto& s : shuffled) {
        // Chances add up in shuffled order until they reach the drawn number: with 30, 50, 20 and
        // a draw of 45 the sums are 30, then 80, so the second sector wins. A record without a
        // chance adds 0.
        sum += numberOf(s["chance"]).value_or(0);
        if (sum >= number) return s;
    }
    // Reached when the wheel has no sectors or its chances add up to less than the drawn number.
    return std::nullopt;
}

void WheelDailyBonus::updateDailyBonusCount() {
    auto& user = Framework::user();
    const double now = Time::serverUnixTime();
    const double lastUpdate = numberOf(user.get("lastDailyBonusCountUpdate")).value_or(0);
    // Offline or within a day of the last update the streak is kept as it is.
    if (!HttpChecker::connectionAvailable() || now - lastUpdate <= DAY_SECONDS) return;
    int count = rt::integerOr(user.get("dailyBonusCount"), 0, "daily wheel streak");
    std::tm t{};
    const std::string visit = user.get("lastVisit").toString();
    // All six fields must be read; a shorter or differently shaped text leaves `read` false and
    // the streak restarts at 0.
    bool read = std::sscanf(visit.c_str(), "%d-%d-%d %d:%d:%d", &t.tm_year, &t.tm_mon, &t.tm_mday, &t.tm_hour,
                            &t.tm_min, &t.tm_sec) == 6;
    double visitTime = 0;
    if (read) {
        // std::tm counts years from 1900 and months from 0, so 2024-03 becomes 124 and 2. timegm
        // takes the fields as UTC, whatever the device's time zone.
        t.tm_year -= 1900;
        t.tm_mon -= 1;
        visitTime = static_cast<double>(timegm(&t));
    }
    // A visit less than a day ago raises the streak, 3 to 4, and 4 stays 4; an older visit resets
    // it to 0.
    count = read && now - visitTime < DAY_SECONDS ? std::min(rt::saturatingAdd(count, 1), MAX_STREAK) : 0;
    user.set("dailyBonusCount", rt::Value(count));
}
