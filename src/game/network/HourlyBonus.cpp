/*
 * Counts the hour from a time stored on the user and runs one collection at a time. collectBonus
 * writes the press time before it calls the server; the answer then reaches onAnswer or onFailure,
 * which free collecting_ and either confirm the bonus, keep the written time or put the old one
 * back. Callbacks that can outlive the object hold a weak_ptr to alive_ and do nothing once it is
 * gone.
 */
#include "network/HourlyBonus.h"

#include <cmath>

#include "Framework.h"
#include "GameApi.h"
#include "engine/classes/Locale.h"
#include "engine/debug/Debug.h"
#include "engine/events/ApplicationEventType.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/transport/HttpChecker.h"
#include "engine/user/User.h"
#include "engine/utils/JsonUtil.h"
#include "engine/utils/Time.h"
#include "model/common/TimeBonusLinks.h"
#include "rt/core/Numeric.h"
#include "rt/engine/Engine.h"

namespace {
double lastTime() {
    // A missing or unreadable time counts as 0, long ago, so the bonus is then collectable.
    double t = Framework::user().get(HourlyBonus::FIELD).toNumber();
    return std::isfinite(t) ? t : 0;
}

void message(const std::string& text, const std::string& title) {
    if (TimeBonusLinks::showMessage) TimeBonusLinks::showMessage(text, title, "ok");
}
}  // namespace

HourlyBonus::HourlyBonus() {
    timer_ = rt::Runtime::setIntervalOnCurrent(
        run_, TICK_MS, [] { EventDispatcherFW::dispatchEventWith(ApplicationEventType::TIME_BONUS_TIMER_CHANGE); });
    if (!timer_) Debug::warn("HourlyBonus - no loop to tick on");
}

HourlyBonus::~HourlyBonus() { rt::Runtime::clearTimerOn(run_, timer_); }

int32_t HourlyBonus::timeToBonus() const {
    double left = INTERVAL - (Time::serverUnixTime() - lastTime());
    // A value too large for int32_t becomes the nearest limit instead of overflowing.
    return rt::integerOf<int32_t>(left).value_or(left < 0 ? INT32_MIN : INT32_MAX);
}

void HourlyBonus::collectBonus(std::function<void()> cb) {
    const double now = Time::serverUnixTime();
    const double last = lastTime();
    // Exactly 3600 s is still too early: timeToBonus gives 0 then and the press is ignored.
    if (now - last <= INTERVAL) return;
    if (collecting_) return;  // a second press while the first is on its way
    pending_ = std::move(cb);
    if (!HttpChecker::connectionAvailable()) {
        message(Locale::T("menu_faild_connect_msg"), "");
        return;
    }
    previousTime_ = last;
    // Kept so that restoreTime can tell this write from a later one by other code.
    writtenTime_ = now;
    Framework::user().set(FIELD, rt::Value(now));
    collecting_ = true;
    std::weak_ptr<bool> alive = alive_;
    GameApi::callGame(GameApi::GAME__GET_HOUR_BONUS, rt::Value::object(),
                      HttpCallback([this, alive](const rt::Value& data) {
                          if (alive.lock()) onAnswer(data);
                      }),
                      HttpCallback([this, alive](const rt::Value&) {
                          if (alive.lock()) onFailure();
                      }));
}

void HourlyBonus::onAnswer(const rt::Value& data) {
    collecting_ = false;
    // Two answers confirm the bonus: the bare text "ok", or an object with a positive "bonus".
    const bool success =
        (data.isString() && data.asString() == "ok") || (data.isObject() && data["bonus"].toNumber() > 0);
    if (success) {
        // Moved out first, so pending_ is already empty while the callback runs.
        auto cb = std::move(pending_);
        pending_ = nullptr;
        if (cb) cb();
        // Replaces the press time, so the full hour counts from the confirmation.
        Framework::user().set(FIELD, rt::Value(Time::serverUnixTime()));
        // The balance the server confirms: the answer's when it carries one, else the player read again.
        if (data.isObject() && data.has("credits")) {
            User::updateUser(rt::Value::object({{"credits", data["credits"]}}), Framework::user());
        } else if (TimeBonusLinks::updateUserData) {
            TimeBonusLinks::updateUserData();
        }
        showPromoLater();
        return;
    }
    pending_ = nullptr;
    const rt::Value serverTime = data.isObject() ? data[FIELD] : rt::Value();
    // A verdict ("bonus" 0: collected already) keeps the time; anything else collected nothing.
    const bool verdict = data.isObject() && data.has("bonus") && !data.has("error");
    // A time sent by the server wins in either case. Without one, {"bonus": 0} keeps the press
    // time, while an answer with "error" brings the old time back.
    if (serverTime.isNumber() && std::isfinite(serverTime.asNumber()))
        Framework::user().set(FIELD, serverTime);
    else if (!verdict)
        restoreTime();
    Debug::error("Hourly bonus collect error " + JsonUtil::stringify(data));
    message(Locale::T("bonusAlreadyCollected"), Locale::T("oops"));
}

void HourlyBonus::onFailure() {
    collecting_ = false;
    pending_ = nullptr;
    restoreTime();
    Debug::warn("HourlyBonus::collectBonus - the collection did not reach the server; the bonus stays collectable");
}

void HourlyBonus::restoreTime() {
    // If the field was 1000 and the press wrote 5000, a field still at 5000 goes back to 1000; a
    // field that has become 4900 meanwhile is left alone.
    if (lastTime() == writtenTime_) Framework::user().set(FIELD, rt::Value(previousTime_));
}

void HourlyBonus::showPromoLater() {
    std::weak_ptr<bool> alive = alive_;
    auto show = [alive] {
        if (alive.lock() && TimeBonusLinks::showNextPromo) TimeBonusLinks::showNextPromo(PROMO_PLACE);
    };
    // On the display's frame clock when there is one (it pauses with the display), else on the loop.
    if (rt::Engine* engine = rt::Engine::current())
        engine->clock().delayCall(ANIMATION_PLAY_TIME, show);
    else if (run_)
        run_->setTimeout(ANIMATION_PLAY_TIME * 1000.0, show);
}
