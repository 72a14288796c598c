/*
 * Decides whether a timed bonus is due and pays it into the player's record. Each action has a
 * settings entry, filled in the constructor and changed by the setters under the mutex; the times
 * of collection live in the player book instead. `answer` copies the settings under the lock, lets
 * go of it, then checks and pays inside one book update.
 */
#include "testserver/BonusServer.h"

#include <httplib.h>

#include <chrono>
#include <cmath>

#include "testserver/Encoding.h"
#include "testserver/RequestParams.h"

namespace testserver {

BonusServer::BonusServer(GameApiServer& api, SpinResultServer& player) : player_(player) {
    bonuses_[HOURLY] = Bonus{"last1HourBonusTime", 3600, true, 1000};
    bonuses_[THREE_HOURS] = Bonus{"last3HoursBonusTime", 10800, false, 5000};
    bonuses_[DAILY] = Bonus{"lastDailyBonusTime", 72000, false, 10000};
    for (const auto& [action, bonus] : bonuses_) {
        std::string name = action;
        api.handleAction("game", name, [this, name](const httplib::Request& req) {
            // AMF 3, the form the game server answers objects in.
            return amf(answer(name, param(req, "ak")));
        });
    }
}

double BonusServer::now() const {
    // Takes no lock: `answer` calls it with `mu_` held, and locking again would deadlock. Other
    // callers must hold the lock too.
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
        // Throws `std::out_of_range` for an unknown action before the player's record is touched.
        bonuses_.at(action);  // a known action
    }
    player_.book().update("", [&](PlayerBook::Account& a) {
        a.lastBonus[action] = seconds;
        return true;
    });
}

double BonusServer::lastTime(const std::string& action, const std::string& key) const {
    const PlayerBook::Account a = player_.book().read(key);
    auto it = a.lastBonus.find(action);
    return it == a.lastBonus.end() ? 0 : it->second;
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
    // A copy, so the rest works on one consistent set of settings even if a test changes them
    // meanwhile.
    Bonus b;
    double t = 0, collections = 0;
    {
        std::lock_guard<std::mutex> lock(mu_);
        b = bonuses_.at(action);
        if (b.refused || authKey.empty())
            return rt::Value::object(
                {{"error", rt::Value::object({{"code", REFUSAL_CODE}, {"message", "Bonus refused"}})}});
        t = now();
        collections = collectionsBonus_;
    }
    const double pay = b.amount + (action == DAILY ? collections : 0);
    double last = 0, credits = 0;
    // Checked and paid in one step on the player's record: two collections at once pay once.
    const bool paid = player_.book().update(authKey, [&](PlayerBook::Account& a) {
        // A bonus not collected before starts here at 0, so by the system clock it is due at once.
        double& l = a.lastBonus[action];
        const double passed = t - l;
        // With a last collection at 10000, the hourly bonus is still refused at 13600 (3600
        // passed) and paid at 13601, while the 3-hour bonus is paid at exactly 20800. A refusal
        // leaves the stored time alone, so asking early does not put the bonus off.
        if (b.strict ? passed <= b.interval : passed < b.interval) {
            last = l;
            return false;
        }
        l = t;
        a.player.credits += pay;
        credits = a.player.credits;
        return true;
    });
    if (!paid) return rt::Value::object({{"bonus", 0}, {b.field, last}});
    {
        std::lock_guard<std::mutex> lock(mu_);
        ++bonuses_.at(action).paid;
    }
    // "bonus" is the plain amount, though the daily payment may be larger: 10000 with a
    // collections bonus of 500 adds 10500 credits and is answered as 10000 and 500 in separate
    // fields.
    rt::Value result = rt::Value::object({{"bonus", b.amount}, {"credits", credits}, {b.field, t}});
    if (action == DAILY) result.set("collectionsBonus", collections);
    return result;
}

}  // namespace testserver
