/*
 * Takes a request through start(), an explainer for some permissions, askNetwork() and answer(),
 * which then starts the next one. The listener, the explainer's buttons and the timer all carry
 * the serial their request was started with, and the first to reach answer() with the current
 * serial closes it. The result is read from hasPermission() at that moment, not from the event.
 */
#include "controller/social/PermissionsManager.h"

#include <optional>

#include "SocialNetwork.h"
#include "engine/debug/Debug.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/social/SocialNetworkEvents.h"
#include "framework/SeamCheck.h"
#include "framework/SeamList.h"
#include "rt/core/Runtime.h"
#include "rt/core/StaticState.h"

namespace {
struct State {
    std::optional<std::pair<std::string, std::vector<PermissionsManager::Callback>>> current;
    std::deque<std::pair<std::string, std::vector<PermissionsManager::Callback>>> queue;
    unsigned serial = 0;  // one per request asked, so a late answer of an earlier one is dropped
    EventToken listener;
    rt::Runtime* run = nullptr;
    rt::TimerId wait = 0;
};
State& st() {
    static State s;
    return s;
}
void stopWaiting() {
    State& s = st();
    EventDispatcherFW::stopListening(SocialNetworkEvents::PERMISSIONS_UPDATED, s.listener);
    rt::Runtime::clearTimerOn(s.run, s.wait);
}
}  // namespace

static const rt::StaticState::Join joinReset{"PermissionsManager", &PermissionsManager::reset};
static const SeamList::Join joinSeam{
    "PermissionsManager", [] { return StaticSeamCheck()("showExplainer", PermissionsManager::showExplainer).names(); }};

void PermissionsManager::reset() {
    // Has to come before the State is replaced, since the listener token and timer id are lost
    // with it.
    stopWaiting();
    st() = State{};
    showExplainer = nullptr;
}

bool PermissionsManager::pending() { return st().current.has_value(); }
int PermissionsManager::waiting() { return static_cast<int>(st().queue.size()); }

void PermissionsManager::requestPermission(const std::string& permissions, Callback callback) {
    State& s = st();
    if (s.current && s.current->first == permissions) {
        s.current->second.push_back(std::move(callback));
        return;
    }
    for (auto& q : s.queue)
        if (q.first == permissions) {
            q.second.push_back(std::move(callback));
            return;
        }
    s.queue.push_back({permissions, {std::move(callback)}});
    if (!s.current) start();
}

void PermissionsManager::start() {
    State& s = st();
    if (s.current || s.queue.empty()) return;
    s.current = std::move(s.queue.front());
    s.queue.pop_front();
    const unsigned serial = ++s.serial;
    const std::string permissions = s.current->first;
    if (SocialNetwork::hasPermission(permissions)) {
        answer(serial);
        return;
    }
    // Listening begins before the explainer is shown, so an update that arrives while it is open
    // answers the request. A later OK then carries an old serial and askNetwork() drops it.
    s.listener = EventDispatcherFW::addEventListener(SocialNetworkEvents::PERMISSIONS_UPDATED,
                                                     [serial](const FwEvent&) { answer(serial); });
    std::optional<Explainer> explainer;
    // The whole string is compared, so "user_friends,publish_actions" matches neither case and
    // goes to the network unexplained.
    if (permissions == "publish_actions" || permissions == "publish_actions,user_photos")
        explainer = Explainer::ShareFriends;
    else if (permissions == "user_friends")
        explainer = Explainer::JoinFriends;
    if (!explainer) {
        askNetwork(serial);
        return;
    }
    if (!showExplainer) {
        answer(serial);
        return;
    }
    showExplainer(
        *explainer, [serial] { askNetwork(serial); }, [serial] { answer(serial); });
}

void PermissionsManager::askNetwork(unsigned serial) {
    State& s = st();
    if (serial != s.serial || !s.current) return;
    // A network that never reports back (a guest) must not hold every later request.
    s.wait = rt::Runtime::setTimeoutOnCurrent(s.run, WAIT_MS, [serial] {
        // The timer has fired, so its id is forgotten before answer() gets to stopWaiting().
        st().wait = 0;
        Debug::warn("PermissionsManager - the network did not answer");
        answer(serial);
    });
    SocialNetwork::requestPermission(s.current->first);
}

void PermissionsManager::answer(unsigned serial) {
    State& s = st();
    if (serial != s.serial || !s.current) return;
    // Retires the serial at once: a request started as 1 leaves 2 here and the next start() makes
    // it 3, so a second answer for 1 matches nothing.
    ++s.serial;
    stopWaiting();
    auto request = std::move(*s.current);
    // Emptied before the callbacks run, so one that asks for the same permissions again opens a
    // new request instead of joining this closed one.
    s.current.reset();
    const bool granted = SocialNetwork::hasPermission(request.first);
    for (auto& callback : request.second)
        if (callback) callback(granted);
    start();
}
