/*
 * Sends kept reports, and then a player read if one is wanted, one request at a time. keep and
 * readPlayerLater mark the work, listen for the connection and call flush, which picks the
 * request. A success goes through done, which flushes again until nothing waits; a failure goes
 * through failed, which arms a retry timer. All of it shares one State, whose generation number
 * separates answers from before a reset from current ones.
 */
#include "slots/core/tasks/SpinReportQueue.h"

#include <deque>

#include "engine/debug/Debug.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "rt/core/Runtime.h"
#include "rt/core/StaticState.h"
#include "slots/core/tasks/SpinServices.h"
#include "slots/core/tasks/TaskSendResult.h"
#include "slots/core/tasks/TaskUserUpdate.h"

namespace {

struct State {
    std::deque<rt::Value> reports;
    bool readPlayer = false;
    bool sending = false;
    bool listening = false;
    EventToken listener{};
    // Also the mark of a pending retry: null means no timer is armed.
    rt::Runtime* timerRun = nullptr;
    rt::TimerId timer = 0;
    uint64_t generation = 0;  // answers of a send made before reset() are ignored
};

State& state() {
    static State s;
    return s;
}

void listen() {
    State& s = state();
    if (s.listening) return;
    s.listening = true;
    s.listener = EventDispatcherFW::addEventListener(FwEventType::HTTP_AVAILABLE,
                                                     [](const FwEvent&) { SpinReportQueue::flush(); });
}

void stopListening() {
    State& s = state();
    if (!s.listening) return;
    EventDispatcherFW::removeEventListener(FwEventType::HTTP_AVAILABLE, s.listener);
    s.listening = false;
}

void cancelRetry() {
    State& s = state();
    rt::Runtime::clearTimerOn(s.timerRun, s.timer);
    s.timerRun = nullptr;
}

// A send the server failed while the gate stays open gets no new
// "HTTP_AVAILABLE": try again after a while.
void retryLater() {
    State& s = state();
    if (s.timerRun) return;
    uint64_t gen = s.generation;
    s.timer = rt::Runtime::setTimeoutOnCurrent(s.timerRun, SpinReportQueue::RETRY_MS, [gen] {
        if (gen != state().generation) return;
        // The timer has fired, so the mark is cleared before flush; otherwise a new failure could
        // not arm another retry.
        state().timerRun = nullptr;
        state().timer = 0;
        SpinReportQueue::flush();
    });
}

void done() {
    State& s = state();
    s.sending = false;
    // The listener is kept only while something waits; the next keep or readPlayerLater adds it
    // again.
    if (!SpinReportQueue::waiting()) {
        stopListening();
        return;
    }
    SpinReportQueue::flush();
}

void failed(const rt::Value& error) {
    // The report or the read mark stays in place, so the next flush, from the timer or from the
    // connection event, sends the same thing again.
    state().sending = false;
    Debug::warn("SpinReportQueue - not sent yet: " + error["text"].toString());
    retryLater();
}

void sendRead() {
    State& s = state();
    s.sending = true;
    uint64_t gen = s.generation;
    SpinServices::get().readPlayer(
        [gen](const rt::Value& account) {
            if (gen != state().generation) return;
            // Cleared before done, which would otherwise see the read as still waiting and send it
            // again.
            state().readPlayer = false;
            TaskUserUpdate::apply(account);
            done();
        },
        [gen](const rt::Value& error) {
            if (gen == state().generation) failed(error);
        });
}

void sendReport() {
    State& s = state();
    s.sending = true;
    uint64_t gen = s.generation;
    // The report stays at the front until an answer arrives, so a failed send loses nothing and
    // the order is kept.
    SpinServices::get().callGame(
        TaskSendResult::ACTION, s.reports.front().shallowCopy(),
        [gen](const rt::Value& answer) {
            State& st = state();
            if (gen != st.generation) return;
            // Any answer uses the report up, even one without "spinResult". Such an answer asks
            // for a player read instead, which goes out after the reports still queued.
            st.reports.pop_front();
            if (answer.isObject() && answer.has("spinResult")) {
                TaskUserUpdate::apply(answer);
            } else {
                Debug::warn("SpinReportQueue - a kept report was not confirmed; the player is read again");
                st.readPlayer = true;
            }
            done();
        },
        [gen](const rt::Value& error) {
            if (gen == state().generation) failed(error);
        });
}

}  // namespace

void SpinReportQueue::keep(rt::Value request) {
    state().reports.push_back(std::move(request));
    listen();
    flush();
}

void SpinReportQueue::readPlayerLater() {
    state().readPlayer = true;
    listen();
    flush();
}

bool SpinReportQueue::waiting() { return !state().reports.empty() || state().readPlayer; }

size_t SpinReportQueue::size() { return state().reports.size(); }

void SpinReportQueue::flush() {
    State& s = state();
    // `sending` keeps requests from overlapping: a flush during a send does nothing, and done or
    // failed carries on from there.
    if (s.sending || !waiting() || !SpinServices::get().connectionAvailable()) return;
    cancelRetry();
    // Reports first: the read afterwards shows what they left.
    if (!s.reports.empty())
        sendReport();
    else
        sendRead();
}

void SpinReportQueue::reset() {
    cancelRetry();
    stopListening();
    // Carried over because a fresh State starts at 0: after generation 3 the new one is 4, and a
    // late answer holding 3 is dropped.
    uint64_t gen = state().generation + 1;
    state() = State();
    state().generation = gen;
}

static const rt::StaticState::Join joinReset{"SpinReportQueue", &SpinReportQueue::reset};
