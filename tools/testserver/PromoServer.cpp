/*
 * Routes the four promotion actions to one method, answer, which turns an action, an auth key and
 * a promo code into the value sent back as AMF. The promo list and the histories are kept as JSON
 * text, so a read parses a fresh value and no caller shares the stored state. One mutex guards the
 * list, the histories, the refusals and the clock, because requests and the test's own calls can
 * come from different threads.
 */
#include "testserver/PromoServer.h"

#include <httplib.h>

#include <chrono>
#include <cmath>

#include "rt/core/Json.h"
#include "rt/io/Storage.h"
#include "testserver/Encoding.h"
#include "testserver/RequestParams.h"

namespace testserver {

namespace {
// Text that does not parse, or parses to something other than an object, such as a list, becomes
// an empty object, so callers can look up keys without checking.
rt::Value parsedObject(const std::string& text) {
    rt::json::ParseResult r = rt::json::parse(text);
    return r.ok && r.value.isObject() ? r.value : rt::Value::object();
}

rt::Value newEntry() {
    return rt::Value::object({{"last_showed_date", 0},
                              {"last_completed_date", 0},
                              {"completeCount", 0},
                              {"dontShowAgain", 0},
                              {"last_skin_changed_date", 0},
                              {"skinsRotation", 0},
                              {"showCount", 0}});
}
}  // namespace

PromoServer::PromoServer(GameApiServer& api) {
    for (const char* action : {LOAD, SHOWED, COMPLETED, DONT_SHOW_AGAIN}) {
        std::string name = action;
        // The handler keeps this pointer, so the PromoServer must outlive the requests; name is
        // captured by value because the loop variable is gone by then.
        api.handleAction("game", name, [this, name](const httplib::Request& req) {
            return amf(answer(name, param(req, "ak"), param(req, "promoCode")));
        });
    }
}

// Takes no lock itself: answer calls it with mu_ already held, and locking that mutex twice would
// deadlock.
double PromoServer::now() const {
    if (now_ != 0) return now_;
    using namespace std::chrono;
    return std::floor(static_cast<double>(duration_cast<seconds>(system_clock::now().time_since_epoch()).count()));
}

void PromoServer::setPromos(const rt::Value& list) {
    std::lock_guard<std::mutex> lock(mu_);
    promos_ = rt::json::stringify(list);
}

rt::Value PromoServer::promos() const {
    std::lock_guard<std::mutex> lock(mu_);
    return parsedObject(promos_);
}

rt::Value PromoServer::fixtureList(const std::string& fixturesDir) {
    auto text = rt::Storage::readText(fixturesDir + "/promos.json");
    if (!text) return rt::Value();
    rt::json::ParseResult r = rt::json::parse(*text);
    return r.ok && r.value.isObject() ? r.value : rt::Value();
}

void PromoServer::setHistory(const std::string& authKey, const rt::Value& history) {
    std::lock_guard<std::mutex> lock(mu_);
    histories_[authKey] = rt::json::stringify(history);
}

rt::Value PromoServer::history(const std::string& authKey) const {
    std::lock_guard<std::mutex> lock(mu_);
    auto it = histories_.find(authKey);
    return it == histories_.end() ? rt::Value::object() : parsedObject(it->second);
}

void PromoServer::setNow(double seconds) {
    std::lock_guard<std::mutex> lock(mu_);
    now_ = seconds;
}

void PromoServer::refuse(const std::string& action, bool on) {
    std::lock_guard<std::mutex> lock(mu_);
    if (on) {
        refused_.insert(action);
    } else {
        refused_.erase(action);
    }
}

rt::Value PromoServer::answer(const std::string& action, const std::string& authKey, const std::string& promoCode) {
    std::lock_guard<std::mutex> lock(mu_);
    // An empty auth key is refused like a refused action, even for the promo list, so no history
    // is ever kept under an empty key.
    if (refused_.count(action) || authKey.empty())
        return rt::Value::object(
            {{"error", rt::Value::object({{"code", REFUSAL_CODE}, {"message", "Promo refused"}})}});
    if (action == LOAD) return parsedObject(promos_);
    auto it = histories_.find(authKey);
    rt::Value history = it == histories_.end() ? rt::Value::object() : parsedObject(it->second);
    // Without a promo code nothing is counted or stored.
    if (promoCode.empty()) return history;
    rt::Value entry = history.has(promoCode) && history[promoCode].isObject() ? history[promoCode] : newEntry();
    const double t = now();
    auto add = [&entry](const char* key) { entry.set(key, entry[key].toNumber() + 1); };
    if (action == SHOWED) {
        entry.set("last_showed_date", t);
        add("showCount");
    } else if (action == COMPLETED) {
        entry.set("last_completed_date", t);
        add("completeCount");
    } else if (action == DONT_SHOW_AGAIN) {
        entry.set("dontShowAgain", 1);
    }
    history.set(promoCode, entry);
    histories_[authKey] = rt::json::stringify(history);
    return history;
}

}  // namespace testserver
