/*
 * Posts chat requests and keeps a chain of polls going. A poll is a one-shot timer that sends a
 * request; the reply passes its messages to the event bus and arms the next timer. Stopping
 * cancels the timer and raises a counter, which tells replies still under way not to continue the
 * chain. Timer, counter and last message id sit in one shared state that reset replaces.
 */
#include "engine/managers/ChatManager.h"

#include <cstdlib>

#include "Framework.h"
#include "engine/classes/Locale.h"
#include "engine/debug/Debug.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/transport/Http.h"
#include "engine/user/User.h"
#include "engine/utils/JsonUtil.h"
#include "engine/utils/StringUtils.h"
#include "model/common/Settings.h"
#include "model/common/Urls.h"
#include "rt/core/Runtime.h"
#include "rt/core/StaticState.h"

namespace {

struct State {
    rt::TimerId pending = 0;
    rt::Runtime* timerRun = nullptr;
    // Key of the last message in the latest reply that held any, kept as text; "0" until one
    // arrives.
    std::string lastId = "0";
    // Counts the stops, so a reply can tell whether its request went out before the latest.
    uint64_t stops = 0;
};

State& st() {
    static State s;
    return s;
}

void cancelPoll() {
    State& s = st();
    rt::Runtime::clearTimerOn(s.timerRun, s.pending);
}

// Cancels before arming, so several replies in a row leave one timer, counted from the latest.
void armPoll() {
    cancelPoll();
    State& s = st();
    s.pending = rt::Runtime::setTimeoutOnCurrent(s.timerRun, ChatManager::UPDATE_INTERVAL, [] {
        // The timer has fired, so its id is dropped before the request goes out; hasPendingPoll is
        // false until the reply arms the next one.
        st().pending = 0;
        ChatManager::getMessages();
    });
}

rt::Value baseFields(const std::string& act) {
    User& user = Framework::user();
    return rt::Value::object({{"act", act}, {"authKey", user.authKey()}, {"idExternal", user.externalID()}});
}

void post(const rt::Value& fields, HttpCallback complete = {}) {
    Http::Request(Urls::CHAT_URL, fields, std::move(complete), {}, {}, {}, "POST");
}

// Parses a message reply, notes its last key and hands it to the panel. An
// answer that is no JSON throws here, inside the request's callback, which logs it.
void handleMessages(const rt::Value& answer) {
    // A nil or empty answer changes no state and sends no event.
    if (answer.isNil()) return;
    rt::Value parsed = answer;
    if (answer.isString()) {
        if (answer.asString().empty()) return;
        parsed = JsonUtil::parse(answer.asString());
    }
    // An object gives its last member's key, so this relies on member order; an array gives its
    // last index, so three items give "2". An empty container keeps the old id but is still
    // dispatched.
    if (const auto* members = parsed.members(); members && !members->empty())
        st().lastId = members->back().first;
    else if (const auto* items = parsed.items(); items && !items->empty())
        st().lastId = std::to_string(items->size() - 1);
    // Sent after the id is stored, so a listener that asks for currentLocalIdForMessage gets the
    // new one.
    EventDispatcherFW::dispatchEventWith(FwEventType::ADD_MESSAGE_TO_CHAT, parsed);
}

// The reply of a poll or a report: handled, then the next poll, unless a stop came after the request.
HttpCallback pollReply(ChatManager::Callback then = {}) {
    // Taken when the request is made. If it is 1 here and a stop raises it to 2, the late reply
    // still delivers its messages but arms nothing.
    uint64_t stops = st().stops;
    return [stops, then = std::move(then)](const rt::Value& answer) {
        handleMessages(answer);
        // Compared after the messages are handled, so a stop made by one of their listeners counts
        // too.
        if (stops == st().stops) armPoll();
        if (then) then(answer);
    };
}

double lastIdNumber() {
    const std::string& id = st().lastId;
    char* end = nullptr;
    double v = std::strtod(id.c_str(), &end);
    // The whole text must be a number: "17" gives 17, while "17a" or an empty id gives 0.
    return (id.empty() || *end != '\0') ? 0 : v;
}

}  // namespace

void ChatManager::startServerRequestsTimer() {
    // Raising the stop count first keeps replies from an earlier run from arming a timer beside
    // the new chain. The first request then goes out at once, not after an interval.
    stopServerRequestsTimer();
    getMessages();
}

void ChatManager::stopServerRequestsTimer() {
    cancelPoll();
    ++st().stops;
}

void ChatManager::sendMessage(const std::string& message) {
    std::string text = StringUtils::trim(message);
    if (text.empty() || text == Locale::T("typeToChat")) return;
    User& user = Framework::user();
    // The first name stands in for an empty game nickname, and the marker check below covers
    // whichever was chosen.
    std::string nick = user.gameNickname().empty() ? user.firstName() : user.gameNickname();
    if (nick == SYSTEM_MESSAGE) {
        // The marker belongs to the server's own lines; a player must not borrow it.
        Debug::error("ChatManager: message refused, the nick name is the system-message marker");
        return;
    }
    std::string lang = Settings::LANGUAGE();
    rt::Value fields = baseFields("saveMessage");
    fields.set("message", text);
    fields.set("lmID", lastIdNumber());
    fields.set("lang", lang.empty() ? std::string("en") : lang);
    fields.set("nickName", nick);
    // The reply may carry messages, so it is handled like a poll's, but it leaves the poll timer
    // as it was.
    post(fields, [](const rt::Value& answer) { handleMessages(answer); });
}

void ChatManager::getMessages() { post(baseFields("getMessages"), pollReply()); }

void ChatManager::blockUser(const std::string& blockedId, const std::string& blockTime) {
    rt::Value fields = baseFields("blockUser");
    fields.set("blockedId", blockedId);
    fields.set("blockTime", blockTime);
    post(fields);
}

void ChatManager::ignoreUser(const std::string& ignoredId) {
    rt::Value fields = baseFields("ignoreUser");
    fields.set("ignoredId", ignoredId);
    post(fields);
}

void ChatManager::unIgnoreUser(const std::string& userEID) {
    rt::Value fields = baseFields("unIgnoreUser");
    fields.set("ignoredId", userEID);
    post(fields);
}

// The answer goes to the callback as received; it neither moves the last id nor reaches the event
// bus.
void ChatManager::getIgnoredUsers(const std::string& ignoredId, Callback callback) {
    rt::Value fields = baseFields("getIgnoredUsers");
    fields.set("ignoredId", ignoredId);
    post(fields, [callback = std::move(callback)](const rt::Value& answer) {
        if (callback) callback(answer);
    });
}

void ChatManager::auth(const std::string& userName) {
    rt::Value fields = baseFields("auth");
    fields.set("nickName", userName.empty() ? std::string("Guest") : userName);
    post(fields);
}

void ChatManager::reportUser(const std::string& reportId, double messageId, Callback callback) {
    rt::Value fields = baseFields("reportUser");
    fields.set("reportId", reportId);
    fields.set("messageId", messageId);
    // The reply counts as a poll: its messages are handled and the timer restarts with a full
    // interval before the callback runs.
    post(fields, pollReply(std::move(callback)));
}

std::string ChatManager::currentLocalIdForMessage() { return st().lastId; }

bool ChatManager::hasPendingPoll() { return st().pending != 0; }

void ChatManager::reset() {
    // Must come first, since the timer's id and runtime are lost once the state is replaced.
    cancelPoll();
    st() = State{};
}

static const rt::StaticState::Join joinReset{"ChatManager", &ChatManager::reset};
