/*
 * Holds an item's values and runs its expiry countdown. A record is written through the setters,
 * and stamping the server time then starts a chain of one-second steps, each scheduling the next.
 * A step works out the time left, tells the listeners and switches the item off at zero. The chain
 * holds the item only weakly, so it ends with the item, which has to be owned by a shared_ptr for
 * the steps to repeat.
 */
#include "engine/user/FwUserItem.h"

#include <cmath>

#include "engine/user/FwUser.h"
#include "engine/user/User.h"
#include "engine/utils/ObjectUtils.h"
#include "engine/utils/StringUtils.h"
#include "model/common/Settings.h"

namespace {
double number(const rt::Value& v) {
    double d = v.toNumber();
    return std::isfinite(d) ? d : 0;
}
int integer(const rt::Value& v) { return v.toInt(); }
// Text is true when not empty, so "0" gives true as well.
bool flag(const rt::Value& v) {
    if (v.isBool()) return v.asBool();
    if (v.isNumber()) return v.asNumber() != 0;
    if (v.isString()) return !v.asString().empty();
    return v.toBool();
}
}  // namespace

FwUserItem::~FwUserItem() { stopCountdown(); }

// Static, so a change to an item marks the own player whichever list the item is in.
void FwUserItem::markOwnPlayerChanged() { FwUser::own().valueChanged("items", rt::Value(), false, false); }

void FwUserItem::setAmount(double v) {
    amount_ = v;
    markOwnPlayerChanged();
}
void FwUserItem::setUse_count(double v) {
    useCount_ = v;
    markOwnPlayerChanged();
}
void FwUserItem::setDateBuy(double v) {
    dateBuy_ = v;
    markOwnPlayerChanged();
}
void FwUserItem::setDateExpired(std::optional<double> v) {
    dateExpired_ = v;
    markOwnPlayerChanged();
}
void FwUserItem::setExpired(bool v) {
    expired_ = v;
    markOwnPlayerChanged();
}
void FwUserItem::setTimerTimeLeft(std::optional<std::string> v) {
    timerTimeLeft_ = std::move(v);
    markOwnPlayerChanged();
}

void FwUserItem::setItemProperties(const rt::Value& r) {
    if (!r.isContainer()) return;
    for (std::string_view key : propertiesList) {
        if (!r.has(key)) continue;
        rt::Value v = r.get(key);
        if (key == "id")
            setId(integer(v));
        else if (key == "code")
            setCode(ObjectUtils::textOf(v));
        else if (key == "subcode")
            setSubcode(ObjectUtils::textOf(v));
        else if (key == "enabled")
            setEnabled(flag(v));
        else if (key == "amount")
            setAmount(number(v));
        else if (key == "settings")
            setSettings(v);
        else if (key == "dateBuy")
            setDateBuy(number(v));
        else if (key == "dateExpired") {
            double d = v.toNumber();
            // Null or a non-number clears the expiry, while a record without the key keeps the old
            // one.
            setDateExpired(v.isNil() || !std::isfinite(d) ? std::nullopt : std::optional<double>(d));
        } else if (key == "use_count")
            setUse_count(number(v));
        else if (key == "free")
            setFree(number(v));
        else if (key == "type")
            setType(ObjectUtils::textOf(v));
        else if (key == "allowed_from_level")
            setAllowed_from_level(integer(v));
    }
}

void FwUserItem::setServerTime(double unixSeconds) {
    serverTime_ = unixSeconds;
    // The old chain has to stop first, or two would count side by side.
    stopCountdown();
    expired_ = false;
    if (!rt::Runtime::hasCurrent()) return;
    run_ = &rt::Runtime::current();
    stampMs_ = run_->now();
    step();
}

void FwUserItem::stopCountdown() { rt::Runtime::clearTimerOn(run_, timer_); }

void FwUserItem::step() {
    std::weak_ptr<FwUserItem> weak = weak_from_this();
    // Scheduled before the events go out, so a listener that calls destroy() also cancels this
    // next step.
    timer_ = run_->setTimeout(1000, [weak] {
        if (auto self = weak.lock()) self->step();
    });
    // The chain goes on without an expiry, so one set later is picked up by the next step.
    if (!dateExpired_) return;
    double left;
    if (Settings::OFFLINE_BEHAVIOR)
        left = *dateExpired_ - std::floor(run_->wallTimeMs() / 1000);
    else
        left = *dateExpired_ - (serverTime_ + std::floor((run_->now() - stampMs_) / 1000));
    timeLeft_ = std::isfinite(left) ? static_cast<int>(std::trunc(left)) : 0;
    setTimerTimeLeft(timeLeft_ > 0 ? StringUtils::getTimeString(timeLeft_) : std::nullopt);
    events_.dispatchEventWith(TIME_UPDATED);
    // Clearing enabled_ makes TIME_ENDED fire once, though the steps go on; both flags are set
    // before listeners run.
    if (timeLeft_ <= 0 && enabled_) {
        enabled_ = false;
        expired_ = true;
        events_.dispatchEventWith(TIME_ENDED);
    }
}

// The item stays in whatever list holds it, and a new stamp would start the countdown again.
void FwUserItem::destroy() {
    stopCountdown();
    events_.removeAllEventListeners();
    markOwnPlayerChanged();
}
