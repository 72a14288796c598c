/*
 * Builds the text of an error report, logs it and sends a record of it through
 * links().callGeneral. A record goes from build to handle, waits in the queue until the config has
 * loaded, and then passes dispatch, which applies the type switch, the send limit and the online
 * check before sendException. Queued records are replayed one at a time by a timer, and offline
 * they wait for HTTP_AVAILABLE. One shared State carries all this, and callGeneral has to be set,
 * or the config is not requested and records stay queued.
 */
#include "engine/debug/Exception.h"

#include "engine/debug/Debug.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/transport/HttpChecker.h"
#include "engine/utils/JsonUtil.h"
#include "engine/utils/ObjectUtils.h"
#include "framework/SeamCheck.h"
#include "framework/SeamList.h"
#include "model/common/Settings.h"
#include "model/common/Versions.h"
#include "rt/core/Runtime.h"
#include "rt/core/StaticState.h"
#include "rt/platform/Capabilities.h"

namespace {

const std::string D44(44, '-');
const std::string D46(46, '-');

struct State {
    rt::Value config = rt::Value::object();
    std::string srvParams;
    // With both load flags false, the config was not asked for yet or the request failed, and the
    // next report or gate opening may ask again.
    bool loaded = false;
    bool loadStarted = false;
    std::deque<rt::Value> queue;
    int sent = 0;
    rt::Runtime* timerRun = nullptr;
    rt::TimerId timer = 0;
    bool waiting = false;  // for the online gate to open
    EventToken waitToken{};
    uint64_t generation = 0;  // answers of a request made before reset() are ignored
    Exception::Links links;
};

State& state() {
    static State s;
    return s;
}

// Swallows whatever stringify throws, because building an error report must not raise a second
// error.
std::string jsonOr(const rt::Value& v, const char* fallback) {
    try {
        return JsonUtil::stringify(v);
    } catch (...) {
        return fallback;
    }
}

// The game API hands JSON answers over as text.
rt::Value decodeAnswer(const rt::Value& answer) {
    if (!answer.isString()) return answer;
    try {
        return JsonUtil::decode(answer.asString());
    } catch (...) {
        // Text that does not parse becomes an empty value, which onConfigLoaded treats as a failed
        // load.
        return rt::Value();
    }
}

bool isEmptyAnswer(const rt::Value& a) {
    if (a.isNil()) return true;
    if (a.isString()) return a.asString().empty();
    // An object without keys counts as empty too, so an answer of {} leads to a new request later
    // instead of a config without switches.
    if (a.isObject()) return a.keys().empty();
    return false;
}

void cancelReplay() {
    State& s = state();
    rt::Runtime::clearTimerOn(s.timerRun, s.timer);
    s.timerRun = nullptr;
}

}  // namespace

Exception::Exception(const std::string& type, const std::string& definition, const rt::Value& e, const rt::Value& data,
                     bool fromQueue) {
    build(type, definition, e, nullptr, data, fromQueue);
}

Exception::Exception(const std::string& type, const std::string& definition, const rt::UncaughtError& error,
                     const rt::Value& data) {
    build(type, definition, error.text, &error, data, false);
}

void Exception::build(const std::string& type, const std::string& definition, const rt::Value& e,
                      const rt::UncaughtError* error, const rt::Value& data, bool fromQueue) {
    // error is set only for uncaught errors: it picks the heading, adds the stack and supplies its
    // text as it is, while a manual report writes e as JSON.
    std::string t = "\n";
    t += error ? "------------- PROGRAMM EXCEPTION -----------------\n"
               : "------------- MANUALLY GENERATED EXCEPTION -----------------\n";
    t += definition + "\n" + D44 + "\n";
    t += "Runtime version: " + rt::Capabilities::info().version + "\n" + D44 + "\n";
    t += "AppVersion:\n" + Versions::getVersion() + "\n" + D46 + "\n";
    if (error) t += "STACK:\n" + D46 + "\n" + error->stack + "\n" + D46 + "\n";
    t += "ERROR:\n" + D46 + "\n";
    t += (error ? error->text : jsonOr(e, "Can`t stringify error to json")) + "\n" + D44 + "\n";
    t += "ErrorAdditionalData:\n" + D46 + "\n";
    const auto& additional = state().links.additionalData;
    // The link may be unset and its function may return nothing; both cases end in the same fixed
    // text.
    std::optional<rt::Value> extra = additional ? additional() : std::nullopt;
    t += (extra ? jsonOr(*extra, "Can`t stringify errorAdditionalData to json")
                : std::string("Can`t stringify errorAdditionalData to json")) +
         "\n" + D44 + "\n";
    text_ = std::move(t);

    // Logging comes before the checks in dispatch, so a report whose type is switched off or that
    // exceeds the limit still shows in the log.
    if (!fromQueue) Debug::error(text_);
    if (!Settings::MOBILE) {
        // Off mobile, a runtime with a major version below 11 only logs the report. A version that
        // gives no parts is let through.
        auto parts = rt::Capabilities::versionParts();
        if (!parts.empty() && parts[0] < 11) return;
    }
    rt::Value record = rt::Value::object();
    record.set("type", type.empty() ? std::string("unknown") : type);
    record.set("definition", definition);
    record.set("e", e);
    // Nil, an empty text and an empty object or array count as no data, and the log so far is sent
    // in their place. A number such as 0 or a false is data and is kept.
    bool noData = data.isNil() || (data.isString() && data.asString().empty()) ||
                  ((data.isObject() || data.isArray()) && data.keys().empty() && data.size() == 0);
    record.set("data", noData ? rt::Value(Debug::getAllLog("\n")) : data);
    handle(std::move(record));
}

void Exception::handle(rt::Value record, bool front) {
    State& s = state();
    if (!s.loaded) {
        // Queued before the config is requested, so that an answer arriving during the call
        // already finds the record.
        enqueue(std::move(record), front);
        if (!s.loadStarted) loadConfig();
        return;
    }
    dispatch(std::move(record), front);
}

void Exception::dispatch(rt::Value record, bool front) {
    State& s = state();
    std::string type = record.get("type").toString();
    // Such a record is dropped, not queued. The count is compared before it is raised: with a
    // limit of 3, counts 0, 1 and 2 let a report pass and 3 stops it.
    if (!switchedOn(type) || s.sent >= SEND_LIMIT) return;
    // Offline the game API would drop it: keep it until the gate opens.
    if (!HttpChecker::connectionAvailable()) {
        // front is true for a record that replay took from the queue, so it returns to its old
        // place and the order holds.
        enqueue(std::move(record), front);
        waitForConnection();
        return;
    }
    sendException(std::move(record));
}

void Exception::enqueue(rt::Value record, bool front) {
    State& s = state();
    // A full queue keeps its older records and drops the incoming one, even one meant for the
    // front.
    if (s.queue.size() >= QUEUE_LIMIT) {
        Debug::warn("Exception::enqueue - queue full, report dropped: " + record.get("type").toString());
        return;
    }
    if (front)
        s.queue.push_front(std::move(record));
    else
        s.queue.push_back(std::move(record));
}

bool Exception::switchedOn(const std::string& type) {
    const rt::Value& cfg = state().config;
    // A type the config does not name is on; only a named one can be switched off.
    if (!cfg.isObject() || !cfg.has(type)) return true;
    return ObjectUtils::isOne(cfg.get(type));
}

void Exception::loadConfig() {
    State& s = state();
    if (!s.links.callGeneral) return;  // nothing to ask through yet: the reports wait
    if (!HttpChecker::connectionAvailable()) {
        // Asked again once the gate opens; until then the reports wait.
        waitForConnection();
        return;
    }
    // Set before the call, so that reports made while the request runs are queued without starting
    // a second one.
    s.loadStarted = true;
    s.loaded = false;
    uint64_t gen = s.generation;
    s.links.callGeneral(rt::Value::object({{"gs", 1}}), HttpCallback([gen](const rt::Value& answer) {
                            if (gen == state().generation) onConfigLoaded(answer);
                        }),
                        HttpCallback([gen](const rt::Value&) {
                            if (gen == state().generation) onConfigError();
                        }));
}

void Exception::onConfigLoaded(const rt::Value& raw) {
    rt::Value answer = decodeAnswer(raw);
    if (isEmptyAnswer(answer) || !answer.isObject()) {
        onConfigError();
        return;
    }
    State& s = state();
    s.loadStarted = false;
    s.loaded = true;
    // Both parts are optional: an answer with other keys still counts as loaded and leaves the
    // former values in place.
    if (answer.has("CONFIG") && answer.get("CONFIG").isObject()) s.config = answer.get("CONFIG");
    if (answer.has("SRV_PARAMS") && !answer.get("SRV_PARAMS").isNil())
        s.srvParams = answer.get("SRV_PARAMS").toString();
    replay();
}

void Exception::onConfigError() {
    State& s = state();
    s.loadStarted = false;
    s.loaded = false;
    // Kept; asked again with the next report or when the gate opens again.
    if (!s.queue.empty()) waitForConnection();
}

void Exception::waitForConnection() {
    State& s = state();
    // One listener serves the whole queue, so further records that have to wait add none.
    if (s.waiting) return;
    s.waiting = true;
    uint64_t gen = s.generation;
    s.waitToken = EventDispatcherFW::addEventListener(FwEventType::HTTP_AVAILABLE, [gen](const FwEvent& ev) {
        ev.removeCurrentListener();
        State& st = state();
        if (gen != st.generation) return;
        // Cleared before the calls below, because loadConfig and replay may find the gate closed
        // again and waitForConnection would refuse a new listener while this is set.
        st.waiting = false;
        if (!st.loaded) {
            if (!st.loadStarted && !st.queue.empty()) loadConfig();
        } else {
            replay();
        }
    });
}

void Exception::replay() {
    // replay is entered from the timer, the config answer and the gate. Dropping a pending timer
    // keeps two of them from working through the queue side by side.
    cancelReplay();
    State& s = state();
    if (s.queue.empty()) return;
    if (!HttpChecker::connectionAvailable()) {
        waitForConnection();
        return;
    }
    rt::Value record = std::move(s.queue.front());
    s.queue.pop_front();
    // Logged when it was made; the switch and the limit apply now.
    dispatch(std::move(record), true);
    if (s.queue.empty()) return;
    uint64_t gen = s.generation;
    // Three queued records are taken at about 0, 1 and 2 times REPLAY_MS. If the gate has closed
    // by then, the next replay only waits for it and sets no further timer.
    s.timer = rt::Runtime::setTimeoutOnCurrent(s.timerRun, REPLAY_MS, [gen] {
        if (gen != state().generation) return;
        state().timerRun = nullptr;
        replay();
    });
}

void Exception::sendException(rt::Value record) {
    State& s = state();
    record.set("server", s.srvParams);
    rt::Value eid = 0;
    // eid stays 0 until the user data hold an account with an external id.
    if (Settings::USER_DATA.isObject()) {
        rt::Value account = Settings::USER_DATA.get("account");
        if (account.isObject() && account.has("externalID") && !account.get("externalID").isNil())
            eid = account.get("externalID");
    }
    record.set("eid", eid);
    // A form field carries text: a structured error or data goes as its JSON,
    // or the server would read "[object Object]".
    for (const char* field : {"e", "data"}) {
        const rt::Value& v = record.get(field);
        if (v.isObject() || v.isArray()) record.set(field, jsonOr(v, "Can`t stringify error to json"));
    }
    // Checked before counting, so a report with no way out does not use up the limit.
    if (!s.links.callGeneral) return;
    // Raised before the call, since the error callback may already run inside it and takes one off
    // again.
    ++s.sent;
    uint64_t gen = s.generation;
    // A send the server never got does not use up the run's allowance.
    s.links.callGeneral(std::move(record), {}, HttpCallback([gen](const rt::Value&) {
                            if (gen == state().generation && state().sent > 0) --state().sent;
                        }));
}

const rt::Value& Exception::CONFIG() { return state().config; }
const std::string& Exception::SRV_PARAMS() { return state().srvParams; }
bool Exception::CONFIG_LOADED() { return state().loaded; }
bool Exception::CONFIG_LOAD_STARTED() { return state().loadStarted; }
const std::deque<rt::Value>& Exception::QUEUE() { return state().queue; }
int Exception::sentCount() { return state().sent; }
Exception::Links& Exception::links() { return state().links; }

void Exception::reset() {
    cancelReplay();
    State& s = state();
    // The listener has to be removed before the state is replaced, because the token needed for it
    // lies in that state.
    if (s.waiting) EventDispatcherFW::removeEventListener(FwEventType::HTTP_AVAILABLE, s.waitToken);
    // The generation grows across resets; starting again at 0 would let a callback from an earlier
    // run match. The links are cleared with the rest and have to be set again.
    uint64_t gen = s.generation + 1;
    s = State();
    s.generation = gen;
}

static const rt::StaticState::Join joinReset{"Exception", &Exception::reset};
static const SeamList::Join joinSeam{"Exception::links()", [] {
                                         return StaticSeamCheck()("callGeneral", Exception::links().callGeneral)(
                                                    "additionalData", Exception::links().additionalData)
                                             .names();
                                     }};
