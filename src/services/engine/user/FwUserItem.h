#pragma once
// One owned item: a machine bought, a power-up, a spotter ... with an amount
// and maybe an expiry time. Once stamped with the server time it counts down
// once a second for as long as it lives and switches itself off when its time
// is up. Writes that the saved copy must keep mark the own player changed.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/events/EventDispatcher.h"
#include "rt/core/Runtime.h"
#include "rt/core/Value.h"

class FwUserItem : public std::enable_shared_from_this<FwUserItem> {
public:
    static constexpr const char* TIME_UPDATED = "FwUserItem::TIME_UPDATED";
    static constexpr const char* TIME_ENDED = "FwUserItem::TIME_ENDED";
    // The record keys setItemProperties reads, in order.
    static constexpr std::array<std::string_view, 12> propertiesList{
        "id",      "code",        "subcode",   "enabled", "amount", "settings",
        "dateBuy", "dateExpired", "use_count", "free",    "type",   "allowed_from_level"};

    FwUserItem() = default;
    ~FwUserItem();
    FwUserItem(const FwUserItem&) = delete;
    FwUserItem& operator=(const FwUserItem&) = delete;

    int id() const { return id_; }
    void setId(int v) { id_ = v; }
    const std::string& code() const { return code_; }
    void setCode(std::string v) { code_ = std::move(v); }
    const std::string& subcode() const { return subcode_; }
    void setSubcode(std::string v) { subcode_ = std::move(v); }
    bool enabled() const { return enabled_; }
    void setEnabled(bool v) { enabled_ = v; }
    double amount() const { return amount_; }
    void setAmount(double v);
    const std::string& type() const { return type_; }
    void setType(std::string v) { type_ = std::move(v); }
    double use_count() const { return useCount_; }
    void setUse_count(double v);
    double free() const { return free_; }
    void setFree(double v) { free_ = v; }
    // Read as a record.
    rt::Value settings() const { return settings_.isContainer() ? settings_ : rt::Value::object(); }
    void setSettings(rt::Value v) { settings_ = std::move(v); }
    double dateBuy() const { return dateBuy_; }
    void setDateBuy(double v);
    // Without it the item never expires.
    std::optional<double> dateExpired() const { return dateExpired_; }
    void setDateExpired(std::optional<double> v);
    int allowed_from_level() const { return allowedFromLevel_; }
    void setAllowed_from_level(int v) { allowedFromLevel_ = v; }
    bool expired() const { return expired_; }
    void setExpired(bool v);
    double serverTime() const { return serverTime_; }
    // Stamps the item and restarts its countdown with one step at once.
    void setServerTime(double unixSeconds);
    const std::optional<std::string>& timerTimeLeft() const { return timerTimeLeft_; }
    void setTimerTimeLeft(std::optional<std::string> v);
    int timeLeft() const { return timeLeft_; }

    // Writes the properties the record holds, converted to their types.
    void setItemProperties(const rt::Value& record);

    // TIME_UPDATED after every step, TIME_ENDED when it switches itself off.
    EventDispatcher& events() { return events_; }
    // Stops the countdown, drops the listeners, marks the own player changed.
    void destroy();

private:
    void step();
    void stopCountdown();
    static void markOwnPlayerChanged();

    int id_ = 0;
    std::string code_;
    std::string subcode_;
    bool enabled_ = false;
    double amount_ = 0;
    std::string type_;
    double useCount_ = 0;
    double free_ = 0;
    rt::Value settings_;
    double dateBuy_ = 0;
    std::optional<double> dateExpired_;
    int allowedFromLevel_ = 0;
    bool expired_ = false;
    double serverTime_ = 0;
    std::optional<std::string> timerTimeLeft_;
    int timeLeft_ = 0;

    double stampMs_ = 0;
    rt::Runtime* run_ = nullptr;
    rt::TimerId timer_ = 0;
    EventDispatcher events_;
};
