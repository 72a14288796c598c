#pragma once
// What the four viral requests share: the callback answered once, the wait
// for the social layer's answer to this request's own call (its "callId"),
// bounded by WAIT_MS, and the statistics record.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "controller/viral/IViralRequest.h"
#include "controller/viral/ViralResponse.h"
#include "engine/events/EventDispatcher.h"
#include "rt/core/Value.h"
#include "view/popups/PopupTimer.h"

class ViralRequest : public IViralRequest, public std::enable_shared_from_this<ViralRequest> {
public:
    using Callback = std::function<void(const ViralResponse&)>;
    // How long a request waits for the social layer (a guest's held call, a
    // dialog that cannot be shown never answer).
    static constexpr double WAIT_MS = 60000;

    ViralRequest(std::string dialog, Callback callback);
    ~ViralRequest() override;

    const std::string& dialog() const { return dialog_; }
    bool answered() const { return answered_; }

protected:
    // Answers the callback, once; later answers are dropped.
    void answer(const ViralResponse& response);
    // Listens for the two events, makes the call (which returns its number)
    // and hands `onAnswer` the first event that names that number; WAIT_MS
    // without one answers "failed".
    void await(std::string_view success, std::string_view fail, const std::function<unsigned()>& call,
               std::function<void(bool success, const rt::Value& data)> onAnswer);
    // Records the viral event "completed".
    static void completed(const rt::Value& fields);

private:
    void heard(bool success, const rt::Value& data);
    void stopWaiting();

    std::string dialog_;
    Callback callback_;
    bool answered_ = false;
    std::function<void(bool, const rt::Value&)> onAnswer_;
    std::vector<std::pair<std::string, EventToken>> listeners_;
    unsigned callId_ = 0;
    bool calling_ = false;
    std::vector<std::pair<bool, rt::Value>> early_;  // heard while the call was being made
    PopupTimer wait_;
};
