/*
 * Sends each game operation as a GET to the broker's address and watches the traffic with a single
 * timer. The operations pack their arguments into fields and pass them to request, which arms the
 * timer if needed, adds the common fields and picks the queued or the plain transport. When the
 * timer expires, onRequestTimeoutComplete reports the request logs, stores a closure that can send
 * the request again and raises an event with its handle. The static repeat later trades that
 * handle for the closure. The closures live in a table shared by all providers, so a provider
 * removes its own when destroyed.
 */
#include "controller/game/slots/server/HttpServerProvider.h"

#include <cmath>
#include <cstdio>
#include <memory>

#include "controller/game/slots/server/Broker.h"
#include "engine/debug/Exception.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/transport/Http.h"
#include "engine/transport/HttpLogger.h"
#include "engine/transport/TransportLinks.h"
#include "engine/utils/JsonUtil.h"
#include "engine/utils/StringUtils.h"
#include "model/common/Settings.h"
#include "model/game/slots/RequestType.h"
#include "rt/core/Random.h"
#include "rt/core/StaticState.h"

namespace {
// What an expiry's payload can send again, by its `func` handle; one entry
// per expiry, taken by the first repeat.
struct Repeat {
    // Lets the destructor find the entries whose closures hold a pointer to that provider.
    HttpServerProvider* provider;
    std::function<void()> send;
};
// Built on first use, so it does not depend on the order in which static objects are initialised.
std::map<int, Repeat>& repeats() {
    static std::map<int, Repeat> r;
    return r;
}
// Handles start at 1 and grow by one per stored request, so a used handle is not given out again
// before a reset.
int nextRepeat = 1;

const rt::StaticState::Join joinReset{"HttpServerProvider", &HttpServerProvider::reset};
}  // namespace

// Both the timer and the stored closures capture this provider, so neither may outlive it.
HttpServerProvider::~HttpServerProvider() {
    stopRequestTimeout();
    for (auto it = repeats().begin(); it != repeats().end();)
        it = it->second.provider == this ? repeats().erase(it) : std::next(it);
}

void HttpServerProvider::reset() {
    repeats().clear();
    nextRepeat = 1;
}

std::string HttpServerProvider::getB64EncodeData(const rt::Value& data, bool compress, bool removeEquals) {
    return StringUtils::B64Encode(JsonUtil::encode(data), compress, removeEquals);
}

// The fraction is printed with 16 decimals, then loses its "0." and its trailing zeros, keeping at
// least one digit. For example, 1000 ms and 0.25 give "100025", and a fraction of 0 gives "10000".
// Without a current runtime the time part is "0".
std::string HttpServerProvider::stamp() {
    double ms = rt::Runtime::hasCurrent() ? rt::Runtime::current().wallTimeMs() : 0;
    char time[32];
    std::snprintf(time, sizeof time, "%.0f", std::floor(ms));
    char fraction[32];
    std::snprintf(fraction, sizeof fraction, "%.16f", rt::Random::shared().uniform());
    std::string digits(fraction + 2);  // without "0."
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    return time + digits;
}

void HttpServerProvider::request(const std::string& requestName, rt::Value fields, Callback onComplete,
                                 int retryCount) {
    if (!isRequestTimeoutSet_) {
        requestTimeout_ = rt::Runtime::setTimeoutOnCurrent(
            runtime_, TIMEOUT_INTERVAL, [this, requestName, fields, onComplete, retryCount] {
                // The timer has fired, so its id is dropped before the handler calls
                // stopRequestTimeout.
                requestTimeout_ = 0;
                onRequestTimeoutComplete(requestName, fields, onComplete, retryCount, true);
            });
        // An id of 0 means that no timer was set; the flag then stays false and the next request
        // tries again.
        isRequestTimeoutSet_ = requestTimeout_ != 0;
    }
    fields.set("CSID", TransportLinks::currentAuthKey());
    fields.set("r", stamp());
    fields.set("screenType", Settings::SCREEN_TYPE);
    fields.set("pv", PROTOCOL_VERSION);

    // A name without a registered type takes the plain transport.
    const RequestType* type = RequestType::getTypeByName(requestName);
    HttpCallback complete;
    // An empty callback is not wrapped, because calling an empty std::function throws.
    if (onComplete) complete = HttpCallback([onComplete](const rt::Value& answer) { onComplete(answer); });
    // The address is read at each send, so a repeat after a broker change goes to the new broker.
    const std::string url = Broker::URL() + requestName;
    if (type && type->queued())
        Http::SyncRequest(url, fields, complete, {}, {}, {}, "GET", false, true, true, {}, retryCount);
    else
        Http::Request(url, fields, complete, {}, {}, {}, "GET", false, true, true, {}, retryCount);
}

void HttpServerProvider::stopRequestTimeout() {
    rt::Runtime::clearTimerOn(runtime_, requestTimeout_);
    isRequestTimeoutSet_ = false;
}

// Takes the expiry path without a request: the report is still sent, but the event carries a null
// func and empty args, which repeat turns down.
void HttpServerProvider::forceToStopRequestTimeout() { onRequestTimeoutComplete("", rt::Value(), {}, 0, false); }

void HttpServerProvider::close() { stopRequestTimeout(); }

void HttpServerProvider::onRequestTimeoutComplete(const std::string& requestName, const rt::Value& fields,
                                                  Callback onComplete, int retryCount, bool withRequest) {
    // Disarmed first, so that a request sent by a listener of the event below can arm the watchdog
    // again.
    stopRequestTimeout();
    // While the transport is blocked an expiry only disarms the watchdog: no report and no event.
    if (Http::BLOCK) return;

    // Finished requests are keyed by their position in the log ("0", "1" and so on), unfinished
    // ones by their request id.
    rt::Value completed = rt::Value::object();
    int position = 0;
    for (const auto& record : HttpLogger::requestsLog()) completed.set(std::to_string(position++), record.toValue());
    rt::Value unfinished = rt::Value::object();
    for (const auto& [id, record] : HttpLogger::notCompleatedRequestsLog()) unfinished.set(id, record.toValue());
    // Latency probes never run on phones, so their summary is empty.
    Exception(EXCEPTION_TYPE, EXCEPTION_TYPE,
              rt::Value::object({{"requestsLog", completed}, {"notCompletedRequestsLog", unfinished}, {"pings", ""}}));

    rt::Value payload = rt::Value::object();
    if (withRequest) {
        // The payload carries a number that stands for the closure. The entry is stored before the
        // event goes out, so a listener may call repeat from inside its handler.
        int handle = nextRepeat++;
        repeats()[handle] = Repeat{this, [this, requestName, fields, onComplete, retryCount] {
                                       // request writes CSID, r, screenType and pv into the fields
                                       // it gets; the deep copy keeps these out of the stored
                                       // fields.
                                       request(requestName, fields.deepCopy(), onComplete, retryCount);
                                   }};
        payload.set("func", handle);
        // The third argument only tells whether there was a callback; the callback itself stays in
        // the closure.
        payload.set("args", rt::Value::array({requestName, fields, static_cast<bool>(onComplete), retryCount}));
    } else {
        payload.set("func", nullptr);
        payload.set("args", rt::Value::array());
    }
    EventDispatcherFW::dispatchEventWith(REQUEST_TIMEOUT_COMPLETED, payload);
}

bool HttpServerProvider::repeat(const rt::Value& payload) {
    if (!payload["func"].isNumber()) return false;
    auto it = repeats().find(payload["func"].toInt());
    if (it == repeats().end()) return false;
    // The closure is moved out before its entry is erased, since erasing would destroy it. With
    // the entry gone before the send, a second repeat of the same payload returns false.
    auto send = std::move(it->second.send);
    repeats().erase(it);
    send();
    return true;
}

void HttpServerProvider::startNoobRound(Callback onComplete) {
    request("startNoobRound", rt::Value::object(), std::move(onComplete));
}

// User data requests pass a retry count of 10, where the other operations leave it at 0.
void HttpServerProvider::getUserData(int setUdid, Callback onComplete) {
    request("getUserData", rt::Value::object({{"setUdid", setUdid}}), std::move(onComplete), USER_DATA_RETRIES);
}

void HttpServerProvider::updateUserData(int setUdid, Callback onComplete) {
    request("updateUserData", rt::Value::object({{"setUdid", setUdid}}), std::move(onComplete), USER_DATA_RETRIES);
}

void HttpServerProvider::getGameState(Callback onComplete) {
    request("getGameState", rt::Value::object(), std::move(onComplete));
}

void HttpServerProvider::getRoomState(Callback onComplete) {
    request("getRoomState", rt::Value::object({{"requestName", "getRoomState"}}), std::move(onComplete));
}

void HttpServerProvider::getUserAward(int roundId, Callback onComplete) {
    request("getUserAward", rt::Value::object({{"roundId", roundId}}), std::move(onComplete));
}

// The results travel as one base64 field with the "=" padding kept, unlike the card fields of
// bingo, applyPowerUp and updateCell.
void HttpServerProvider::finishNoobRound(int cardsCount, const std::string& places, int coins, int credits,
                                         Callback onComplete) {
    rt::Value data =
        rt::Value::object({{"cardsCount", cardsCount}, {"places", places}, {"coins", coins}, {"credits", credits}});
    request("finishNoobRound", rt::Value::object({{"data", getB64EncodeData(data)}}), std::move(onComplete));
}

void HttpServerProvider::getCards(int hallId, int cardsCount, int roomId, Callback onComplete) {
    rt::Value fields = rt::Value::object({{"hallId", hallId}, {"cardsCount", cardsCount}});
    // Room 0 is a real room and is sent; a negative id leaves the field out.
    if (roomId >= 0) fields.set("roomId", roomId);
    request("getCards", fields, std::move(onComplete));
}

void HttpServerProvider::logOut(int force, Callback onComplete) {
    rt::Value fields = rt::Value::object();
    // A plain log-out carries no "force" field at all, rather than a 0.
    if (force > 0) fields.set("force", force);
    request("logOut", fields, std::move(onComplete));
}

// The marks are packed without padding: the JSON text {} is "e30=" in base64 and is sent as "e30".
void HttpServerProvider::bingo(int cardId, const rt::Value& fields, Callback onComplete) {
    request("bingo", rt::Value::object({{"cardId", cardId}, {"fields", getB64EncodeData(fields, false, true)}}),
            std::move(onComplete));
}

void HttpServerProvider::applyPowerUp(const rt::Value& fields, Callback onComplete) {
    request("applyPowerUp", rt::Value::object({{"fields", getB64EncodeData(fields, false, true)}}),
            std::move(onComplete));
}

void HttpServerProvider::updateCell(int cardId, int cellId, const rt::Value& fields, int automark,
                                    Callback onComplete) {
    request("updateCell",
            rt::Value::object({{"cardId", cardId},
                               {"cellId", cellId},
                               {"fields", getB64EncodeData(fields, false, true)},
                               {"automark", automark}}),
            std::move(onComplete));
}
