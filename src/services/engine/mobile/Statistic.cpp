/*
 * Gathers the client's usage events and reports them to the statistics server, the game API and an
 * analytics library. Event methods build a data object and queue it as a row; a timer-driven pump,
 * sendQueue(), takes one row at a time, gives it a ticket and hands it to the sender for its type.
 * The answer returns through finish(), which matches the ticket and lets the next row go. The
 * methods share one State, which getInstance() sets up and reset() clears. sendUserInitialData()
 * opens a session and starts the ping.
 */
#include "engine/mobile/Statistic.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <memory>
#include <optional>

#include "GameApi.h"
#include "engine/debug/Debug.h"
#include "engine/debug/SecretFilter.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/mobile/AdvertsExtended.h"
#include "engine/mobile/GameAnalyticsMobile.h"
#include "engine/mobile/StatisticAppsFlyer.h"
#include "engine/mobile/StatisticLinks.h"
#include "engine/transport/Http.h"
#include "engine/transport/HttpChecker.h"
#include "engine/utils/CapabilitiesFW.h"
#include "engine/utils/ExternalInterfaceManager.h"
#include "engine/utils/JsonUtil.h"
#include "engine/utils/StringUtils.h"
#include "engine/utils/Time.h"
#include "framework/SeamCheck.h"
#include "framework/SeamList.h"
#include "model/common/Settings.h"
#include "model/common/Versions.h"
#include "rt/codec/Base64.h"
#include "rt/codec/Md5.h"
#include "rt/codec/Zlib.h"
#include "rt/core/Runtime.h"
#include "rt/core/StaticState.h"
#include "rt/platform/AnalyticsService.h"
#include "rt/platform/NativeServices.h"

namespace {

// Kept in one struct so reset() can replace it whole. Each timer id is paired with the runtime it
// was started on (run with pump, pingRun with ping), because a timer is cleared on that runtime.
struct State {
    bool exists = false;
    std::deque<Statistic::Row> queue;
    bool isSendingNow = false;
    uint64_t inFlight = 0;  // ticket of the pumped row in flight; 0 when none
    rt::Runtime* run = nullptr;
    rt::TimerId pump = 0;
    std::string statServer, cid, salt;
    std::string pushToken;
    std::string lastM3FunnelAction;
    int userTimeZone = 0;

    // Written by ageConvertor(); the user block reports 0 until that has found an age.
    int age = 0;
    bool initialDataSended = false;
    bool isSendingEndSession = false;
    rt::Runtime* pingRun = nullptr;
    rt::TimerId ping = 0;
    rt::Value additionalInitialData = rt::Value::object();
    rt::Value somethingClickedData = rt::Value::object();
    std::string depositCode;
    std::string deviceModel, deviceOs, deviceType;

    // True once the analytics library has started; sendGAEvent() does nothing while it is false.
    bool isSendGAStatistic = false;
    // Set when the analytics user event has gone out, so a second session in the same run does not
    // repeat it.
    bool isSendingGAUserEvent = false;
    std::string gaGameId, gaSecretKey, gaServerApi;
    rt::Value gaSettings = rt::Value::object();
    std::shared_ptr<rt::AnalyticsService> webCore;  // the library's own facade off phones
};

// A function-local static is built on first use, so code running during static initialisation can
// reach the state whatever the order of the source files.
State& st() {
    static State s;
    return s;
}

// Tickets outlive reset(), so an answer to a request of an earlier run never matches.
uint64_t gNextTicket = 1;
// The ticket of the row the pump is handing to a sender right now; a sender
// called from anywhere else finds 0.
uint64_t gDispatching = 0;

// Reading the ticket also clears it, so one sender at most can claim the pump's row. A send
// started from inside that sender finds 0 and counts as a direct one.
uint64_t takeTicket() {
    uint64_t t = gDispatching;
    gDispatching = 0;
    return t;
}

const rt::StaticState::Join joinReset{"Statistic", &Statistic::reset};
const SeamList::Join joinSeam{
    "Statistic", [] { return StaticSeamCheck()("restartIdleWatch", Statistic::restartIdleWatch).names(); }};

// A value that converts to no finite number keeps the gate shut, as does 1 or more; 0 opens it.
// While it is shut, sendQueue() leaves the rows waiting and analytics does not start.
bool adminGateOpen() {
    double admin = Settings::getSetting("ADMIN").toNumber();
    return std::isfinite(admin) && admin < 1;
}

// A setting that is nil leaves the current value in place; one that is present but empty replaces
// it.
std::string settingOr(const std::string& key, const std::string& current) {
    rt::Value v = Settings::getSetting(key);
    return v.isNil() ? current : v.toString();
}

void clearPump() {
    State& s = st();
    rt::Runtime::clearTimerOn(s.run, s.pump);
}

// A row in flight finishes only once, and only its own answer clears the flag.
void finish(uint64_t ticket) {
    State& s = st();
    if (ticket != 0 && ticket == s.inFlight) {
        s.inFlight = 0;
        s.isSendingNow = false;
    }
}

// The same ticket can be given to several callbacks of one request: the first to run frees the
// pump, and a later one finds another inFlight and does nothing.
HttpCallback finisher(uint64_t ticket) {
    return HttpCallback([ticket](const rt::Value&) { finish(ticket); });
}

// Whether a row would go over the network when its turn comes; such rows wait
// for the online gate instead of being lost.
bool needsNetwork(const Statistic::Row& row) {
    // These tests mirror the early exits of the senders. A row its sender would drop anyway, such
    // as a send row without cid or salt, answers false, so it passes the gate offline and does not
    // hold up the rows behind it.
    const State& s = st();
    if (row.type == Statistic::EVENT_TYPE_SEND) return !s.cid.empty() && !s.salt.empty() && !s.statServer.empty();
    if (row.type == Statistic::EVENT_TYPE_FUNNEL) return true;
    if (row.type == Statistic::EVENT_TYPE_LOADING) return !Settings::MOBILE && Settings::SAVE_LOADING_LOGS();
    return false;
}

void push(Statistic::Row row, bool front = false) {
    State& s = st();
    // Room is made before the insert, so the queue does not grow past QUEUE_LIMIT. The warning is
    // written before pop_front() because old refers to the row being removed.
    if (s.queue.size() >= Statistic::QUEUE_LIMIT) {
        const Statistic::Row& old = s.queue.front();
        Debug::warn("Statistic::addEventToQueue - queue full, oldest row dropped: " + old.type +
                    (old.method.empty() ? std::string() : " " + old.method));
        s.queue.pop_front();
    }
    if (front)
        s.queue.push_front(std::move(row));
    else
        s.queue.push_back(std::move(row));
}

// A copy of outside data without the auth key or access tokens, at any depth.
rt::Value withoutSecrets(const rt::Value& v, int depth = 0) {
    // Scalars come back as they are. Containers are rebuilt, so leaving out a field does not alter
    // the object the caller holds.
    if (!v.isContainer() || depth > 32) return v;
    rt::Value out = v.isArray() ? rt::Value::array() : rt::Value::object();
    if (v.isArray())
        for (size_t i = 0; i < v.size(); ++i) out.push(withoutSecrets(v.at(i), depth + 1));
    if (const auto* m = v.members())
        for (const auto& [k, val] : *m)
            if (!SecretFilter::isSecretField(k)) out.set(k, withoutSecrets(val, depth + 1));
    return out;
}

// UTF-16 code units of a UTF-8 text, for the signature's order.
std::u16string utf16(std::string_view s) {
    std::u16string out;
    for (size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        uint32_t cp = c;
        size_t n = 1;
        // The lead byte tells the length of the sequence and gives its top bits: from F0 four
        // bytes, from E0 three, from C0 two. Anything lower stands for itself.
        if (c >= 0xF0)
            n = 4, cp = c & 0x07;
        else if (c >= 0xE0)
            n = 3, cp = c & 0x0F;
        else if (c >= 0xC0)
            n = 2, cp = c & 0x1F;
        // A sequence cut off by the end of the text becomes U+FFFD and uses up one byte, so the
        // loop below cannot read past the end.
        if (i + n > s.size()) n = 1, cp = 0xFFFD;
        for (size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        i += n;
        if (cp >= 0x10000) {
            // Surrogate pair: 1F600 less 10000 is F600; its upper part 3D gives D83D and its lower
            // ten bits, 200, give DE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

// The fraction is cut off, not rounded: "25.9" gives 25. Text that is no finite number gives 0.
int integerOf(const std::string& text) {
    double n = rt::Value(text).toNumber();
    return std::isfinite(n) ? static_cast<int>(std::trunc(n)) : 0;
}

// Taken from the runtime's wall clock in milliseconds and read in local time, so the year changes
// at the device's own midnight. tm_year counts from 1900.
int currentYear() {
    double ms = rt::Runtime::wallClockMs();
    std::time_t t = static_cast<std::time_t>(ms / 1000);
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm.tm_year + 1900;
}

StatisticLinks::OwnUser user() { return StatisticLinks::get().ownUser(); }

// Lets a caller ask has() without first testing the type: anything but an object becomes an empty
// one.
rt::Value queryOf(const rt::Value& v) { return v.isObject() ? v : rt::Value::object(); }

// Both bounds belong to the range, so neighbouring ranges must not share an age unless the earlier
// one is meant to win.
struct AgeRange {
    int min, max;
};
// Examined in order of their numbers: an age of 0 falls into the first, "0-0".
constexpr AgeRange kAgeIntervals[] = {{0, 0},   {0, 12},  {13, 17}, {18, 24}, {25, 29}, {30, 34},
                                      {35, 39}, {40, 44}, {45, 49}, {50, 54}, {55, 60}, {61, 200}};

// Matched by exact text in getMobileData(); an id that is not listed leaves the device model
// empty.
const std::pair<const char*, const char*> kIosModels[] = {
    {"iPad2,1", "iPad 2"},           {"iPad2,2", "iPad 2"},           {"iPad2,3", "iPad 2"},
    {"iPad2,4", "iPad 2"},           {"iPad2,5", "iPad mini"},        {"iPad2,6", "iPad mini"},
    {"iPad2,7", "iPad Mini"},        {"iPad3,1", "iPad 3"},           {"iPad3,2", "iPad 3"},
    {"iPad3,3", "iPad 3"},           {"iPad3,4", "iPad 4"},           {"iPad3,5", "iPad 4"},
    {"iPad3,6", "iPad 4"},           {"iPad4,1", "iPad Air"},         {"iPad4,2", "iPad Air"},
    {"iPad4,4", "iPad mini Retina"}, {"iPad4,5", "iPad mini Retina"}, {"iPhone3,1", "iPhone 4"},
    {"iPhone3,2", "iPhone 4"},       {"iPhone3,3", "iPhone 4"},       {"iPhone4,1", "iPhone 4S"},
    {"iPhone5,1", "iPhone 5"},       {"iPhone5,2", "iPhone 5"},       {"iPhone5,3", "iPhone 5c"},
    {"iPhone5,4", "iPhone 5c"},      {"iPhone6,1", "iPhone 5s"},      {"iPhone6,2", "iPhone 5s"},
    {"iPod5,1", "iPod touch 5G"},    {"AppleTV2,1", "Apple TV 2G"},   {"AppleTV3,1", "Apple TV 3G"},
    {"AppleTV3,2", "AppleTV 3G"},
};

void startPing() {
    State& s = st();
    // Stopping first keeps a single interval alive when a second session starts.
    Statistic::stopPing();
    if (!rt::Runtime::hasCurrent()) return;
    // One data object per session; each send signs its own copy.
    rt::Value data = rt::Value::object({{"eid", user().externalID}});
    // The user's id is read once, above, so pings keep the id the session began with. A tick just
    // queues its row; the pump sends it in turn.
    s.ping = rt::Runtime::setIntervalOnCurrent(s.pingRun, Statistic::PING_MS, [data] {
        Statistic::sendGAEvent("design", "user.ping");
        Statistic::addEventToQueue(data, Statistic::EVENT_TYPE_SEND, "user.ping");
    });
}

}  // namespace

// Creation.
Statistic& Statistic::getInstance() {
    static Statistic hub;
    State& s = st();
    // The hub object lives as long as the program, but the set-up hangs on this flag, so the first
    // call after reset() reads the settings again.
    if (!s.exists) {
        // Raised before the rest, because send() drops its data while the flag is false and the
        // sendQueue() below may already hand it a row.
        s.exists = true;
        s.cid = settingOr("STATISTIC_CID", s.cid);
        s.salt = settingOr("STATISTIC_SALT", s.salt);
        s.statServer = settingOr("STATISTIC_SERVER_API", s.statServer);
        checkGASettings();
        // Lets the outside container report the element that opened a payment. A call without
        // arguments registers an empty code.
        ExternalInterfaceManager::addCallback(
            "registerDepositRequestElementCode", [](const std::vector<rt::Value>& args) {
                registerDepositRequestElementCode(args.empty() ? std::string() : args[0].toString());
                return rt::Value();
            });
        // The first pass runs at once and takes up rows queued before the hub existed; from then
        // on the timer drives it.
        sendQueue();
        // The sign is turned and part hours are cut off: an offset of -330 minutes gives 5, and
        // 300 gives -5.
        s.userTimeZone = static_cast<int>(std::trunc(-Time::deviceTimezoneOffsetMinutes() / 60));
    }
    return hub;
}

bool Statistic::exists() { return st().exists; }

// Queue.
void Statistic::addEventToQueue(const rt::Value& param, std::string_view type, std::string_view method) {
    push(Row{param, std::string(type), std::string(method)});
}

// One pass sends one row at most, then sets the timer for the next. A row leaves the queue when it
// is taken, not when it is answered, and isSendingNow holds the following rows back until finish()
// sees its ticket.
void Statistic::sendQueue() {
    State& s = st();
    // Cancels the pending pass, so a call from outside the timer does not start a second chain of
    // passes.
    clearPump();
    // A network row at the head waits here for the connection, and the rows behind it wait too,
    // which keeps the order of events.
    if (!s.queue.empty() && !s.isSendingNow && adminGateOpen() &&
        (!needsNetwork(s.queue.front()) || HttpChecker::connectionAvailable())) {
        Row row = std::move(s.queue.front());
        s.queue.pop_front();
        // A row of another type has no sender: it is already off the queue and is let go without
        // raising the flag.
        if (row.type == EVENT_TYPE_FUNNEL || row.type == EVENT_TYPE_LOADING || row.type == EVENT_TYPE_SEND) {
            // Flag and ticket are set before the sender runs, since a sender that drops its row
            // calls finish() before it returns.
            s.isSendingNow = true;
            s.inFlight = gNextTicket++;
            gDispatching = s.inFlight;
            if (row.type == EVENT_TYPE_FUNNEL)
                sendFunnelStatistic(row.param);
            else if (row.type == EVENT_TYPE_LOADING)
                sendLoadingStatistic(row.param);
            else
                send(row.method, row.param);
            // Cleared in case the sender did not take the ticket, so a later direct send cannot
            // claim it.
            gDispatching = 0;
        }
    }
    // Set on every pass, even when nothing was sent; without it the queue would stand still until
    // someone called sendQueue() again.
    s.pump = rt::Runtime::setTimeoutOnCurrent(s.run, PUMP_MS, [] {
        // This timer has fired, so its id is forgotten before sendQueue() tries to clear it.
        st().pump = 0;
        sendQueue();
    });
}

// Removes nothing from the queue, since the pump has already taken the row off. It frees the pump
// whatever the ticket; the row's own answer then finds inFlight at 0 and is ignored.
void Statistic::dellFirstQueueElement(const rt::Value&, const rt::Value&) {
    State& s = st();
    s.inFlight = 0;
    s.isSendingNow = false;
}

std::string Statistic::signatureText(const rt::Value& v) { return v.toString(); }

// Example: the fields b=2 and a=1 with the salt "xyz" are hashed as "a=1b=2xyz". The order in
// which the fields were set does not matter.
std::string Statistic::signature(const rt::Value& payload, const std::string& salt) {
    std::vector<std::string> texts;
    if (const auto* m = payload.members())
        for (const auto& [k, v] : *m) texts.push_back(k + "=" + signatureText(v));
    // Whole "key=value" texts are sorted, not keys, and the difference shows: "a1=5" comes before
    // "a=5" because "1" is lower than "=". Sorting by key would change the signature.
    std::sort(texts.begin(), texts.end(),
              [](const std::string& a, const std::string& b) { return utf16(a) < utf16(b); });
    std::string all;
    for (const auto& t : texts) all += t;
    all += salt;
    return rt::md5::hex(all);
}

// Builds, signs, packs and posts one event. Each early exit goes through drop(), because a pumped
// row that ended without finish() would leave isSendingNow set and stop the queue.
void Statistic::send(const std::string& method, const rt::Value& data) {
    State& s = st();
    // The pump's row carries its ticket; a direct send has none and never
    // clears the flag of a row the pump started.
    const uint64_t ticket = takeTicket();
    const bool pumped = ticket != 0;
    auto drop = [&] { finish(ticket); };
    if (!s.exists) return drop();
    StatisticLinks::OwnUser u = user();
    // An admin's events are not reported, and without salt or cid no signed request can be made,
    // so the event is let go, not queued.
    if (u.isAdmin || s.salt.empty() || s.cid.empty()) return drop();
    // Reached by direct sends, and by a pumped row if the connection went after the pump's own
    // check.
    if (!HttpChecker::connectionAvailable()) {
        // Kept for the return of the connection, at the head of the queue when
        // the pump had taken it, so the order holds.
        push(Row{data, EVENT_TYPE_SEND, method}, pumped);
        // The row is back in the queue, so its ticket is given up; the next time it is taken it
        // gets a new one.
        return drop();
    }

    // A fresh copy each time: the caller's object stays as it was, and an old
    // signature or a secret never travels.
    rt::Value payload = rt::Value::object();
    // Filtering comes before the fields below are added, so it works on the caller's data and not
    // on what this method sets itself.
    const rt::Value clean = withoutSecrets(data);
    if (const auto* m = clean.members())
        for (const auto& [k, v] : *m)
            if (k != "sig" && !v.isUndefined()) payload.set(k, v);
    // Set after the copy, so these values win over fields of the same name in the caller's data.
    // An eid is different: the caller's own is kept and the current user's just fills a gap.
    payload.set("cid", s.cid);
    // Put in for the signature and taken out again after it; the method travels in the address of
    // the request.
    payload.set("method", method);
    if (!payload.has("eid")) payload.set("eid", u.externalID);
    if (Settings::MOBILE) {
        payload.set("gid", Settings::GID());
        payload.set("rid", mobile_adwertiser_id());
        payload.set("nid", s.pushToken);
    }
    payload.set("vendor", CapabilitiesFW::getVendor());
    // Remembers the last funnel step so that click_funPage can say what came before it. An action
    // "start" with level 3 is stored as "start_3", and the next click_funPage carries that text.
    // The click itself is not stored, so a second click reports the same step.
    if (method == "user.m3Funnel" && payload.has("action")) {
        std::string action = payload.get("action").toString();
        if (action == "click_funPage")
            payload.set("lastM3FunnelAction", s.lastM3FunnelAction);
        else
            s.lastM3FunnelAction = action + (payload.has("level") ? "_" + payload.get("level").toString() : "");
    }
    // Must follow the last field to be set: a field added or changed after this would not be
    // covered by the signature.
    payload.set("sig", signature(payload, s.salt));
    payload.remove("method");

    // Tested this late, so the funnel memory above is kept up even when no server is set.
    if (s.statServer.empty()) return drop();
    // The whole payload, signature included, travels as one form field: JSON, compressed with
    // zlib, then written as Base64 text.
    std::string json = JsonUtil::encode(payload);
    rt::Bytes packed = rt::zlib::compress(rt::Bytes(json.begin(), json.end()));
    rt::Value form = rt::Value::object({{"cmpd", rt::base64::encode(packed)}, {"e", 1}});
    // The finisher fills three callback slots, so whichever of them is called frees the pump. For
    // a direct send the ticket is 0 and the calls do nothing.
    Http::Request(s.statServer + "?" + method, form, finisher(ticket), {}, finisher(ticket), finisher(ticket), "POST",
                  false);
}

// Loading and funnel steps.
namespace {
// Common fields of the loading and funnel steps. Steps can come before the user is loaded, so the
// id then falls back to the one in the settings. IL and LSIG are added just when the settings hold
// them.
rt::Value stepFields(const rt::Value& step, bool ilAndLsig, bool gid) {
    StatisticLinks::OwnUser u = user();
    rt::Value f = rt::Value::object({{"eid", u.inited ? u.externalID : Settings::EXTERNAL_ID()},
                                     {"p", step},
                                     {"network", Settings::NETWORK()},
                                     {"vendor", CapabilitiesFW::getVendor()}});
    if (ilAndLsig) {
        if (!Settings::getSetting("IL").isNil()) f.set("il", Settings::IL());
        if (!Settings::getSetting("LSIG").isNil()) f.set("lsig", Settings::LSIG());
    }
    if (gid) f.set("gid", Settings::GID());
    return f;
}
}  // namespace

void Statistic::sendLoadingStatistic(const rt::Value& step) {
    const uint64_t ticket = takeTicket();
    // The same condition as in needsNetwork(): when it holds, the row does not wait for a
    // connection and ends here, freeing the pump at once.
    if (Settings::MOBILE || !Settings::SAVE_LOADING_LOGS()) return finish(ticket);
    GameApi::callGeneral(GameApi::GENERAL__LT, stepFields(step, true, false), finisher(ticket), finisher(ticket));
}

// Uses the same API call as the loading steps and differs in the identifying fields: gid on
// phones, il and lsig elsewhere.
void Statistic::sendFunnelStatistic(const rt::Value& step) {
    const uint64_t ticket = takeTicket();
    // A step sent directly while offline ends here. A queued one has already waited at the pump's
    // online gate.
    if (!HttpChecker::connectionAvailable()) return finish(ticket);
    GameApi::callGeneral(GameApi::GENERAL__LT, stepFields(step, !Settings::MOBILE, Settings::MOBILE), finisher(ticket),
                         finisher(ticket));
}

std::string Statistic::mobile_adwertiser_id() {
    if (!Settings::MOBILE) return "";
    // A phone without an advertising id gives empty text, so the field is still sent and signed.
    return AdvertsExtended::getInstance().idfa().value_or("");
}

const std::string& Statistic::mobile_push_token() { return st().pushToken; }
void Statistic::setMobilePushToken(const std::string& token) { st().pushToken = token; }
int Statistic::userTimeZone() { return st().userTimeZone; }
const std::deque<Statistic::Row>& Statistic::queue() { return st().queue; }
bool Statistic::isSendingNow() { return st().isSendingNow; }

// Sessions.
void Statistic::writeUserBlock(const rt::Value& data, bool withFriends) {
    StatisticLinks::OwnUser u = user();
    data.set("eid", u.externalID);
    data.set("sex", u.sex);
    data.set("age", st().age);
    data.set("level", u.level);
    data.set("rating", u.rating);
    if (withFriends) {
        StatisticLinks::FriendCounts f = StatisticLinks::get().friends();
        data.set("friends", f.all);
        data.set("friends_in_app", f.inApp);
    }
    data.set("iscua", u.coins);
    data.set("ihcua", u.credits);
    data.set("uia", u.powerUps);
}

// Runs once per session: after the first call initialDataSended turns later ones away until
// setInitialDataSended(false) or reset(). Before the hub exists it does nothing and leaves the
// flag down, so a later call can still open the session.
void Statistic::sendUserInitialData(const rt::Value&) {
    State& s = st();
    if (!s.exists || s.initialDataSended) return;
    // Must come before writeUserBlock(), which reports the age stored here.
    ageConvertor();
    // A copy, so the fields added below do not end up in the stored additional data.
    rt::Value data = s.additionalInitialData.isObject() ? s.additionalInitialData.shallowCopy() : rt::Value::object();
    writeUserBlock(data, false);
    data.set("inches", CapabilitiesFW::physicalStageDiagonal());
    data.set("version", Versions::getVersion());
    data.set("timezone", s.userTimeZone);
    if (!Settings::getSetting("RUNTIME_PLAYER_VERSION").isNil())
        data.set("RUNTIME_PLAYER_VERSION", Settings::RUNTIME_PLAYER_VERSION());
    // USER_DATA may not be an object yet; a nil account just leaves "ads" out.
    rt::Value account = Settings::USER_DATA.isObject() ? Settings::USER_DATA.get("account") : rt::Value();
    if (account.isObject() && account.has("ads")) data.set("ads", account.get("ads"));
    data.set("capabilities", CapabilitiesFW::capabilitiesString());
    data.set("deviceInfoString", CapabilitiesFW::deviceInfoString());
    data.set("device", s.deviceModel);
    // Device model, type and system are still empty unless getMobileData() has run before.
    data.set("os_mobile", s.deviceType + " " + s.deviceOs);
    std::string lang = Settings::LANGUAGE();
    data.set("locale", lang.empty() ? std::string("en") : lang);
    if (!Settings::USER_AB_TESTS().isNil()) data.set("ab", Settings::USER_AB_TESTS());
    // The event is tied to the analytics start, so if the library was not running in the first
    // session, a later session can still send it.
    if (s.isSendGAStatistic && !s.isSendingGAUserEvent) {
        sendUserGAEvent();
        s.isSendingGAUserEvent = true;
    }
    addEventToQueue(data, EVENT_TYPE_SEND, "user.session");
    // The watch is a hook filled from outside and may be null. It is left alone while the end of
    // the session is being sent.
    if (!s.isSendingEndSession && restartIdleWatch) restartIdleWatch();
    s.initialDataSended = true;
    // Started after the session row is queued, so the first ping stands behind it.
    startPing();
}

// Reports the friend counts by themselves, for when they become known after the session row has
// been queued.
void Statistic::sendUserInitialDataFriends(const rt::Value&) {
    StatisticLinks::FriendCounts f = StatisticLinks::get().friends();
    addEventToQueue(rt::Value::object({{"friends", f.all}, {"friends_in_app", f.inApp}, {"eid", user().externalID}}),
                    EVENT_TYPE_SEND, "user.updateFriend");
}

bool Statistic::isSendingEndSession() { return st().isSendingEndSession; }
void Statistic::setSendingEndSession(bool on) { st().isSendingEndSession = on; }
bool Statistic::initialDataSended() { return st().initialDataSended; }
void Statistic::setInitialDataSended(bool on) { st().initialDataSended = on; }

// Also run at the start of startPing(). With pingRun at null, pingRunning() has no runtime left to
// ask about the old timer.
void Statistic::stopPing() {
    State& s = st();
    rt::Runtime::clearTimerOn(s.pingRun, s.ping);
    s.pingRun = nullptr;
}

bool Statistic::pingRunning() {
    const State& s = st();
    // The runtime is compared first, because timerActive() is called through pingRun: a ping left
    // on another runtime counts as not running, and its pointer is not followed.
    return rt::Runtime::isCurrent(s.pingRun) && s.pingRun->timerActive(s.ping);
}

// Anything but an object is replaced by an empty one, so fields set earlier are dropped, not
// merged.
void Statistic::setAdditionalInitialData(const rt::Value& data) {
    st().additionalInitialData = data.isObject() ? data : rt::Value::object();
}

int Statistic::Age() { return st().age; }

// Events.
void Statistic::setSomethingClickedData(const rt::Value& data) {
    st().somethingClickedData = data.isObject() ? data : rt::Value::object();
}

// Sends the data left by setSomethingClickedData() together with the user's id. With nothing
// stored, a click carrying just the id is queued.
void Statistic::somethingClicked(const rt::Value&) {
    State& s = st();
    if (!s.exists) return;
    rt::Value data = s.somethingClickedData;
    data.set("eid", user().externalID);
    addEventToQueue(data, EVENT_TYPE_SEND, "user.click");
    // A new object, not an emptied one: the queued row may still share the old object, and
    // clearing that would empty the row.
    s.somethingClickedData = rt::Value::object();
}

void Statistic::setDepositRequestElementCode(const std::string& code) { st().depositCode = code; }

// Besides reporting the click, it keeps the code, which registerRequestBuy() later sends as
// "type". That links a purchase to the element that opened it. setDepositRequestElementCode()
// stores the code without reporting.
void Statistic::registerDepositRequestElementCode(const std::string& code) {
    State& s = st();
    if (!s.exists) return;
    s.depositCode = code;
    rt::Value data = rt::Value::object();
    writeUserBlock(data);
    data.set("type", code);
    data.set("description", "default");
    addEventToQueue(data, EVENT_TYPE_SEND, "deposit.clicked");
}

const std::string& Statistic::depositRequestElementCode() { return st().depositCode; }

// Reports one checkout twice: to the attribution service with code, price and currency, and to the
// statistics server with the full user block.
void Statistic::registerRequestBuy(const rt::Value& product, int quantity) {
    State& s = st();
    if (!s.exists || !product.isObject()) return;
    StatisticAppsFlyer::TrackEvent(StatisticAppsFlyer::SETUP().event_token_pay_initiated_checkout,
                                   rt::Value::object({{"af_content_id", product.get("code")},
                                                      {"af_price", product.get("price")},
                                                      {"af_currency", product.get("currency")}}));
    // The names shift here: "code" carries the product's type and "subCode" its code. The amount
    // is total times quantity, so a total of 100 bought 3 times gives 300, while "cost" stays the
    // price of one.
    rt::Value data = rt::Value::object({{"code", product.get("type")},
                                        {"subCode", product.get("code")},
                                        {"cost", product.get("price")},
                                        {"amount", product.get("total").toNumber() * quantity},
                                        {"tier", product.get("tier")},
                                        {"currency", product.get("currency")}});
    writeUserBlock(data);
    data.set("type", s.depositCode);
    data.set("description", "default");
    addEventToQueue(data, EVENT_TYPE_SEND, "deposit.requested");
}

namespace {
// Gives nil for anything without a product object, so the three result handlers below need a
// single test before they read fields.
rt::Value productOf(const rt::Value& payResult) {
    rt::Value product = payResult.isObject() ? payResult.get("product") : rt::Value();
    return product.isObject() ? product : rt::Value();
}
}  // namespace

// One payment gives two attribution events: a success with the product code, and a revenue event
// that adds price and currency. Nothing is queued for the statistics server.
void Statistic::registerRequestBuyDone(const rt::Value& payResult) {
    rt::Value product = productOf(payResult);
    if (!product.isObject()) return;
    const auto& setup = StatisticAppsFlyer::SETUP();
    StatisticAppsFlyer::TrackEvent(setup.event_token_pay_success,
                                   rt::Value::object({{"af_content_id", product.get("code")}}));
    StatisticAppsFlyer::TrackEvent(setup.event_token_revenue,
                                   rt::Value::object({{"af_content_id", product.get("code")},
                                                      {"af_revenue", product.get("price")},
                                                      {"af_currency", product.get("currency")}}));
}

// A failed payment is reported with the product code alone, so no revenue is counted.
void Statistic::registerRequestBuyFailed(const rt::Value& payResult) {
    rt::Value product = productOf(payResult);
    if (!product.isObject()) return;
    StatisticAppsFlyer::TrackEvent(StatisticAppsFlyer::SETUP().event_token_pay_error,
                                   rt::Value::object({{"af_content_id", product.get("code")}}));
}

// Kept apart from the failure above: a payment the user closed has its own event id.
void Statistic::registerRequestBuyDismissed(const rt::Value& payResult) {
    rt::Value product = productOf(payResult);
    if (!product.isObject()) return;
    StatisticAppsFlyer::TrackEvent(StatisticAppsFlyer::SETUP().event_token_pay_cancel,
                                   rt::Value::object({{"af_content_id", product.get("code")}}));
}

// The code becomes part of the method name: "returned" is sent as "viral.returned". The copy keeps
// the user block out of the caller's object.
void Statistic::registerViralRequest(const rt::Value& data, const std::string& code) {
    if (!st().exists) return;
    rt::Value d = data.isObject() ? data.shallowCopy() : rt::Value::object();
    // The value is repeated under "type"; the "code" field stays as well.
    if (d.has("code")) d.set("type", d.get("code"));
    writeUserBlock(d);
    addEventToQueue(d, EVENT_TYPE_SEND, "viral." + code);
}

// Two sources are tried. Data with a code is reported with the viralType "request"; otherwise the
// record in the account's userViralStatistic is used with its own viralType. If neither has a
// code, nothing is sent.
void Statistic::sendViralReturnedData(const rt::Value& data) {
    if (!st().exists) return;
    const bool isRegister = user().registration;
    rt::Value event;
    if (data.isObject() && data.has("code")) {
        rt::Value ids = data.get("ids");
        event = rt::Value::object({{"type", data.get("code")},
                                   {"eid_from", data.get("eid_from")},
                                   {"is_register", isRegister},
                                   {"ids", ids.isNil() ? rt::Value("") : ids},
                                   {"viralType", "request"}});
    } else {
        rt::Value account = Settings::USER_DATA.isObject() ? Settings::USER_DATA.get("account") : rt::Value();
        rt::Value viral = account.isObject() ? account.get("userViralStatistic") : rt::Value();
        if (!viral.isObject() || !viral.has("code")) return;
        rt::Value ids = viral.get("fb_action_ids"), type = viral.get("viralType");
        event = rt::Value::object({{"type", viral.get("code")},
                                   {"eid_from", viral.get("eid_from")},
                                   {"is_register", isRegister},
                                   {"ids", ids.isNil() ? rt::Value("") : ids},
                                   {"viralType", type.isNil() ? rt::Value("") : type}});
    }
    registerViralRequest(event, "returned");
}

void Statistic::registerDialogRequest(const std::string& dialog) {
    if (!st().exists) return;
    addEventToQueue(rt::Value::object({{"eid", user().externalID}, {"dialog", dialog}}), EVENT_TYPE_SEND,
                    "dialog.showed");
}

// Fills the device fields once: when model and system are both known, later calls return at once.
// On other platforms the fields stay as they are.
void Statistic::getMobileData(const rt::Value&) {
    State& s = st();
    if (!s.deviceModel.empty() && !s.deviceOs.empty()) return;
    if (CapabilitiesFW::isAndroid() || CapabilitiesFW::isAmazon()) {
        const rt::Value& info = CapabilitiesFW::deviceInfoObject();
        // A missing key gives empty text in place of the text form of a nil value.
        auto text = [&](const char* k) { return info.has(k) ? info.get(k).toString() : std::string(); };
        s.deviceModel = text("brand") + " " + text("model");
        s.deviceOs = text("osv");
        s.deviceType = text("os");
    } else if (CapabilitiesFW::isIOS()) {
        std::string os;
        // Example: "os:iPhone OS 7.1 iPhone6,1" among the parts gives the system "iPhone OS 7.1"
        // from the first three words, and the fourth, "iPhone6,1", is looked up as "iPhone 5s".
        for (const auto& pair : StringUtils::split(CapabilitiesFW::capabilitiesString(), '|')) {
            size_t colon = pair.find(':');
            if (colon != std::string::npos && pair.substr(0, colon) == "os") os = pair.substr(colon + 1);
        }
        std::vector<std::string> words;
        // Empty pieces from doubled spaces are skipped; otherwise they would shift the hardware id
        // away from the fourth place.
        for (const auto& w : StringUtils::split(os, ' '))
            if (!w.empty()) words.push_back(w);
        std::string first3;
        for (size_t i = 0; i < words.size() && i < 3; ++i) first3 += (i ? " " : "") + words[i];
        s.deviceOs = first3;
        s.deviceModel.clear();
        if (words.size() > 3)
            for (const auto& [id, name] : kIosModels)
                if (words[3] == id) s.deviceModel = name;
    }
}

const std::string& Statistic::device_model() { return st().deviceModel; }
const std::string& Statistic::device_os() { return st().deviceOs; }
const std::string& Statistic::device_type() { return st().deviceType; }

// Called directly, not through the queue, so nothing is kept for later when offline. The device
// fields are those getMobileData() has stored. The id sent here is externalIDClean, not the
// externalID used for events.
void Statistic::sendReclamIds(const rt::Value&) {
    if (!HttpChecker::connectionAvailable()) return;
    State& s = st();
    std::string lang = Settings::LANGUAGE();
    GameApi::callGame(GameApi::GAME__SAVE_RECLAM_IDS,
                      rt::Value::object({{"rid", mobile_adwertiser_id()},
                                         {"nid", s.pushToken},
                                         {"device_os", s.deviceOs},
                                         {"device_type", s.deviceType},
                                         {"device_model", s.deviceModel},
                                         {"gdv", Settings::VERSION_GAME_DATA_CLIENT()},
                                         {"tv", Settings::VERSION_TOKENS_CLIENT()},
                                         {"language", lang.empty() ? std::string("en") : lang},
                                         {"eid", user().externalIDClean},
                                         {"timezone", s.userTimeZone}}));
}

void Statistic::saveGAArea(const std::string& area) {
    GameApi::callGame(GameApi::GAME__SAVE_LAST_GA_AREA, rt::Value::object({{"area", area}}));
}

// Talks to no library itself: it raises an event, and whoever listens for FLURRY_LOG_EVENT does
// the logging.
void Statistic::flurryEvent(const std::string& type, const rt::Value& objects) {
    EventDispatcherFW::dispatchEventWith(FLURRY_LOG_EVENT, rt::Value::object({{"type", type}, {"objects", objects}}));
}

void Statistic::flurryError(const std::string& type, const rt::Value& message) {
    EventDispatcherFW::dispatchEventWith(FLURRY_LOG_ERROR, rt::Value::object({{"type", type}, {"message", message}}));
}

// The sources are tried in order: the stated age, the year of birth, then the game's own age. The
// first one present decides, and with none the former age stays.
void Statistic::ageConvertor() {
    StatisticLinks::OwnUser u = user();
    State& s = st();
    if (!u.age.empty()) {
        s.age = integerOf(u.age);
    } else if (int year = checkDob(u.birthday); year != 0) {
        s.age = getUserAgeFromYear(year);
    } else if (!u.gameAge.empty()) {
        s.age = integerOf(u.gameAge);
    }
}

// The year is the first part with four characters, so "1990-05-17" and "17-05-1990" both give
// 1990. Without such a part the result is 0, which ageConvertor() takes as no birthday.
int Statistic::checkDob(const std::string& birthday) {
    for (const auto& part : StringUtils::split(birthday, '-'))
        if (part.size() == 4) return integerOf(part);
    return 0;
}

// Compares years alone: someone born in 1990 counts as 30 throughout 2020, even before the
// birthday.
int Statistic::getUserAgeFromYear(int year) { return currentYear() - year; }

// Analytics.
void Statistic::checkGASettings() {
    State& s = st();
    if (s.isSendGAStatistic || !Settings::USE_GAME_ANALITICS() || !adminGateOpen()) return;
    if (!Settings::getSetting("GA_SETTINGS").isNil()) {
        rt::Value decoded = JsonUtil::iParse(StringUtils::B64Decode(Settings::GA_SETTINGS()));
        // Text that does not decode to an object leaves the former settings in place, so
        // sendGAStatistic() can rely on having an object.
        if (decoded.isObject()) s.gaSettings = decoded;
    }
    s.gaGameId = settingOr("STATISTIC_GA_GAME_ID", s.gaGameId);
    s.gaSecretKey = settingOr("STATISTIC_GA_SECRET_KEY", s.gaSecretKey);
    s.gaServerApi = settingOr("STATISTIC_GA_SERVER_API", s.gaServerApi);
    // An empty key counts as none: the library would refuse it.
    if (s.gaGameId.empty() || s.gaSecretKey.empty()) return;
    std::optional<std::string> userId;
    rt::Value auth = Settings::USER_AUTH_DATA;
    if (auth.isObject() && !auth.get("idExternal").isNil()) {
        std::string id = auth.get("idExternal").toString();
        // The part before the first bar is used: "123|abc" gives "123". Without a bar, find()
        // returns npos and the whole id is taken.
        userId = id.substr(0, id.find('|'));
    }
    rt::Value il = Settings::getSetting("IL");
    std::optional<std::string> session = il.isNil() ? std::nullopt : std::optional<std::string>(il.toString());
    bool started;
    // Phones go through the mobile wrapper; elsewhere a service object is created and kept in
    // State, where the event methods find it.
    if (Settings::MOBILE) {
        started = GameAnalyticsMobile::init(s.gaSecretKey, s.gaGameId, Versions::getVersion(), session, userId, true);
    } else {
        s.webCore = rt::NativeServices::newAnalytics();
        std::string error;
        started = s.webCore->init(s.gaSecretKey, s.gaGameId, Versions::getVersion(), session, userId, nullptr, &error);
        if (!started) Debug::error("Statistic::checkGASettings - the analytics library refused to start: " + error);
    }
    // Never flagged on while the library did not start.
    s.isSendGAStatistic = started;
}

// The first range that fits wins: 15 gives "13-17". A negative age or one above 200 fits none and
// gives empty text.
std::string Statistic::ageInterval(int age) {
    for (const auto& r : kAgeIntervals)
        if (age >= r.min && age <= r.max) return std::to_string(r.min) + "-" + std::to_string(r.max);
    return "";
}

std::string Statistic::genderCode(const rt::Value& sex) {
    double n = sex.toNumber();
    if (n == 1) return "F";
    if (n == 2) return "M";
    return "";
}

// Sex 1 and age 27 give "F25-29". If one half is unknown the other stands alone, and if both are,
// the result is empty.
std::string Statistic::installKeyword(const rt::Value& sex, int age) {
    std::string gender = genderCode(sex), interval = ageInterval(age);
    if (!gender.empty() && !interval.empty()) return gender + interval;
    return gender.empty() ? interval : gender;
}

// Describes the user to the analytics library. The install fields are filled just for a newly
// registered user, so a returning one is not credited to a campaign again.
void Statistic::sendUserGAEvent() {
    StatisticLinks::OwnUser u = user();
    int age = integerOf(u.age);
    std::string birthYear = u.birthday.empty() ? std::string() : u.birthday.substr(0, u.birthday.find('-'));
    std::string campaign, adGroup, ad;
    if (u.registration) {
        if (Settings::FB_SOURCE() == "canvas_recommended") ad = "canvas_recommended", campaign = "canvas";
        // ADS, when set, overrides the canvas source above. "camp|ad1|grp" gives campaign "camp",
        // ad "ad1" and group "grp"; a lone "ad1" is taken as the ad, with the network as its
        // campaign.
        if (!Settings::getSetting("ADS").isNil() && !Settings::ADS().empty()) {
            auto parts = StringUtils::split(Settings::ADS(), '|');
            if (parts.size() > 1 && !parts[1].empty()) {
                ad = parts[1];
                campaign = parts[0];
            } else {
                ad = parts[0];
                campaign = Settings::NETWORK();
            }
            if (parts.size() > 2 && !parts[2].empty()) adGroup = parts[2];
        }
    }
    // Kept as a number so that a missing, negative or unreadable year can be sent as 0 below.
    double year = rt::Value(birthYear).toNumber();
    rt::Value fields = rt::Value::object({
        {"gender", genderCode(u.sex)},
        {"birth_year", birthYear.empty() || !std::isfinite(year) || year < 0 ? 0LL : static_cast<long long>(year)},
        {"friend_count", StatisticLinks::get().friends().all},
        {"facebook_id", ""},
        {"googleplus_id", ""},
        {"install_publisher", ""},
        {"install_site", ""},
        {"install_campaign", campaign},
        {"install_adgroup", adGroup},
        {"install_ad", ad},
        {"install_keyword", installKeyword(u.sex, age)},
        {"adtruth_id", ""},
    });
    if (Settings::MOBILE) {
        GameAnalyticsMobile::newUserEvent(fields);
    } else {
        if (st().webCore) st().webCore->newUserEvent(fields);
        // Off phones a loading step is queued as well; it goes out through sendLoadingStatistic()
        // when the pump reaches it.
        addEventToQueue(85, EVENT_TYPE_LOADING);
    }
}

// Passes on design and business events; another type is ignored. Off phones the service object is
// tested too, because it is created by checkGASettings().
void Statistic::sendGAEvent(const std::string& eventType, const std::string& eventId, double value,
                            const std::string& area) {
    State& s = st();
    if (!s.isSendGAStatistic) return;
    if (eventType == "design") {
        if (Settings::MOBILE)
            GameAnalyticsMobile::newDesignEvent(eventId, value, area);
        else if (s.webCore)
            s.webCore->newDesignEvent(eventId, value, area, NAN, NAN, NAN);
    } else if (eventType == "business") {
        // Business amounts travel as whole cents: 2.5 becomes 250. Zero, negative and non-finite
        // values become 0, since the target type has no sign.
        double cents = value * 100;
        uint32_t amount = std::isfinite(cents) && cents > 0 ? static_cast<uint32_t>(cents) : 0;
        if (Settings::MOBILE)
            GameAnalyticsMobile::newBusinessEvent(eventId, amount, "USD", area);
        else if (s.webCore)
            s.webCore->newBusinessEvent(eventId, amount, "USD", area, NAN, NAN, NAN);
    }
}

// Builds an event from the template that GA_SETTINGS holds for this method, adds user and device
// fields, and posts it straight to the analytics server. A method without a complete template is
// not reported.
void Statistic::sendGAStatistic(const rt::Value& params, const std::string& method) {
    State& s = st();
    rt::Value entry = s.gaSettings.get(method);
    if (!entry.isObject() || !entry.has("category") || !entry.has("variables")) return;
    rt::Value vars = entry.get("variables");
    if (!vars.isObject()) return;
    std::string category = entry.get("category").toString();
    rt::Value custom = vars.get("customData");
    if (custom.isContainer()) {
        // Each rule names a target field and a source. If params has a field called statData's
        // text, its value is used; otherwise the text itself is the value. A field named "amount"
        // is turned into cents, so 5 becomes 500.
        auto apply = [&](const rt::Value& c) {
            if (!c.isObject() || !c.has("gaName") || !c.has("statData")) return;
            std::string name = c.get("gaName").toString(), key = c.get("statData").toString();
            rt::Value v = queryOf(params).has(key) ? params.get(key) : rt::Value(key);
            if (name == "amount") v = v.toNumber() * 100;
            vars.set(name, v);
        };
        // The rules may come as a list or as an object; for an object the keys do not matter.
        if (custom.isArray())
            for (size_t i = 0; i < custom.size(); ++i) apply(custom.at(i));
        if (const auto* m = custom.members())
            for (const auto& [k, c] : *m) apply(c);
        vars.remove("customData");
    }
    StatisticLinks::OwnUser u = user();
    if (category == "user") {
        vars.set("platform", CapabilitiesFW::getVendor());
        std::string birthYear = u.birthday.substr(0, u.birthday.find('-'));
        std::string interval;
        // Born in 1990 and seen in 2020, the user is 30 and gets "30-34". Unlike ageInterval(), a
        // range of a single age is written as one number, so age 0 gives "0". Without a birthday
        // the interval stays empty.
        if (!birthYear.empty()) {
            int age = getUserAgeFromYear(integerOf(birthYear));
            for (const auto& r : kAgeIntervals)
                if (age >= r.min && age <= r.max) {
                    interval =
                        r.min == r.max ? std::to_string(r.min) : std::to_string(r.min) + "-" + std::to_string(r.max);
                    break;
                }
        }
        std::string gender = genderCode(u.sex);
        if (!gender.empty()) {
            vars.set("install_keyword", gender + interval);
            vars.set("gender", gender);
        } else {
            vars.set("install_keyword", interval);
        }
        if (!birthYear.empty()) vars.set("birth_year", birthYear);
    }
    // Phones identify the user by GID and add facebook_id when the clean external id differs from
    // it. Elsewhere the clean external id is the user id.
    if (Settings::MOBILE) {
        const rt::Value& info = CapabilitiesFW::deviceInfoObject();
        vars.set("device", info.get("brand").toString() + " " + info.get("model").toString());
        if (u.externalIDClean != Settings::GID()) vars.set("facebook_id", u.externalIDClean);
        vars.set("user_id", Settings::GID());
    } else {
        vars.set("user_id", u.externalIDClean);
    }
    if (!Settings::getSetting("IL").isNil()) vars.set("session_id", Settings::IL());
    vars.set("build", Versions::getVersion());
    // Encoded once and used twice, because the Authorization header is the MD5 of exactly this
    // text followed by the secret key. Encoding again or changing vars afterwards could make the
    // two disagree.
    std::string body = JsonUtil::encode(vars);
    // These events do not use the queue: offline, or without a server address, the event is let
    // go.
    if (!HttpChecker::connectionAvailable() || s.gaServerApi.empty()) return;
    Http::Request(s.gaServerApi + "/" + s.gaGameId + "/" + category, rt::Value(body),
                  HttpCallback([](const rt::Value& d) { onGAResponce(d); }), {}, {}, {}, "POST", false, false, true,
                  rt::Value::object({{"Authorization", rt::md5::hex(body + s.gaSecretKey)}}));
}

// Nothing waits for this answer, unlike the answers to pumped rows.
void Statistic::onGAResponce(const rt::Value&) {}

bool Statistic::isSendGAStatistic() { return st().isSendGAStatistic; }
bool Statistic::isSendingGAUserEvent() { return st().isSendingGAUserEvent; }

void Statistic::reset() {
    // Both timers are cleared while State still holds their ids and runtimes; after the assignment
    // below they could no longer be found.
    clearPump();
    stopPing();
    st() = State{};
    // Filled from above at start; a reset puts it back like every seam.
    restartIdleWatch = nullptr;
}
