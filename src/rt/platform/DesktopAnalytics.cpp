/*
 * Records analytics events in memory instead of sending them anywhere. A successful init fixes the
 * user, session and build; the event methods then build an object and pass it to add(), which
 * stamps those three on it and queues it. sendData() moves the queue to the sent list, while
 * deleteAllEvents() drops what is still queued. Events given before init are logged and lost, not
 * kept for later.
 */
#include "rt/platform/DesktopAnalytics.h"

#include <cmath>

#include "rt/core/Random.h"
#include "rt/platform/NativeJournal.h"

namespace rt {

namespace {
// Picks one digit per draw: 0.7 * 16 is 11.2, cut to 11, which is "b". The mask keeps the index
// inside the table even for a draw of exactly 1.0.
std::string randomHex(size_t n) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < n; ++i) out += digits[static_cast<size_t>(Random::shared().uniform() * 16) & 15];
    return out;
}

// NaN stands for "no coordinate": the key is then left out of the event.
void setCoord(Value& event, const char* key, double v) {
    if (!std::isnan(v)) event.set(key, v);
}
}  // namespace

bool DesktopAnalytics::init(const std::string& secretKey, const std::string& gameKey, const std::string& build,
                            const std::optional<std::string>& sessionId, const std::optional<std::string>& userId,
                            std::shared_ptr<AnalyticsDevice> device, std::string* error) {
    // Every check runs before the first member is assigned, so a refused init leaves the state of
    // an earlier successful one untouched.
    auto refuse = [&](const char* why) {
        if (error) *error = why;
        NativeJournal::note(std::string("analytics.init refused ") + why);
        if (log_) log_(why);
        return false;
    };
    if (secretKey.empty()) return refuse("no secret key");
    if (gameKey.empty()) return refuse("no game key");
    if (build.empty()) return refuse("no build");
    // An absent user id is allowed and falls back to the device id below; a present but empty one
    // is refused.
    if (userId && userId->empty()) return refuse("no user id");
    device_ = std::move(device);
    deviceId_ = device_ ? device_->getDeviceId() : randomHex(32);
    gameKey_ = gameKey;
    build_ = build;
    user_ = userId ? *userId : deviceId_;
    // Unlike the user id, an empty session id counts as absent and gets a random one.
    session_ = sessionId && !sessionId->empty() ? *sessionId : randomHex(32);
    initialized_ = true;
    NativeJournal::note("analytics.init " + build);
    return true;
}

void DesktopAnalytics::add(Value event) {
    if (!initialized_) {
        if (log_) log_("event before init: " + event.get("category").toString());
        return;
    }
    // Stamped last, so these three values are the object's own, whatever the caller's fields held
    // under the same names.
    event.set("user_id", user_);
    event.set("session_id", session_);
    event.set("build", build_);
    NativeJournal::note("analytics." + event.get("category").toString() +
                        (event.has("event_id") ? " " + event.get("event_id").toString() : std::string()));
    events_.push_back(std::move(event));
}

void DesktopAnalytics::newDesignEvent(const std::string& eventId, double value, const std::optional<std::string>& area,
                                      double x, double y, double z) {
    Value e = Value::object({{"category", "design"}, {"event_id", eventId}, {"value", value}});
    if (area) e.set("area", *area);
    setCoord(e, "x", x), setCoord(e, "y", y), setCoord(e, "z", z);
    add(std::move(e));
}

void DesktopAnalytics::newBusinessEvent(const std::string& eventId, uint32_t amount, const std::string& currency,
                                        const std::optional<std::string>& area, double x, double y, double z) {
    Value e = Value::object({{"category", "business"},
                             {"event_id", eventId},
                             {"amount", static_cast<long long>(amount)},
                             {"currency", currency}});
    if (area) e.set("area", *area);
    setCoord(e, "x", x), setCoord(e, "y", y), setCoord(e, "z", z);
    add(std::move(e));
}

void DesktopAnalytics::newUserEvent(const Value& fields) {
    // The device's initial record, asked for once, completed with the new-user fields.
    Value e = Value::object();
    // device_ is set by a successful init alone, so a user event given too early does not use up
    // the one initial record.
    if (device_ && initialRecords_ == 0) {
        ++initialRecords_;
        Value initial = device_->createInitialUserObject(user_, session_, build_, VERSION);
        if (const auto* m = initial.members())
            for (const auto& [k, v] : *m) e.set(k, v);
    }
    e.set("category", "user");
    // The caller's fields go in after the initial record and the category, so they take precedence
    // over both.
    if (const auto* m = fields.members())
        for (const auto& [k, v] : *m) e.set(k, v);
    add(std::move(e));
}

void DesktopAnalytics::newErrorEvent(const std::string& message, const std::string& severity,
                                     const std::optional<std::string>& area, double x, double y, double z) {
    Value e = Value::object({{"category", "error"}, {"message", message}, {"severity", severity}});
    if (area) e.set("area", *area);
    setCoord(e, "x", x), setCoord(e, "y", y), setCoord(e, "z", z);
    add(std::move(e));
}

void DesktopAnalytics::sendData() {
    NativeJournal::note("analytics.sendData " + std::to_string(events_.size()));
    // Appended behind earlier batches, so the sent list keeps the order in which events were
    // queued.
    for (auto& e : events_) sent_.push_back(std::move(e));
    events_.clear();
}

void DesktopAnalytics::deleteAllEvents() {
    NativeJournal::note("analytics.deleteAllEvents");
    // The sent list and the count of initial records stay, so a later user event does not ask for
    // the initial record again.
    events_.clear();
}

}  // namespace rt
