/*
 * Counts a timed promotion down on its banner. Ticks of the timer reach updateTimer, which writes
 * the time left or, when none is left, takes the banner out of the rotation. show and artArrived
 * write the time as well, so the figures need not wait for the next tick.
 */
#include "view/gui/lobby/eventcenter/EventBannerTimedDisplayList.h"

#include "engine/classes/Locale.h"
#include "engine/utils/StringUtils.h"
#include "model/promos/PromoTimer.h"
#include "rt/vector/Container.h"
#include "rt/vector/TextField.h"
#include "view/gui/lobby/eventcenter/EventCenterManager.h"

EventBannerTimedDisplayList::EventBannerTimedDisplayList(std::string code, const std::string& className)
    : EventBannerDisplayList(std::move(code), className), _timer(std::make_unique<PromoTimer>(promoInstance())) {
    _timer->addTickListener([this](const FwEvent& e) { updateTimer(e); });
}

// Defined here because destroying the unique_ptr needs PromoTimer as a complete type.
EventBannerTimedDisplayList::~EventBannerTimedDisplayList() = default;

void EventBannerTimedDisplayList::show(const std::shared_ptr<IViewBanner>& view) {
    // A later window shows its own time from the start, not the last one's.
    if (timeLeft() > 0) writeTime(timeLeft());
    EventBannerDisplayList::show(view);
}

void EventBannerTimedDisplayList::artArrived() {
    if (timeLeft() > 0) writeTime(timeLeft());
}

void EventBannerTimedDisplayList::writeTime(int seconds) {
    auto c = std::dynamic_pointer_cast<rt::vector::Container>(counters());
    if (!c) return;
    c->setVisible(true);
    // Two-digit hours within the day, minutes and seconds: a day or more shows no day count.
    const std::string text = StringUtils::getTimeString(seconds).value_or("00:00:00");
    // Parts go to the fields by position: "01:02:05" gives h 01, m 02 and s 05. A missing field is
    // skipped.
    const auto parts = StringUtils::split(text, ':');
    const char* names[] = {"h", "m", "s"};
    for (size_t i = 0; i < 3 && i < parts.size(); ++i)
        if (auto field = std::dynamic_pointer_cast<rt::vector::TextField>(c->getChildByName(names[i])))
            Locale::applyText(field, rt::Value(parts[i]), true, false);
}

void EventBannerTimedDisplayList::updateTimer(const FwEvent&) {
    const int left = timeLeft();
    if (left > 0) {
        windowEnded_ = false;
        writeTime(left);
        return;
    }
    // Of the ticks 1, 0, 0 only the first 0 gets past this; a later positive tick arms it again.
    if (windowEnded_) return;
    windowEnded_ = true;
    // This strong reference keeps the banner alive while the rotation lets go of it.
    auto self = weak_from_this().lock();
    if (!self) return;
    EventCenterManager::removeEvent(self);
    EventCenterManager::showNextBanner();
}
