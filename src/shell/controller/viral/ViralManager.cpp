/*
 * Turns each public call into a queue of requests and runs the queues one after another, with one
 * request in flight at a time. enqueue() and startNext() choose the queue, next() sends its
 * requests, and each request's answer returns to next() through continuation(). A queue collects
 * the receivers reached and answers its caller once, after its last request or its first failure.
 * The text table filled by init() has to be there before requests are built, since they look up
 * their text object in their constructors.
 */
#include "controller/viral/ViralManager.h"

#include <deque>
#include <map>

#include "Framework.h"
#include "GameApi.h"
#include "IFwApplication.h"
#include "controller/messages/MessageSender.h"
#include "controller/viral/ViralAppRequest.h"
#include "controller/viral/ViralFeed.h"
#include "controller/viral/ViralInvite.h"
#include "controller/viral/ViralStory.h"
#include "engine/debug/Debug.h"
#include "engine/utils/CapabilitiesFW.h"
#include "model/common/GameData.h"
#include "model/common/Settings.h"
#include "rt/core/Runtime.h"
#include "rt/core/StaticState.h"

struct ViralManager::Queue {
    std::deque<std::shared_ptr<ViralRequest>> requests;  // not yet sent
    std::shared_ptr<ViralRequest> inFlight;
    Callback callback;
    rt::Value reached = rt::Value::array();
    bool done = false;
};

namespace {
struct State {
    std::map<std::string, std::shared_ptr<const ViralObject>> table;
    // Held as void because Queue is a private type of ViralManager that this namespace cannot
    // name; startNext() casts it back.
    std::shared_ptr<void> current;  // the running queue
    std::deque<std::shared_ptr<void>> waiting;
};
State& st() {
    static State s;
    return s;
}
const rt::StaticState::Join joinReset{"ViralManager", &ViralManager::reset};

std::string joined(const std::vector<std::string>& parts) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) out += (i ? "_" : "") + parts[i];
    return out;
}
}  // namespace

// Dropping the queues also silences them: a late answer finds its weak reference empty and their
// callers are not called.
void ViralManager::reset() { st() = State{}; }

void ViralManager::sendAppRequest(const MessageSender::AppRequest& r, MessageSender::AppAnswer answer) {
    // The null actions become an empty object in ViralAppRequest, and the answer passes on only
    // status and receivers.
    appRequest(r.receivers, rt::Value::array(), r.type, r.tokens, nullptr, r.dialog,
               [answer = std::move(answer)](const ViralResponse& v) {
                   if (answer) answer(v.status, v.receivers);
               });
}

void ViralManager::init(const rt::Value& viralTexts) {
    State& s = st();
    // Requests already built keep their text object through their own shared pointer, so a new
    // table does not disturb them.
    s.table.clear();
    if (!viralTexts.isObject()) {
        if (!viralTexts.isNil()) Debug::warn("ViralManager.init: the viral texts are not an object");
        return;
    }
    for (const auto& key : viralTexts.keys())
        s.table[key] = std::make_shared<const ViralObject>(key, viralTexts.get(key));
}

std::shared_ptr<const ViralObject> ViralManager::getViralObject(const std::vector<std::string>& type) {
    // The parts form the table key: {"gift", "send"} looks up "gift_send".
    const std::string id = joined(type);
    auto at = st().table.find(id);
    if (at != st().table.end()) return at->second;
    Debug::warn("ViralManager.getViralObject: " + id + " not exists.");
    return nullptr;
}

bool ViralManager::running() { return st().current != nullptr; }
int ViralManager::waiting() { return static_cast<int>(st().waiting.size()); }

void ViralManager::enqueue(std::shared_ptr<Queue> queue) {
    st().waiting.push_back(std::move(queue));
    startNext();
}

void ViralManager::startNext() {
    State& s = st();
    // A queue can finish inside next(), when its requests answer at once, so the loop looks again
    // until one stays current or none waits.
    while (!s.current && !s.waiting.empty()) {
        auto queue = std::static_pointer_cast<Queue>(s.waiting.front());
        s.waiting.pop_front();
        s.current = queue;
        next(queue, nullptr);
    }
}

void ViralManager::next(const std::shared_ptr<Queue>& queue, const ViralResponse* result) {
    // A finished queue ignores further answers, which keeps its callback to one call.
    if (queue->done) return;
    queue->inFlight = nullptr;
    auto finish = [&queue](const char* status) {
        queue->done = true;
        queue->requests.clear();
        Callback callback = std::move(queue->callback);
        ViralResponse answer(status, queue->reached.deepCopy());
        queue->reached = rt::Value::array();
        // Cleared before the callback, so a request made inside it can start at once instead of
        // waiting behind a finished queue.
        if (st().current == queue) st().current = nullptr;
        if (callback) callback(answer);
        startNext();
    };
    if (result) {
        // The first failure ends the whole queue. With chunks A, B and C and B failing, C is not
        // sent, and the caller gets "failed" together with the receivers of A.
        if (!result->success()) return finish(ViralResponse::STATUS_FAILED);
        if (const auto* items = result->receivers.items())
            for (const auto& id : *items) queue->reached.push(id);
    }
    if (queue->requests.empty()) return finish(ViralResponse::STATUS_SUCCESS);
    // This local pointer keeps the request alive through send(), even if it answers at once and
    // the nested next() replaces inFlight.
    auto request = queue->requests.front();
    queue->requests.pop_front();
    queue->inFlight = request;
    request->send();
}

ViralManager::Callback ViralManager::continuation(const std::shared_ptr<Queue>& queue) {
    // Weak, because the queue owns its requests and they own this callback; a strong pointer would
    // close a circle that is never freed.
    std::weak_ptr<Queue> weak = queue;
    return [weak](const ViralResponse& r) {
        if (auto q = weak.lock()) next(q, &r);
    };
}

namespace {
// More than a chunk: the caller's array emptied into chunks from the front; else the array itself.
std::vector<rt::Value> chunksOf(const rt::Value& receivers) {
    // An empty array or a value that is no array still gives one chunk, so a request is made and
    // the caller gets an answer.
    if (!receivers.isArray() || receivers.size() <= ViralManager::CHUNK_SIZE) return {receivers};
    std::vector<rt::Value> chunks;
    for (size_t i = 0; i < receivers.size(); ++i) {
        // A new chunk opens at each multiple of CHUNK_SIZE. If that were 50, 120 receivers would
        // give chunks of 50, 50 and 20.
        if (i % ViralManager::CHUNK_SIZE == 0) chunks.push_back(rt::Value::array());
        chunks.back().push(receivers.at(i));
    }
    receivers.resize(0);
    return chunks;
}
}  // namespace

void ViralManager::appRequest(rt::Value receivers, const rt::Value& excludedIds, const std::vector<std::string>& type,
                              const rt::Value& tokens, const rt::Value& actions, const std::string& dialog,
                              Callback callback) {
    auto queue = std::make_shared<Queue>();
    queue->callback = std::move(callback);
    // The queue is filled completely before enqueue(), which may send the first request right
    // away.
    for (const auto& chunk : chunksOf(receivers))
        queue->requests.push_back(
            std::make_shared<ViralAppRequest>(chunk, excludedIds, type, tokens, actions, dialog, continuation(queue)));
    enqueue(queue);
}

void ViralManager::invite(rt::Value receivers, const rt::Value& tokens, const std::string& dialog, Callback callback) {
    auto queue = std::make_shared<Queue>();
    queue->callback = std::move(callback);
    // Replaced by an empty array, which ViralInvite passes on as an invitation naming nobody.
    if (!receivers.isArray()) receivers = rt::Value::array();
    for (const auto& chunk : chunksOf(receivers))
        queue->requests.push_back(std::make_shared<ViralInvite>(chunk, tokens, dialog, continuation(queue)));
    enqueue(queue);
}

void ViralManager::feed(const std::vector<std::string>& type, const rt::Value& tokens, const rt::Value& actions,
                        const std::string& dialog, const std::string& externalIDClean, Callback callback) {
    // Only a warning outside production; the post goes ahead in either case.
    if (Settings::MODE() != "PRODUCTION" && externalIDClean != "me") {
        const std::string line(96, '=');
        Debug::warn(line);
        Debug::warn(
            "Feed parameter 'externalIDClean' works only on FACEBOOK, other network can feed only on user wall!");
        Debug::warn(line);
    }
    auto queue = std::make_shared<Queue>();
    queue->callback = std::move(callback);
    queue->requests.push_back(
        std::make_shared<ViralFeed>(type, tokens, actions, dialog, externalIDClean, continuation(queue)));
    enqueue(queue);
}

void ViralManager::publishStory(const std::string& action, const std::string& type, const rt::Value& subtype,
                                bool explicitShare, const std::string& dialog, Callback callback) {
    auto queue = std::make_shared<Queue>();
    queue->callback = std::move(callback);
    queue->requests.push_back(
        std::make_shared<ViralStory>(action, type, subtype, explicitShare, dialog, continuation(queue)));
    enqueue(queue);
}

void ViralManager::getPid(const std::string& messageCode, std::function<void(const std::string&)> callback) {
    // Answered once: by the server, by its failure, or by the wait's end.
    auto once = std::make_shared<std::function<void(const std::string&)>>(std::move(callback));
    auto give = [once](const std::string& pid) {
        // The callback is moved out and the shared slot emptied before the call, so a second
        // reply, even one arriving during the call, finds nothing to run.
        auto cb = std::move(*once);
        *once = nullptr;
        if (cb) cb(pid);
    };
    if (rt::Runtime::hasCurrent()) {
        rt::Runtime* run = &rt::Runtime::current();
        // Started before the server is asked, so that a reply coming at once has a timer to stop.
        rt::TimerId timer = run->setTimeout(PID_WAIT_MS, [give, once] {
            if (!*once) return;
            Debug::warn("ViralManager.getPid: no tracking id in time");
            give("");
        });
        auto stop = [run, timer] {
            // The timer belongs to the runtime that was current at the start, so it is left alone
            // once another has taken its place.
            if (rt::Runtime::isCurrent(run)) run->clearTimer(timer);
        };
        GameApi::callGame(
            GameApi::GAME__PID, rt::Value::object({{"messageCode", messageCode}}),
            [give, stop](const rt::Value& reply) {
                stop();
                // A number is accepted as text, 57 becoming "57"; other replies give an empty id,
                // with which the requests go on untracked.
                give(reply.isString() || reply.isNumber() ? reply.toString() : "");
            },
            [give, stop](const rt::Value&) {
                stop();
                give("");
            });
        return;
    }
    // Without a runtime there is no timer, so the answer depends on one of the two server
    // callbacks.
    GameApi::callGame(
        GameApi::GAME__PID, rt::Value::object({{"messageCode", messageCode}}),
        [give](const rt::Value& reply) { give(reply.isString() || reply.isNumber() ? reply.toString() : ""); },
        [give](const rt::Value&) { give(""); });
}

void ViralManager::getShareAward(const std::string& shareType) {
    if (CapabilitiesFW::isIOS()) return;
    GameApi::callGame(GameApi::GAME__GET_SHARE_AWARD, rt::Value::object({{"shareType", shareType}}),
                      [](const rt::Value&) {
                          // The reply's content is not read; the profile is loaded again to show
                          // the award, if there is an application to do it.
                          if (IFwApplication* app = Framework::application()) app->updateUserData();
                      });
}
