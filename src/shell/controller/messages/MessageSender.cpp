/*
 * Runs a chunk as a list of one or two steps. send() fills the list, runNext() takes a step off it
 * and starts it, and the step's answer reaches stepDone(), which starts the next one or calls
 * finish(). Answers come through callbacks that carry the stepSerial_ of their step, and one whose
 * number is no longer current is ignored. The object has to be owned by a shared_ptr, because the
 * steps call shared_from_this().
 */
#include "controller/messages/MessageSender.h"

#include <algorithm>

#include "Framework.h"
#include "GameApi.h"
#include "IFwApplication.h"
#include "SocialNetwork.h"
#include "engine/classes/Locale.h"
#include "engine/debug/Debug.h"
#include "engine/scene/SceneLinks.h"
#include "engine/social/Friends.h"
#include "engine/transport/HttpChecker.h"
#include "engine/user/User.h"
#include "framework/SeamCheck.h"
#include "framework/SeamList.h"
#include "model/common/CommonVariables.h"
#include "model/common/Settings.h"
#include "rt/core/StaticState.h"

static const rt::StaticState::Join joinReset{"MessageSender", &MessageSender::reset};
static const SeamList::Join joinSeam{"MessageSender",
                                     [] { return StaticSeamCheck()("appRequest", MessageSender::appRequest).names(); }};

void MessageSender::reset() { appRequest = nullptr; }

// The kinds are tested one by one, and what is left counts as empty only as an object with
// "error". An empty object {} is therefore no empty reply: the server answered, but names no
// receiver.
bool MessageSender::emptyReply(const rt::Value& reply) {
    if (reply.isNil()) return true;
    if (reply.isBool()) return !reply.asBool();
    if (reply.isNumber()) return reply.toNumber() == 0;
    if (reply.isString()) return reply.asString().empty();
    return reply.isObject() && reply.has("error");
}

namespace {
// Finds the message's type in CommonVariables::Messages, which may be an array or an object of
// descriptions. The first one with this code wins. Without a match the type is "", and serverStep
// then leaves users and friend lists alone.
std::string descriptionType(const std::string& code) {
    const rt::Value& table = CommonVariables::Messages;
    auto look = [&](const rt::Value& d) { return d.get("code").toString() == code; };
    if (const auto* items = table.items()) {
        for (const auto& d : *items)
            if (look(d)) return d.get("type").toString();
    } else if (const auto* members = table.members()) {
        for (const auto& m : *members)
            if (look(m.second)) return m.second.get("type").toString();
    }
    return "";
}

// With to = [a], from = [b, c, b] and id b, the lists become [a, b] and [c]. An id already in the
// target ends the call before either list is touched, so it is never added twice.
void moveBetween(Friends::Ids& to, Friends::Ids& from, const std::string& id) {
    if (std::find(to.begin(), to.end(), id) != to.end()) return;
    to.push_back(id);
    from.erase(std::remove(from.begin(), from.end(), id), from.end());
}
}  // namespace

MessageSender::MessageSender(rt::Value receivers, std::shared_ptr<const MessageObject> message, Callback callback,
                             bool postToSocialNetwork, bool sendToSocialNetworkFirst, std::string dialog)
    : receivers_(std::move(receivers)),
      message_(std::move(message)),
      callback_(std::move(callback)),
      post_(postToSocialNetwork),
      first_(sendToSocialNetworkFirst),
      dialog_(std::move(dialog)) {}

// first_ counts only when post_ is set; without post_ the message goes to the server alone.
void MessageSender::send() {
    if (!post_)
        steps_ = {Step::Server};
    else if (first_)
        steps_ = {Step::App, Step::Server};
    else
        steps_ = {Step::Server, Step::App};
    // Offline nothing reaches anybody: the chunk fails rather than report an empty success.
    if (!HttpChecker::connectionAvailable()) {
        // The callback runs inside send() here, before it returns to the caller.
        finish(false);
        return;
    }
    runNext();
}

void MessageSender::runNext() {
    // There must be a step left, as front() on an empty vector is undefined: send() fills the list
    // first and stepDone() tests it.
    const Step step = steps_.front();
    steps_.erase(steps_.begin());
    // Raised before the step starts, so answers of the step before no longer match. With server
    // then app, the server step runs as 1 and the app step as 2; a second server answer still
    // carries 1 and is dropped.
    ++stepSerial_;
    if (step == Step::Server)
        serverStep();
    else
        appStep();
}

void MessageSender::serverStep() {
    std::vector<std::string> ids;
    if (const auto* items = receivers_.items())
        for (const auto& id : *items) ids.push_back(id.toString());
    std::string to;
    // Ids "5" and "7" are sent as "5,7".
    for (const auto& id : ids) to += (to.empty() ? "" : ",") + id;
    const unsigned serial = stepSerial_;
    auto self = shared_from_this();  // the chunk lives until the server has answered
    GameApi::callGame(
        GameApi::GAME__SEND_MESSAGE, rt::Value::object({{"to", to}, {"message", message_->getJSON()}}),
        [self, serial](const rt::Value& reply) {
            if (self->finished_ || serial != self->stepSerial_) return;
            // emptyReply lets true, a number other than 0 or a filled text pass, so the object
            // test is needed too: the loop below dereferences members().
            if (emptyReply(reply) || !reply.isObject()) {
                self->stepDone(false, nullptr);
                return;
            }
            const std::string type = descriptionType(self->message_->code());
            rt::Value reached = rt::Value::array();
            const std::string network = Settings::NETWORK();
            const rt::Value asked = self->receivers_;
            for (const auto& m : *reply.members()) {
                // Only a boolean true means reached; 1 or "true" does not count.
                if (!m.second.isBool() || !m.second.asBool()) continue;
                const std::string& id = m.first;
                // Only a receiver of this chunk can have been reached.
                if (!asked.isArray() || std::none_of(asked.items()->begin(), asked.items()->end(),
                                                     [&id](const rt::Value& r) { return r.toString() == id; }))
                    continue;
                reached.push(id);
                auto user = SocialNetwork::getUser(id, network);
                // The friend lists change even when getUser finds no user; only the user's own
                // gift or help flag needs the object.
                if (type == "gift") {
                    if (user) user->setGift(0);
                    moveBetween(Friends::giftedFriends(), Friends::notGiftedFriends(), id);
                } else if (type == "help_request") {
                    if (user) user->setHelpRequest(0);
                    moveBetween(Friends::helpRequestedFriends(), Friends::notHelpRequestedFriends(), id);
                }
            }
            // The step succeeds even when nobody was reached; reached is then an empty array.
            self->stepDone(true, reached);
        },
        [self, serial](const rt::Value&) {
            if (self->finished_ || serial != self->stepSerial_) return;
            self->stepDone(false, nullptr);
        });
}

// Chooses type and tokens by the message's code. "gift_collection_item" with currency "credits"
// gives the type {"gift", "credits"}; any code without a branch of its own becomes the first part
// itself and leaves tokens null. Receivers are passed on as given, so the caller prepares the ids
// first, as appStep does.
MessageSender::AppRequest MessageSender::appRequestOf(const MessageObject& message, const rt::Value& receivers,
                                                      const std::string& dialog) {
    AppRequest r;
    r.receivers = receivers;
    r.dialog = dialog;
    r.tokens = nullptr;
    const rt::Value& actions = message.actions();
    const std::string currency = actions.get("currency").toString();
    const std::string& code = message.code();
    if (code == "gift_collection_item") {
        r.type = {"gift", currency};
        r.tokens = rt::Value::object({{"collection_code", actions.get("collection_code")},
                                      {"collection_item_code", actions.get("item_code")},
                                      {"user_name", Framework::user().firstName()},
                                      {"collection_item", message.tokensValues().get("collection_item_code")}});
    } else if (code == "help_request_collection_item") {
        r.type = {"help_request", currency};
        r.tokens = rt::Value::object({{"collection_code", actions.get("collection_code")},
                                      {"collection_item_code", actions.get("item_code")},
                                      {"room_name", message.tokensValues().get("collection_code")},
                                      {"collection_item", message.tokensValues().get("collection_item_code")}});
    } else {
        r.type = {code, currency};
    }
    return r;
}

void MessageSender::appStep() {
    // Fails the whole chunk, even if the server step before it succeeded.
    if (!appRequest) {
        Debug::warn("MessageSender - no app request can be made");
        stepDone(false, nullptr);
        return;
    }
    AppRequest request = appRequestOf(*message_, SocialNetwork::prepareUsersIds(receivers_), dialog_);
    const unsigned serial = stepSerial_;
    // The timer is a member, so its callback holds only a weak pointer; a shared one would make
    // the object and its own timer keep each other alive while it waits. It is armed before the
    // request goes out, so an answer given during the call already finds it and can stop it.
    std::weak_ptr<MessageSender> weak = weak_from_this();
    // Nobody may answer (a guest's held call, a dialog that cannot be shown).
    wait_.once(APP_REQUEST_WAIT_MS, [weak, serial] {
        auto self = weak.lock();
        if (!self || self->finished_ || serial != self->stepSerial_) return;
        Debug::warn("MessageSender - the app request got no answer");
        self->stepDone(false, nullptr);
    });
    // The answer callback owns the object, which therefore lives as long as somebody holds that
    // callback.
    auto self = shared_from_this();
    appRequest(request, [self, serial](const std::string& status, const rt::Value& receivers) {
        if (self->finished_ || serial != self->stepSerial_) return;
        self->wait_.stop();
        if (status == MessageSenderResponse::STATUS_SUCCESS)
            self->stepDone(true, receivers.isArray() ? receivers : rt::Value::array());
        else
            self->stepDone(false, nullptr);
    });
}

void MessageSender::stepDone(bool ok, const rt::Value& receivers) {
    if (!ok) {
        finish(false);
        return;
    }
    // Each successful step overwrites the list, so the callback gets the receivers of the last
    // step, not a union of both.
    result_.receivers = receivers;
    if (steps_.empty()) {
        finish(true);
        return;
    }
    runNext();
}

// The single end of a chunk, for success and failure alike. finished_ and the raised serial turn
// away answers still to come, and a failure clears receivers that an earlier step had stored.
void MessageSender::finish(bool ok) {
    if (finished_) return;
    finished_ = true;
    ++stepSerial_;
    wait_.stop();
    result_.status = ok ? MessageSenderResponse::STATUS_SUCCESS : MessageSenderResponse::STATUS_FAILED;
    if (!ok) result_.receivers = nullptr;
    if (IFwApplication* app = Framework::application()) app->updateUserData();
    if (auto& toast = SceneLinks::get().showInformationPopup)
        toast(Locale::T(ok ? "requestSuccessfullySent" : "requestCancelled"));
    // Moved into a local, so callback_ is empty before the caller's code runs, and whatever the
    // callback captured is released when finish() returns.
    Callback callback = std::move(callback_);
    callback_ = nullptr;
    if (callback) callback(result_);
}
