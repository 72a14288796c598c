/*
 * Rotates the lobby's banners on a repeating timer. init reads the interval and starts the timer;
 * each tick, and some additions and removals, go through showNextBanner, which picks an index and
 * hands that banner to EventCenterBannersContainer. The list, the position in it and the timer
 * live in one static State, which reset replaces as a whole.
 */
#include "view/gui/lobby/eventcenter/EventCenterManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "model/common/Settings.h"
#include "model/promos/PromoTimer.h"
#include "rt/core/Runtime.h"
#include "rt/core/StaticState.h"
#include "view/gui/lobby/eventcenter/EventBanner.h"
#include "view/gui/lobby/eventcenter/EventCenterBannersContainer.h"
#include "view/gui/lobby/eventcenter/IEventBannerTimed.h"

namespace {

const rt::StaticState::Join joinReset{"EventCenterManager", &EventCenterManager::reset};

struct State {
    int32_t interval = EventCenterManager::DEFAULT_UPDATE_INTERVAL;
    bool inited = false;
    std::vector<std::shared_ptr<EventBanner>> banners;
    int currentIndex = 0;
    rt::Runtime* run = nullptr;
    rt::TimerId timer = 0;
};

State& state() {
    static State s;
    return s;
}

// A positive finite number, written as a number or as text.
bool intervalOf(const rt::Value& v, double& out) {
    // NaN stays in place for a value that is neither number nor text, and the finite check below
    // refuses it. Fractions are cut: "2500.9" gives 2500, while 0.5 is cut to 0 and refused, as is
    // "12ms", whose tail strtod leaves unread.
    double n = NAN;
    if (v.isNumber()) {
        n = v.asNumber();
    } else if (v.isString()) {
        const std::string& s = v.asString();
        char* end = nullptr;
        n = std::strtod(s.c_str(), &end);
        if (s.empty() || end != s.c_str() + s.size()) return false;
    }
    if (!std::isfinite(n) || std::trunc(n) < 1 || n > 2147483647.0) return false;
    out = std::trunc(n);
    return true;
}

}  // namespace

void EventCenterManager::reset() {
    State& s = state();
    // The timer goes first, because the new State no longer knows its runtime and id.
    rt::Runtime::clearTimerOn(s.run, s.timer);
    s = State{};
}

void EventCenterManager::init() {
    State& s = state();
    if (s.inited) return;
    s.inited = true;
    double n = 0;
    if (intervalOf(Settings::getSetting("EVENT_CENTER_UPDATE_INTERVAL"), n)) s.interval = static_cast<int32_t>(n);
    s.banners.clear();
    s.timer = rt::Runtime::setIntervalOnCurrent(s.run, s.interval, [] { showNextBanner(); });
}

bool EventCenterManager::isActiveTimed(const EventBanner& banner) {
    auto* timed = dynamic_cast<const IEventBannerTimed*>(&banner);
    return timed && timed->promoTimer() && timed->promoTimer()->isActive();
}

void EventCenterManager::clear() {
    // currentIndex is left alone and may now lie past the end; getNextBannerIndex wraps it.
    std::erase_if(state().banners, [](const auto& b) { return !b || !isActiveTimed(*b); });
}

void EventCenterManager::addEvent(const std::shared_ptr<EventBanner>& banner) {
    if (!banner) return;
    auto& list = state().banners;
    if (std::find(list.begin(), list.end(), banner) == list.end()) list.push_back(banner);
    // A lone banner or a running timed one shows at once; others wait for their turn. A banner
    // already listed is not added twice but still passes this test.
    if (list.size() == 1 || isActiveTimed(*banner)) showNextBanner();
}

void EventCenterManager::removeEvent(const std::shared_ptr<EventBanner>& banner) {
    if (!banner) return;
    banner->hide();
    auto& list = state().banners;
    auto at = std::find(list.begin(), list.end(), banner);
    if (at == list.end()) return;
    list.erase(at);
    showNextBanner();
}

void EventCenterManager::showNextBanner() {
    const int index = getNextBannerIndex();
    auto& list = state().banners;
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    // A copy: the cross-fade may come back here through a banner.
    auto banner = list[static_cast<size_t>(index)];
    // With a single banner each tick ends here without effect while it is on display, since update
    // returns early for it.
    EventCenterBannersContainer::getInstance().update(banner);
}

int EventCenterManager::getNextBannerIndex() {
    State& s = state();
    // The first running timed banner in list order wins, and its index is stored, so the rotation
    // later goes on from there.
    for (size_t i = 0; i < s.banners.size(); ++i)
        if (s.banners[i] && isActiveTimed(*s.banners[i])) return s.currentIndex = static_cast<int>(i);
    if (s.banners.empty()) return -1;
    // Each call moves the position, so it is no plain query. With three banners, 1 gives 2 and 2
    // gives 0; a stale 4 in a list of two also gives 0.
    s.currentIndex = s.currentIndex + 1 >= static_cast<int>(s.banners.size()) ? 0 : s.currentIndex + 1;
    return s.currentIndex;
}

int32_t EventCenterManager::updateInterval() { return state().interval; }
bool EventCenterManager::inited() { return state().inited; }
const std::vector<std::shared_ptr<EventBanner>>& EventCenterManager::banners() { return state().banners; }
