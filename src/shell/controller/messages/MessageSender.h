#pragma once
// One chunk of a sending (at most 49 receivers): the message stored on the
// game server ("send_message"), announced by a social-network app request, or
// both in the order the caller chose. At its end the user is reloaded, a
// toast tells the outcome and the sending's continuation gets the result,
// once: a late answer of a step already ended is dropped, and an app request
// the social side never answers fails after APP_REQUEST_WAIT_MS.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controller/messages/MessageObject.h"
#include "controller/messages/MessageSenderResponse.h"
#include "rt/core/Value.h"
#include "view/popups/PopupTimer.h"

class MessageSender : public std::enable_shared_from_this<MessageSender> {
public:
    using Callback = std::function<void(const MessageSenderResponse&)>;
    static constexpr double APP_REQUEST_WAIT_MS = 60000;

    // What the app request hands the virality queue.
    struct AppRequest {
        rt::Value receivers;            // clean ids of the current network
        std::vector<std::string> type;  // the viral token's parts
        rt::Value tokens;               // placeholder values, or null
        std::string dialog;
    };
    // Its answer: the status and the receivers reached (full external ids).
    using AppAnswer = std::function<void(const std::string& status, const rt::Value& receivers)>;
    // The virality queue's app request. Unset, no request can be made and the step fails.
    static inline std::function<void(const AppRequest&, AppAnswer)> appRequest;

    MessageSender(rt::Value receivers, std::shared_ptr<const MessageObject> message, Callback callback,
                  bool postToSocialNetwork = true, bool sendToSocialNetworkFirst = false, std::string dialog = "");

    void send();
    const rt::Value& receivers() const { return receivers_; }

    // The app request's type and tokens for a message.
    static AppRequest appRequestOf(const MessageObject& message, const rt::Value& receivers, const std::string& dialog);
    // A reply the server stored nothing by: none, false, 0, an empty text, or an error object.
    static bool emptyReply(const rt::Value& reply);
    static void reset();

private:
    enum class Step { Server, App };
    // Takes the first of the steps still to run and starts it.
    void runNext();
    void serverStep();
    void appStep();
    void stepDone(bool ok, const rt::Value& receivers);
    void finish(bool ok);

    rt::Value receivers_;
    std::shared_ptr<const MessageObject> message_;
    Callback callback_;
    bool post_, first_;
    std::string dialog_;
    std::vector<Step> steps_;  // the steps still to run
    MessageSenderResponse result_;
    unsigned stepSerial_ = 0;  // the answer of an ended step carries an older number
    bool finished_ = false;
    PopupTimer wait_;
};
