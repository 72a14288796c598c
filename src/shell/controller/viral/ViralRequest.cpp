/*
 * Carries a request from its call to its single answer. await() registers the listeners and the
 * timer before it makes the call, heard() lets through only the event that names this call's
 * number, and answer() ends the wait and runs the callback. The listeners and the timer hold weak
 * pointers, so a pending wait does not keep a request alive.
 */
#include "controller/viral/ViralRequest.h"

#include "engine/debug/Debug.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/mobile/Statistic.h"
#include "engine/social/SNProcessor.h"

ViralRequest::ViralRequest(std::string dialog, Callback callback)
    : dialog_(std::move(dialog)), callback_(std::move(callback)) {}

ViralRequest::~ViralRequest() { stopWaiting(); }

void ViralRequest::stopWaiting() {
    for (const auto& [type, token] : listeners_) EventDispatcherFW::removeEventListener(type, token);
    listeners_.clear();
    wait_.stop();
    onAnswer_ = nullptr;
}

void ViralRequest::answer(const ViralResponse& response) {
    if (answered_) return;
    answered_ = true;
    stopWaiting();
    // Moved out before it runs, because the callback may release this request or call back into
    // it.
    Callback callback = std::move(callback_);
    callback_ = nullptr;
    if (callback) callback(response);
}

void ViralRequest::await(std::string_view success, std::string_view fail, const std::function<unsigned()>& call,
                         std::function<void(bool, const rt::Value&)> onAnswer) {
    onAnswer_ = std::move(onAnswer);
    std::weak_ptr<ViralRequest> weak = weak_from_this();
    auto listen = [&](std::string_view type, bool ok) {
        EventToken token = EventDispatcherFW::addEventListener(
            type,
            [weak, ok](const FwEvent& e) {
                if (auto self = weak.lock()) self->heard(ok, e.data);
            },
            std::weak_ptr<const void>(weak));
        listeners_.emplace_back(std::string(type), token);
    };
    listen(success, true);
    // With equal names one listener serves both, and its event counts as a success.
    if (fail != success) listen(fail, false);
    wait_.once(WAIT_MS, [weak] {
        auto self = weak.lock();
        if (!self || self->answered_) return;
        Debug::warn("ViralManager - the social network did not answer the request");
        self->answer(ViralResponse(ViralResponse::STATUS_FAILED));
    });
    auto keep = shared_from_this();  // an answer during the call may end the queue that holds this request
    calling_ = true;
    const unsigned id = call();
    calling_ = false;
    callId_ = id;
    auto early = std::move(early_);
    early_.clear();
    // The number is known only now, so events stored during the call are replayed here. calling_
    // must already be false, or heard() would store them again.
    for (const auto& [ok, data] : early) {
        if (answered_ || !onAnswer_) break;
        heard(ok, data);
    }
}

void ViralRequest::heard(bool success, const rt::Value& data) {
    if (answered_ || !onAnswer_) return;
    if (calling_) {
        early_.emplace_back(success, data);
        return;
    }
    // Another request's answer, a late one or an early fail event names no call of ours.
    if (callId_ == 0 || SNProcessor::callIdOf(data) != callId_) return;
    // Taken out first because stopWaiting() clears the member.
    auto onAnswer = std::move(onAnswer_);
    stopWaiting();
    onAnswer(success, data);
}

void ViralRequest::completed(const rt::Value& fields) { Statistic::registerViralRequest(fields, "completed"); }
