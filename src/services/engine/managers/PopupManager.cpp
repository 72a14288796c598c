/*
 * Runs one queue of popup names over a registry that pairs each name with an instance and the
 * maker that builds it. Showing or pushing hands over the data, places the name and, if the queue
 * was empty, starts the head at once. Otherwise the next popup waits for a hide announcement,
 * which is heard only after init and leads back to showFirstPopup. The hide handler takes no name
 * out of the queue, so a hidden popup must have been removed by then or it is shown again. An
 * emptied queue schedules the clean-up for the next frame.
 */
#include "engine/managers/PopupManager.h"

#include <algorithm>

#include "engine/debug/Debug.h"
#include "engine/display/PopupDisplayList.h"
#include "engine/display/UIContainerDisplayList.h"
#include "engine/display/scene/Scene.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/events/NextFrameEvent.h"
#include "engine/sound/SoundManager.h"
#include "rt/core/StaticState.h"

namespace {

// The instance stays null until the maker has run; with an empty maker it stays null for good.
struct Entry {
    UIContainer::Ptr instance;
    PopupManager::Maker make;
};

struct State {
    bool enabled = true;
    // Set when the head is told to show; cleared when the queue is found empty or when stop or
    // hideAllPopups takes the head away.
    bool nowPopupDisplayed = false;
    bool inited = false;
    EventToken hideToken;
    std::map<std::string, Entry> popups;
    std::deque<std::string> queue;
    // Bumped by reset, so next-frame runs of an earlier test find nothing to do.
    int generation = 0;
};

// Built on first use, so it is ready for whichever static initialiser asks first.
State& st() {
    static State s;
    return s;
}

static const rt::StaticState::Join joinReset{"PopupManager", &PopupManager::reset};

// 0 is the head, -1 means not queued.
int positionOf(const std::string& name) {
    auto& q = st().queue;
    auto it = std::find(q.begin(), q.end(), name);
    return it == q.end() ? -1 : static_cast<int>(it - q.begin());
}

void erase(const std::string& name) {
    auto& q = st().queue;
    q.erase(std::remove(q.begin(), q.end(), name), q.end());
}

}  // namespace

bool PopupManager::isNowPopupDisplayed() { return st().nowPopupDisplayed; }
bool PopupManager::isEnabled() { return st().enabled; }

void PopupManager::init() {
    State& s = st();
    if (s.inited) return;
    s.inited = true;
    s.hideToken = EventDispatcherFW::addEventListener(FwEventType::DIALOG_HIDE_EVENT,
                                                      [](const FwEvent& e) { onPopupHide(e.data.toString()); });
}

// Tries the exact name, then the name without its product suffix, then the class names of
// instances already made. Returns "" when nothing matches, which callers treat as not registered.
std::string PopupManager::registeredName(const std::string& qualifiedName) {
    auto& p = st().popups;
    if (p.count(qualifiedName)) return qualifiedName;
    std::string base = UIContainer::withoutProductSuffix(qualifiedName);
    if (p.count(base)) return base;
    // A variant registered under its base's name (the touch menu under the menu's).
    for (const auto& [name, entry] : p)
        if (entry.instance && entry.instance->qualifiedClassName() == qualifiedName) return name;
    return "";
}

UIContainer::Ptr PopupManager::getPopup(const std::string& name) {
    auto it = st().popups.find(name);
    return it == st().popups.end() ? nullptr : it->second.instance;
}

// An unregistered popup yields its own class name, which showPopup and pushPopup then refuse with
// a warning.
std::string PopupManager::getPopupName(const UIContainer& popup) {
    std::string name = registeredName(popup.qualifiedClassName());
    return name.empty() ? popup.qualifiedClassName() : name;
}

void PopupManager::addPopup(const std::string& qualifiedName, Maker make, bool doInitialize) {
    auto& p = st().popups;
    if (p.count(qualifiedName)) return;
    Entry e;
    e.make = std::move(make);
    // Stored before the maker runs, so a maker that adds the same name again returns at the check
    // above.
    p[qualifiedName] = e;
    if (doInitialize && p[qualifiedName].make) p[qualifiedName].instance = p[qualifiedName].make();
}

// Builds the instance on first need and keeps it. Null for an unknown name or an entry without a
// maker.
UIContainer::Ptr PopupManager::instanceOf(const std::string& name) {
    auto it = st().popups.find(name);
    if (it == st().popups.end()) return nullptr;
    if (!it->second.instance && it->second.make) {
        auto made = it->second.make();
        // The maker may have changed the registry (a dialog that registers others).
        it = st().popups.find(name);
        if (it == st().popups.end()) return made;
        it->second.instance = made;
    }
    return it->second.instance;
}

// Null data leaves the popup's earlier dialogData in place and does not force the instance to be
// built.
void PopupManager::handOver(const std::string& name, const UIContainerDataPtr& dialogData) {
    if (!dialogData) return;
    if (auto popup = instanceOf(name)) popup->dialogData = dialogData;
}

void PopupManager::showPopup(const UIContainer& popup, UIContainerDataPtr dialogData, bool force) {
    showPopup(getPopupName(popup), std::move(dialogData), force);
}

// With A on screen and the queue [A, B], showing C gives [C, A, B] and showing B gives [B, A];
// either way A is hidden. Showing A only updates its data.
void PopupManager::showPopup(const std::string& name, UIContainerDataPtr dialogData, bool force) {
    if (pushAllPopups) return pushPopup(name, std::move(dialogData));
    if (name.empty()) return;
    State& s = st();
    // Undoes an earlier stop; the queue stays enabled afterwards.
    if (force) s.enabled = true;
    if (!s.popups.count(name)) {
        Debug::warn("PopupManager::showPopup - " + name + " was not added before showed!");
        return;
    }
    // Done before the queue is looked at, so a popup already at the head still receives the new
    // data.
    handOver(name, dialogData);
    if (!s.queue.empty()) {
        int at = positionOf(name);
        if (at == 0) return;
        // Copied, because the front of the queue changes before the name is used.
        std::string former = s.queue.front();
        if (at > 0) erase(name);
        s.queue.push_front(name);
        // The former head's hide announcement brings the new head to the screen.
        if (auto shown = getPopup(former)) shown->hide(true);
        return;
    }
    s.queue.push_back(name);
    showFirstPopup();
}

void PopupManager::pushPopup(const UIContainer& popup, UIContainerDataPtr dialogData) {
    pushPopup(getPopupName(popup), std::move(dialogData));
}

// Moves an already waiting name to the end: pushing B onto [A, B, C] gives [A, C, B]. The head
// keeps its place, since it may be on screen.
void PopupManager::pushPopup(const std::string& name, UIContainerDataPtr dialogData) {
    if (name.empty()) return;
    State& s = st();
    if (!s.popups.count(name)) {
        Debug::warn("PopupManager::pushPopupToDisplayList - " + name + " was not added before showed!");
        return;
    }
    handOver(name, dialogData);
    int at = positionOf(name);
    if (at == 0) return;
    if (at > 0) erase(name);
    if (s.queue.empty()) {
        s.queue.push_back(name);
        showFirstPopup();
        return;
    }
    s.queue.push_back(name);
}

void PopupManager::showFirstPopup() {
    State& s = st();
    // While stopped with names waiting, this call does nothing, because the check returns at once
    // for a queue that is not empty.
    if (s.queue.empty() || !s.enabled) return checkIsDisplayListEmpty();
    std::string name = s.queue.front();
    UIContainer::Ptr head = instanceOf(name);
    // A hide of any registered dialog leads here, so a head already on screen must not be opened a
    // second time.
    if (!head || head->isVisible()) return;
    s.nowPopupDisplayed = true;
    if (auto* popup = dynamic_cast<PopupDisplayList*>(head.get()))
        popup->showPopup();
    else
        head->show(true);
    SoundManager::play(SoundManager::COLLECTION_SOUNDS, "usual_popup_open", SoundManager::PARALLEL_PLAYBACK, 0, false);
}

void PopupManager::onPopupHide(const std::string& qualifiedName) {
    if (check(qualifiedName)) showFirstPopup();
}

bool PopupManager::check(const std::string& qualifiedName) { return !registeredName(qualifiedName).empty(); }

// -1 covers both an unregistered name and one that is registered but not queued.
int PopupManager::getIndex(const std::string& qualifiedName) {
    std::string name = registeredName(qualifiedName);
    return name.empty() ? -1 : positionOf(name);
}

// Stopping [A, B] drops A and hides it, leaving [B] for start to show. With hideCurrentPopup false
// the queue and the screen stay as they are.
void PopupManager::stop(bool hideCurrentPopup) {
    State& s = st();
    if (!s.enabled) return;
    // Cleared before the hide below, so that its announcement does not bring up the next popup.
    s.enabled = false;
    if (hideCurrentPopup && !s.queue.empty()) {
        s.nowPopupDisplayed = false;
        std::string head = s.queue.front();
        s.queue.pop_front();
        if (auto popup = getPopup(head)) popup->hide(true);
    }
}

void PopupManager::start() {
    State& s = st();
    if (s.enabled) return;
    s.enabled = true;
    showFirstPopup();
}

// Forgets the waiting names without hiding the popup on screen; hideAllPopups does both.
void PopupManager::clearDisplayList() {
    st().queue.clear();
    checkIsDisplayListEmpty();
}

void PopupManager::sendActionTypeToCurrentPopup(const std::string& actionType, const rt::Value& event) {
    State& s = st();
    if (s.queue.empty() || !s.enabled) return;
    if (auto head = getPopup(s.queue.front())) head->doAction(actionType, event);
}

void PopupManager::removePopupFromDisplayList(const UIContainer& popup) {
    removePopupFromDisplayList(getPopupName(popup));
}

void PopupManager::removePopupFromDisplayList(const std::string& name) {
    State& s = st();
    // Taken before the erase, since the last line must know whether it was the head that left.
    int at = positionOf(name);
    if (name.empty() || s.queue.empty() || at < 0) return;
    erase(name);
    checkIsDisplayListEmpty();
    // A head that leaves without ever reaching the screen (its artwork never came)
    // announces no hide, so the next one is brought on here.
    auto popup = getPopup(name);
    if (at == 0 && !s.queue.empty() && !(popup && popup->isVisible())) showFirstPopup();
}

// Acts only on an empty queue, and decides again on the next frame because a popup may have been
// queued in between. The cast is undone unless a UIContainerDisplayList is queued by then; the
// announcement needs the queue to be still empty.
void PopupManager::checkIsDisplayListEmpty() {
    State& s = st();
    if (!s.queue.empty()) return;
    s.nowPopupDisplayed = false;
    // Without a current runtime no next-frame run is scheduled.
    if (!rt::Runtime::hasCurrent()) return;
    int generation = s.generation;
    NextFrameEvent([generation] {
        State& s = st();
        if (s.generation != generation) return;
        bool listDialogQueued = std::any_of(s.queue.begin(), s.queue.end(), [&](const std::string& name) {
            auto it = s.popups.find(name);
            return it != s.popups.end() && dynamic_cast<UIContainerDisplayList*>(it->second.instance.get());
        });
        if (!listDialogQueued) Scene::castUndo();
        if (s.queue.empty()) {
            EventDispatcherFW::dispatchEventWith(FwEventType::POPUPS_LIST_IS_CLEAR);
            s.nowPopupDisplayed = false;
        }
    });
}

void PopupManager::hideAllPopups() {
    State& s = st();
    if (s.queue.empty()) return;
    std::string head = s.queue.front();
    s.queue.pop_front();
    // The queue is emptied before the head is hidden, so the hide announcement finds nothing to
    // show.
    clearDisplayList();
    s.nowPopupDisplayed = false;
    if (auto popup = getPopup(head)) popup->hide(true);
}

std::deque<std::string> PopupManager::queue() { return st().queue; }

void PopupManager::reset() {
    State& s = st();
    // The token lives in the state, so the listener must be removed before the state is replaced.
    // With inited false again, init can subscribe anew.
    if (s.inited) EventDispatcherFW::removeEventListener(FwEventType::DIALOG_HIDE_EVENT, s.hideToken);
    // Carried over by hand, as a fresh State starts at 0: a run scheduled under 3 finds 4 and
    // returns.
    int generation = s.generation + 1;
    s = State();
    s.generation = generation;
    pushAllPopups = false;
}
