#include "testserver/BonusServer.h"

#include <httplib.h>

#include <chrono>
#include <cmath>

#include "rt/codec/Amf3Writer.h"

namespace testserver {

BonusServer::BonusServer(GameApiServer& api, SpinResultServer& player) : player_(player) {
    bonuses_[HOURLY] = Bonus{"last1HourBonusTime", 3600, true, 1000};
    bonuses_[THREE_HOURS] = Bonus{"last3HoursBonusTime", 10800, false, 5000};
    bonuses_[DAILY] = Bonus{"lastDailyBonusTime", 72000, false, 10000};
    for (const auto& [action, bonus] : bonuses_) {
        std::string name = action;
        api.handleAction("game", name, [this, name](const httplib::Request& req) {
            // AMF 3, the form the game server answers objects in.
            rt::Bytes bytes =
                rt::amf3::write(answer(name, req.has_param("ak") ? req.get_param_value("ak") : std::string())).bytes;
            return std::string(bytes.begin(), bytes.end());
        });
    }
}

double BonusServer::now() const {
    if (now_ != 0) return now_;
    using namespace std::chrono;
    return std::floor(static_cast<double>(duration_cast<seconds>(system_clock::now().time_since_epoch()).count()));
}

void BonusServer::setNow(double seconds) {
    std::lock_guard<std::mutex> lock(mu_);
    now_ = seconds;
}

void BonusServer::setLastTime(const std::string& action, double seconds) {
    {
        std::lock_guard<std::mutex> lock(mu_);
        bonuses_.at(action).last = seconds;
    }
    changed();
}

void BonusServer::setOnChange(std::function<void()> onChange) {
    std::lock_guard<std::mutex> lock(mu_);
    onChange_ = std::move(onChange);
}

void BonusServer::changed() {
    std::function<void()> f;
    {
        std::lock_guard<std::mutex> lock(mu_);
        f = onChange_;
    }
    if (f) f();
}

double BonusServer::lastTime(const std::string& action) const {
    std::lock_guard<std::mutex> lock(mu_);
    return bonuses_.at(action).last;
}

void BonusServer::setAmount(const std::string& action, double credits) {
    std::lock_guard<std::mutex> lock(mu_);
    bonuses_.at(action).amount = credits;
}

void BonusServer::setCollectionsBonus(double credits) {
    std::lock_guard<std::mutex> lock(mu_);
    collectionsBonus_ = credits;
}

void BonusServer::refuse(const std::string& action, bool on) {
    std::lock_guard<std::mutex> lock(mu_);
    bonuses_.at(action).refused = on;
}

int BonusServer::paid(const std::string& action) const {
    std::lock_guard<std::mutex> lock(mu_);
    return bonuses_.at(action).paid;
}

rt::Value BonusServer::answer(const std::string& action, const std::string& authKey) {
    double t = 0, pay = 0, amount = 0, collections = 0;
    std::string field;
    {
        std::lock_guard<std::mutex> lock(mu_);
        Bonus& b = bonuses_.at(action);
        if (b.refused || authKey.empty())
            return rt::Value::object(
                {{"error", rt::Value::object({{"code", REFUSAL_CODE}, {"message", "Bonus refused"}})}});
        t = now();
        const double passed = t - b.last;
        if (b.strict ? passed <= b.interval : passed < b.interval)
            return rt::Value::object({{"bonus", 0}, {b.field, b.last}});
        b.last = t;
        ++b.paid;
        pay = b.amount + (action == DAILY ? collectionsBonus_ : 0);
        amount = b.amount;
        collections = collectionsBonus_;
        field = b.field;
    }
    // Paid outside this object's lock: the record's listener reads the bonuses' times.
    rt::Value result = rt::Value::object({{"bonus", amount}, {"credits", player_.addCredits(pay)}, {field, t}});
    if (action == DAILY) result.set("collectionsBonus", collections);
    changed();
    return result;
}

}  // namespace testserver
