/*
 * Keeps the player's messages in one static State and runs the outgoing sendings from the same
 * place. Server replies come in through merge, which updates known messages, adds new ones,
 * applies the black list and the cap, and then announces the change on the bus. Nothing is merged
 * until init has run. Outgoing gifts and requests are built into a message, cut into chunks by
 * sendMessage and driven by start, proceed and end, one sending at a time. The answers arrive
 * later through callbacks, so each one looks up the current state again instead of relying on what
 * was true when the call was made.
 */
#include "controller/messages/MessageCenter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "ApplicationLinks.h"
#include "Framework.h"
#include "GameApi.h"
#include "IFwApplication.h"
#include "SocialNetwork.h"
#include "engine/debug/Debug.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/social/Friends.h"
#include "engine/social/SocialNetworkEvents.h"
#include "engine/transport/HttpChecker.h"
#include "model/common/CommonVariables.h"
#include "model/common/TokensCommon.h"
#include "rt/core/Numeric.h"
#include "rt/core/Runtime.h"
#include "rt/core/StaticState.h"
#include "view/gui/lobby/LobbyPanelLinks.h"

// Lives as long as State holds it, as the current sending or in the waiting queue. Chunks are
// taken off the front as they are sent, while reached grows with the receivers that successful
// answers name.
struct MessageCenter::Sending {
    Callback callback;
    std::deque<std::shared_ptr<MessageSender>> chunks;
    rt::Value reached = rt::Value::array();
};

namespace {
// list, keys and at describe the same messages: keys[i] is the id of list[i], and at[keys[i]] is
// i. Code that adds or removes a message must keep all three in step.
struct State {
    bool initialized = false;
    std::vector<MessageCenter::MessagePtr> list;
    std::vector<int32_t> keys;
    // Each key's place in list and keys, so a merge finds a message at once.
    std::unordered_map<int32_t, size_t> at;
    // Goes with poll: the timer is set and cleared through this runtime, so the two are only
    // meaningful together.
    rt::Runtime* run = nullptr;
    rt::TimerId poll = 0;
    EventToken friendsToken;
    std::shared_ptr<MessageCenter::Sending> current;
    std::deque<std::shared_ptr<MessageCenter::Sending>> waiting;
};
State& st() {
    static State s;
    return s;
}

void reloadUser() {
    if (IFwApplication* app = Framework::application()) app->updateUserData();
}

std::optional<int32_t> idOf(const rt::Value& v) { return rt::integerOf<int32_t>(v); }

// Keeps the messages `keep` accepts, in order, in one pass.
template <typename Keep>
void compact(State& s, Keep keep) {
    // Here "to" is the next free place and never passes "from", so keep can still read list and
    // keys at the index it is given. Dropping index 1 of A, B, C moves C from 2 to 1, and the
    // resize cuts the rest.
    size_t to = 0;
    for (size_t from = 0; from < s.list.size(); ++from) {
        if (!keep(from)) continue;
        if (to != from) {
            s.list[to] = std::move(s.list[from]);
            s.keys[to] = s.keys[from];
        }
        ++to;
    }
    s.list.resize(to);
    s.keys.resize(to);
    // Messages behind the first gap have new positions, so the index is rebuilt as a whole.
    s.at.clear();
    for (size_t i = 0; i < s.keys.size(); ++i) s.at[s.keys[i]] = i;
}

// Past the cap the oldest go, by the time each was added (the earlier kept
// first among equal times), as a mail box drops its oldest mail.
void dropOldest(State& s) {
    const size_t n = s.list.size();
    // Returning here also guarantees an excess of at least 1 below, so excess - 1 cannot wrap
    // around.
    if (n <= MessageCenter::MAX_KEPT) return;
    using Age = std::pair<double, size_t>;
    std::vector<Age> ages(n);
    for (size_t i = 0; i < n; ++i) {
        const double added = s.list[i]->added();
        // A NaN would break the ordering nth_element relies on, so it counts as 0. The index makes
        // each pair unique, which lets the cut fall exactly even among equal times.
        ages[i] = {std::isnan(added) ? 0 : added, i};
    }
    const size_t excess = n - MessageCenter::MAX_KEPT;
    // Finds the last message to drop without sorting everything. With 1003 messages the excess is
    // 3, ages[2] becomes the third oldest, and the 1000 pairs greater than it stay.
    std::nth_element(ages.begin(), ages.begin() + static_cast<long>(excess - 1), ages.end());
    const Age newestDropped = ages[excess - 1];
    compact(s, [&](size_t i) {
        // NaN must be mapped just as it was when ages was filled, or the comparison would drop a
        // different number of messages.
        const double added = s.list[i]->added();
        return Age{std::isnan(added) ? 0 : added, i} > newestDropped;
    });
}
}  // namespace

static const rt::StaticState::Join joinReset{"MessageCenter", &MessageCenter::reset};

// The timer and the listener are released first, because replacing the State loses the id and
// token needed to do so. A chunk answer that arrives later finds its sending gone or no longer
// current, and stops there.
void MessageCenter::reset() {
    State& s = st();
    rt::Runtime::clearTimerOn(s.run, s.poll);
    EventDispatcherFW::stopListening(SocialNetworkEvents::INTERNAL_FRIENDS_DATA_READY, s.friendsToken);
    s = State{};
}

// Empties the box but leaves polling and sendings alone. It can run again: the token test keeps a
// second call from adding a second listener.
void MessageCenter::init() {
    State& s = st();
    s.list.clear();
    s.keys.clear();
    s.at.clear();
    if (!s.friendsToken)
        s.friendsToken = EventDispatcherFW::addEventListener(SocialNetworkEvents::INTERNAL_FRIENDS_DATA_READY,
                                                             [](const FwEvent&) { filterBlackList(); });
    s.initialized = true;
}

bool MessageCenter::initialized() { return st().initialized; }
const std::vector<MessageCenter::MessagePtr>& MessageCenter::list() { return st().list; }
const std::vector<int32_t>& MessageCenter::keys() { return st().keys; }

// Gives null for an unknown id. Otherwise the caller shares the object with the list, so a change
// made through the pointer shows in the box.
MessageCenter::MessagePtr MessageCenter::getMessage(int32_t id) {
    State& s = st();
    auto it = s.at.find(id);
    return it == s.at.end() ? nullptr : s.list[it->second];
}

// An unknown id is ignored. Unlike merge and filterBlackList, this sends no MESSAGES_UPDATED, so a
// caller that shows the box has to refresh its view itself.
void MessageCenter::removeMessage(int32_t id) {
    State& s = st();
    auto it = s.at.find(id);
    if (it == s.at.end()) return;
    const size_t gone = it->second;
    compact(s, [gone](size_t i) { return i != gone; });
}

// A sender matches by its full text or by the part before the first bar: "12|ab" is blocked by
// either "12|ab" or "12". Without a bar, find gives npos and substr returns the whole text.
bool MessageCenter::blackListed(const std::string& from, const std::unordered_set<std::string>& black) {
    if (black.empty()) return false;
    return black.count(from) > 0 || black.count(from.substr(0, from.find('|'))) > 0;
}

bool MessageCenter::merge(const rt::Value& reply) {
    State& s = st();
    if (!s.initialized || MessageSender::emptyReply(reply) || !reply.isContainer()) return false;
    std::vector<rt::Value> records;
    // The records may come as an array or as the members of an object. In the second case the
    // member names are ignored, since the id is read from the record itself.
    if (const auto* items = reply.items())
        records.assign(items->begin(), items->end());
    else if (const auto* members = reply.members())
        for (const auto& m : *members) records.push_back(m.second);
    const Friends::Ids& blackIds = Friends::blackList();
    const std::unordered_set<std::string> black(blackIds.begin(), blackIds.end());
    // Known messages to be removed are only noted here. Compacting inside the loop would cost a
    // pass over the box for each of them.
    std::unordered_set<int32_t> dropped;
    for (const rt::Value& record : records) {
        if (!record.isObject()) continue;
        std::optional<int32_t> id = idOf(record.get("id"));
        if (!id) {
            Debug::warn("MessageCenter - a message without an id is dropped");
            continue;
        }
        // An id already in the box is updated in place, so pointers held elsewhere see the new
        // data. A duplicate id later in the same reply also ends here, because the first one was
        // entered in the index.
        if (MessagePtr known = getMessage(*id)) {
            // A sender the update names is checked as a new one would be.
            if (record.has("from") && blackListed(record.get("from").toString(), black)) {
                dropped.insert(*id);
                continue;
            }
            known->parseObject(record);
            continue;
        }
        auto message = std::make_shared<MessageObject>();
        message->parseObject(record);
        // Set after parsing, so that the message carries the same id it is filed under.
        message->id(*id);
        if (message->from().empty()) {
            Debug::warn("MessageCenter - a message without a sender is dropped");
            continue;
        }
        if (blackListed(message->from(), black)) continue;
        // Must come before the push_back calls: the size now is the index the message is about to
        // take.
        s.at[*id] = s.keys.size();
        s.keys.push_back(*id);
        s.list.push_back(message);
    }
    if (!dropped.empty()) compact(s, [&](size_t i) { return dropped.count(s.keys[i]) == 0; });
    // Runs after the blocked messages are gone, so they do not use up room under the cap, and
    // before the event, so listeners see the final box.
    dropOldest(s);
    EventDispatcherFW::dispatchEventWith(FwEventType::MESSAGES_UPDATED);
    return true;
}

// Catches messages merged before the friends data brought their sender onto the black list. The
// event goes out even when nothing was removed.
void MessageCenter::filterBlackList() {
    State& s = st();
    if (!s.initialized) return;
    const Friends::Ids& blackIds = Friends::blackList();
    const std::unordered_set<std::string> black(blackIds.begin(), blackIds.end());
    compact(s, [&](size_t i) { return !blackListed(s.list[i]->from(), black); });
    EventDispatcherFW::dispatchEventWith(FwEventType::MESSAGES_UPDATED);
}

// Does nothing without a connection or a registered user. The player is read again only if the
// caller asked for it and the reply could be merged.
void MessageCenter::updateMessages(bool needUpdateUserData) {
    if (!HttpChecker::connectionAvailable() || !Framework::userRegistered) return;
    GameApi::callGame(GameApi::GAME__GET_MESSAGES, rt::Value::object(), [needUpdateUserData](const rt::Value& reply) {
        if (merge(reply) && needUpdateUserData) reloadUser();
    });
}

void MessageCenter::autoUpdate() {
    State& s = st();
    // Clearing the pending timer first keeps a second call from starting a parallel chain of
    // polls. The next poll is then set without waiting for the answer to this one.
    rt::Runtime::clearTimerOn(s.run, s.poll);
    updateMessages(false);
    s.poll = rt::Runtime::setTimeoutOnCurrent(s.run, POLL_MS, [] {
        // This timer has already fired, so its id is forgotten before autoUpdate tries to clear
        // it.
        st().poll = 0;
        autoUpdate();
    });
}

rt::TimerId MessageCenter::pollTimer() { return st().poll; }

// An empty reply ends silently, with neither callback nor reload. Otherwise the callback runs
// before the player is read again, so it still sees the old balance. The message itself stays in
// the box.
void MessageCenter::handleMessage(int32_t id, ReplyCallback callback) {
    GameApi::callGame(GameApi::GAME__HANDLE_MESSAGE, rt::Value::object({{"message_id", id}}),
                      [callback](const rt::Value& reply) {
                          if (MessageSender::emptyReply(reply)) return;
                          if (callback) callback(reply);
                          reloadUser();
                      });
}

void MessageCenter::handleMessages(const std::vector<int32_t>& ids, ReplyCallback callback) {
    std::string joined;
    // Ids 3 and 7 are sent as the single string "3,7".
    for (int32_t id : ids) joined += (joined.empty() ? "" : ",") + std::to_string(id);
    GameApi::callGame(GameApi::GAME__HANDLE_MESSAGES, rt::Value::object({{"message_ids", joined}}),
                      [callback](const rt::Value& reply) {
                          if (MessageSender::emptyReply(reply)) return;
                          if (callback) callback(reply);
                          reloadUser();
                      });
}

// Works like handleMessage, except that the player is not read again afterwards.
void MessageCenter::ignoreMessage(int32_t id, ReplyCallback callback) {
    GameApi::callGame(GameApi::GAME__IGNORE_MESSAGE, rt::Value::object({{"message_id", id}}),
                      [callback](const rt::Value& reply) {
                          if (MessageSender::emptyReply(reply)) return;
                          if (callback) callback(reply);
                      });
}

void MessageCenter::readMessage(int32_t id, ReplyCallback callback) {
    // Offline the answer would be a stand-in: the message stays unread.
    if (!HttpChecker::connectionAvailable()) return;
    GameApi::callGame(GameApi::GAME__READ_MESSAGE, rt::Value::object({{"message_id", id}}),
                      [id, callback](const rt::Value& reply) {
                          if (MessageSender::emptyReply(reply)) return;
                          // Looked up when the answer arrives, since the message may have left the
                          // box meanwhile. It is marked before the callback, so unread counts
                          // taken there are already correct.
                          if (MessagePtr m = getMessage(id)) m->readed(1);
                          if (callback) callback(reply);
                      });
}

// Each type other than "message" counts as a gift, help requests included: two messages, three
// gifts and one help request give 4 for "gift". An argument other than "gift" returns the message
// count.
int MessageCenter::getCounter(const std::string& type) {
    int gifts = 0, messages = 0;
    for (const auto& m : st().list) (m->type() == "message" ? messages : gifts)++;
    return type == "gift" ? gifts : messages;
}

int MessageCenter::getUnreadedCounter(const std::string& type) {
    int gifts = 0, messages = 0;
    for (const auto& m : st().list)
        if (m->readed() != 1) (m->type() == "message" ? messages : gifts)++;
    return type == "gift" ? gifts : messages;
}

int MessageCenter::getNoAdminMessageCount() {
    int n = 0;
    for (const auto& m : st().list)
        if (m->from() != GAME_USER) ++n;
    return n;
}

rt::Value MessageCenter::entries() {
    rt::Value out = rt::Value::array();
    for (const auto& m : st().list) out.push(m->getObject());
    return out;
}

// The currency is renamed before the lookup, so the description and the message both use
// "boosters". An integer amount found in GiftDescriptions replaces the caller's: if 3 is
// configured, a call with 1 sends 3. Otherwise the caller's amount stands.
void MessageCenter::sendBuilt(const char* code, const char* map, rt::Value receivers, std::string currency, int amount,
                              Callback callback, bool post, bool first, const std::string& dialog) {
    if (currency == "powerups") currency = "boosters";
    rt::Value described = CommonVariables::GiftDescriptions.get(map).get(currency);
    if (!described.isNil())
        if (auto n = rt::integerOf<int>(described.toNumber())) amount = *n;
    auto message =
        std::make_shared<MessageObject>(code, rt::Value::object({{"amount", amount}, {"currency", currency}}),
                                        rt::Value::object({{"amount", amount}, {"currency", currency}}));
    sendMessage(std::move(receivers), message, std::move(callback), post, first, dialog);
}

void MessageCenter::sendGift(rt::Value receivers, std::string currency, int amount, Callback callback, bool post,
                             bool first, const std::string& dialog) {
    sendBuilt("gift", "gift", std::move(receivers), std::move(currency), amount, std::move(callback), post, first,
              dialog);
}

void MessageCenter::sendHelpRequest(rt::Value receivers, std::string currency, int amount, Callback callback, bool post,
                                    bool first, const std::string& dialog) {
    sendBuilt("help_request", "help", std::move(receivers), std::move(currency), amount, std::move(callback), post,
              first, dialog);
}

void MessageCenter::sendCollectionItem(const char* code, rt::Value receivers, const rt::Value& item, Callback callback,
                                       bool post, bool first, const std::string& dialog) {
    const std::string collection = item.get("collection_code").toString();
    const std::string inCollection = item.get("item_id_in_collection").toString();
    rt::Value actions = rt::Value::object({{"amount", 1}, {"currency", "collection_item"}});
    for (const char* key : {"collection_code", "item_code", "item_id", "item_id_in_collection"})
        actions.set(key, item.get(key));
    // The titles are looked up by the collection code and by code, position and "_title" joined:
    // collection "c5" with item 2 reads "c5" and "c5_2_title".
    rt::Value tokens =
        rt::Value::object({{"collection_code", "t|" + TokensCommon::items.get(collection).toString()},
                           {"collection_item_code",
                            "t|" + TokensCommon::items.get(collection + "_" + inCollection + "_title").toString()}});
    sendMessage(std::move(receivers), std::make_shared<MessageObject>(code, actions, tokens), std::move(callback), post,
                first, dialog);
}

void MessageCenter::sendGiftCollectionItem(rt::Value receivers, const rt::Value& item, Callback callback, bool post,
                                           bool first, const std::string& dialog) {
    sendCollectionItem("gift_collection_item", std::move(receivers), item, std::move(callback), post, first, dialog);
}

void MessageCenter::sendHelpRequestCollectionItem(rt::Value receivers, const rt::Value& item, Callback callback,
                                                  bool post, bool first, const std::string& dialog) {
    sendCollectionItem("help_request_collection_item", std::move(receivers), item, std::move(callback), post, first,
                       dialog);
}

void MessageCenter::sendMessage(rt::Value receivers, MessagePtr message, Callback callback, bool post, bool first,
                                const std::string& dialog) {
    auto s = std::make_shared<Sending>();
    s->callback = std::move(callback);
    std::vector<rt::Value> ids;
    // The ids are copied out before the resize below empties the array they come from.
    if (const auto* items = receivers.items()) ids.assign(items->begin(), items->end());
    receivers.resize(0);
    // The sending owns its chunks and the chunks hold this callback, so a strong pointer here
    // would form a cycle that is never freed.
    std::weak_ptr<Sending> weak = s;
    // 100 receivers make chunks of 49, 49 and 2. An empty list makes none, and the sending then
    // ends at once as a success that reached nobody.
    for (size_t at = 0; at < ids.size(); at += CHUNK_SIZE) {
        rt::Value chunk = rt::Value::array();
        for (size_t i = at; i < std::min(ids.size(), at + CHUNK_SIZE); ++i) chunk.push(ids[i]);
        s->chunks.push_back(std::make_shared<MessageSender>(
            chunk, message,
            [weak](const MessageSenderResponse& r) {
                if (auto own = weak.lock()) proceed(own, &r);
            },
            post, first, dialog));
    }
    State& state = st();
    if (state.current) {
        state.waiting.push_back(s);
        return;
    }
    start(s);
}

// The sending has to be current before proceed is called, because proceed ignores any other. The
// null result means that no chunk has answered yet.
void MessageCenter::start(const std::shared_ptr<Sending>& s) {
    st().current = s;
    proceed(s, nullptr);
}

// Called once to begin and again for each chunk's answer, sending one chunk per call. If the
// second of three chunks fails, the third is not sent and the caller gets a failure listing the
// receivers reached by the first.
void MessageCenter::proceed(const std::shared_ptr<Sending>& s, const MessageSenderResponse* result) {
    if (st().current != s) return;  // an ended sending hears nothing more
    if (result && result->succeeded())
        if (const auto* items = result->receivers.items())
            for (const auto& id : *items) s->reached.push(id);
    if (result && !result->succeeded()) {
        s->chunks.clear();
        end(s, MessageSenderResponse{MessageSenderResponse::STATUS_FAILED, s->reached});
        return;
    }
    if (!s->chunks.empty()) {
        // Taken off the queue before send, so that an answer arriving during the call finds the
        // next chunk in front. The local pointer keeps this chunk alive meanwhile.
        auto chunk = s->chunks.front();
        s->chunks.pop_front();
        chunk->send();
        return;
    }
    end(s, MessageSenderResponse{MessageSenderResponse::STATUS_SUCCESS, s->reached.deepCopy()});
}

void MessageCenter::end(const std::shared_ptr<Sending>& s, const MessageSenderResponse& answer) {
    State& state = st();
    // The callback is moved out and current cleared before it is called, so it may itself start a
    // sending. That one runs at once, ahead of those waiting, and the check below then leaves the
    // queue to its end.
    Callback callback = std::move(s->callback);
    s->callback = nullptr;
    // A fresh array is assigned instead of emptying the old one, since a failure answer was built
    // from that same value.
    s->reached = rt::Value::array();
    state.current = nullptr;
    if (callback) callback(answer);
    // The next sending starts after this caller heard its answer.
    if (!state.current && !state.waiting.empty()) {
        // Removed from the queue before start, because a sending without chunks ends inside that
        // call and comes back here for the next one.
        auto next = state.waiting.front();
        state.waiting.pop_front();
        start(next);
    }
}

bool MessageCenter::sending() { return st().current != nullptr; }
int MessageCenter::waitingSendings() { return static_cast<int>(st().waiting.size()); }
