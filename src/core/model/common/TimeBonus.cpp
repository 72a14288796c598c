/*
 * Runs the countdown and collection of a repeating credit bonus. update derives the time left from
 * the player's stored collection time; collect sends the game action through TimeBonusLinks once
 * the bonus is ready, and the answer comes back to onCollect. There the collection time is stored,
 * the countdown restarted, the player refreshed and the result announced. Replies can arrive late,
 * so the callbacks hold a weak reference to alive_ and check it before touching the object.
 */
#include "model/common/TimeBonus.h"

#include <cmath>

#include "engine/debug/Debug.h"
#include "engine/events/ApplicationEventType.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/sound/SoundManager.h"
#include "engine/utils/StringUtils.h"
#include "engine/utils/Time.h"
#include "model/common/CommonVariables.h"
#include "model/common/TimeBonusController.h"
#include "model/common/TimeBonusLinks.h"

TimeBonus::TimeBonus(Kind kind) : kind_(std::move(kind)) { update(); }

// The controller holds raw pointers, so a bonus must leave its list before the memory goes.
TimeBonus::~TimeBonus() { TimeBonusController::forget(this); }

rt::Value TimeBonus::playerField(std::string_view name) {
    return TimeBonusLinks::playerField ? TimeBonusLinks::playerField(name) : rt::Value();
}

std::optional<std::string> TimeBonus::timeLeftString() const { return StringUtils::getTimeString(time_); }

void TimeBonus::update() {
    double last = playerField(kind_.testField).toNumber();
    // A field that reads as no finite number counts as never collected, which puts the next
    // collection far in the past.
    if (!std::isfinite(last)) last = 0;
    // With a last collection at 1000, an interval of 10800 and a clock at 5000, 6800 seconds are
    // left; at 11800 the result is 0 and the bonus is ready.
    time_ = last + kind_.interval - Time::serverUnixTime();
    ready_ = time_ <= 0;
}

double TimeBonus::amount() const { return levelAmount(kind_.levelColumn); }

void TimeBonus::collect() {
    // This is the readiness found by the last update, not a fresh look at the clock.
    if (ready()) send(kind_.collectAction);
}

double TimeBonus::levelAmount(std::string_view column) const {
    const rt::Value& levels = CommonVariables::Levels;
    int level = playerField("level").toInt();
    // The level table may be an array indexed by level or an object keyed by its decimal text, so
    // level 7 reads index 7 or key "7".
    rt::Value row = levels.isArray() ? levels[level] : levels.get(std::to_string(level));
    double v = row[column].toNumber();
    return std::isfinite(v) ? v : 0;
}

void TimeBonus::send(const std::string& action) {
    if (collecting_) return;
    if (!TimeBonusLinks::callGame) {
        Debug::warn("TimeBonus::collect - no game API for " + kind_.code);
        return;
    }
    // Set before the call, because an answer delivered during callGame would otherwise clear the
    // flag first and leave it stuck at true.
    collecting_ = true;
    std::weak_ptr<bool> alive = alive_;
    TimeBonusLinks::callGame(
        action, rt::Value::object({{"locale", playerField("locale")}}),
        [this, alive](const rt::Value& data) {
            // The flag is cleared inside onCollect, so an override has to call the base version or
            // no further collection can be sent.
            if (alive.lock()) onCollect(data);
        },
        [this, alive](const rt::Value&) {
            if (!alive.lock()) return;
            // Nothing was collected: the bonus stays as it was, ready for another press.
            collecting_ = false;
            Debug::warn("TimeBonus::collect - " + kind_.code + " did not reach the server");
        });
}

void TimeBonus::playSoundOnNextRefresh() {
    if (soundPending_) return;  // one registration, as for any listener added twice
    soundPending_ = true;
    std::weak_ptr<bool> alive = alive_;
    EventDispatcherFW::addEventListener(
        FwEventType::USER_DATA_UPDATED,
        [this, alive](const FwEvent& e) {
            // The listener serves one refresh only; clearing soundPending_ lets the next
            // collection register again.
            e.removeCurrentListener();
            if (alive.lock()) soundPending_ = false;
            SoundManager::play(SoundManager::COLLECTION_SOUNDS, "add_counter", SoundManager::PARALLEL_PLAYBACK);
        },
        std::weak_ptr<const void>(alive_));
}

void TimeBonus::onCollect(const rt::Value& data) {
    collecting_ = false;
    const bool answered = data.isObject() && data.has("bonus");
    if (answered) {
        // The new collection time has to be stored before update below, which reads this same
        // field.
        if (TimeBonusLinks::setPlayerField) TimeBonusLinks::setPlayerField(kind_.testField, Time::serverUnixTime());
        // Registered ahead of updateUserData, so the refresh it requests cannot be missed.
        playSoundOnNextRefresh();
        // The balance is the one the server confirms: the answer's, then the refreshed record's.
        if (data.has("credits") && TimeBonusLinks::updatePlayer)
            TimeBonusLinks::updatePlayer(rt::Value::object({{"credits", data["credits"]}}));
        // Not ready from now on, so a second press before the next tick sends nothing.
        update();
        if (TimeBonusLinks::updateUserData) TimeBonusLinks::updateUserData();
    }
    // Announced for an answer without a bonus too; listeners get the raw response and must tell
    // the two apart.
    EventDispatcherFW::dispatchEventWith(ApplicationEventType::TIME_BONUS_COLLECTED,
                                         rt::Value::object({{"code", kind_.code}, {"response", data}}));
    if (answered) {
        double bonus = data["bonus"].toNumber();
        if (bonus != 0) sendStatistic(data);
    }
}

// A kind that does not override this sends no statistics.
void TimeBonus::sendStatistic(const rt::Value&) {}

void TimeBonus::queueStatistic(const rt::Value& data, std::string_view bonusName, rt::Member extra,
                               std::string_view method) {
    if (!TimeBonusLinks::addEventToQueue) return;
    TimeBonusLinks::addEventToQueue(rt::Value::object({{"eid", playerField("externalID")},
                                                       {"bonusName", std::string(bonusName)},
                                                       {"bonus", data["bonus"]},
                                                       std::move(extra)}),
                                    "send", method);
}
