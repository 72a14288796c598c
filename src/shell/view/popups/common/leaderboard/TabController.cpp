/*
 * Keeps a list of tabs and the index of the current one, and redraws clips whenever either
 * changes. Taps go through onTap, which filters them, and then select, which updates looks, index
 * and content clips before it runs the tab's handler. disableTabs can also end in select, so
 * disabling a tab may run another tab's handler.
 */
#include "view/popups/common/leaderboard/TabController.h"

#include "engine/display/DialogArt.h"
#include "rt/vector/Container.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/Sprite.h"

namespace {
void asButton(const rt::vector::DisplayObjectPtr& tab, bool on) {
    if (auto* s = dynamic_cast<rt::vector::Sprite*>(tab.get())) {
        s->setButtonMode(on);
        s->setUseHandCursor(on);
    }
}
}  // namespace

TabController& TabController::addTab(const rt::vector::DisplayObjectPtr& tab, const std::string& value,
                                     std::function<void()> onSelect, std::vector<rt::vector::DisplayObjectPtr> clips) {
    if (!tab) return *this;
    tabs_.push_back({tab, value, std::move(onSelect), std::move(clips), false});
    asButton(tab, true);
    if (auto* s = dynamic_cast<rt::vector::Sprite*>(tab.get())) s->setMouseEnabled(true);
    DialogArt::show(DialogArt::child(tab, "stateDisabled"), false);
    // The clip owns the listener and the controller owns the clip, so a strong capture would form
    // a cycle. The controller must be held by a shared_ptr, as create() does, or taps find nothing
    // to lock.
    std::weak_ptr<TabController> weak = weak_from_this();
    // The raw pointer only serves as a key to compare in find.
    const rt::vector::DisplayObject* key = tab.get();
    tab->addEventListener(rt::vector::MouseEvent::CLICK, [weak, key](rt::Event&) {
        if (auto self = weak.lock()) self->onTap(key);
    });
    if (tabs_.size() == 1) {
        // The handler runs inside addTab, before later tabs exist, so callers must be ready for it
        // while still building the strip.
        select(tab);
    } else {
        look(tabs_.back(), false);
        showClips();
    }
    return *this;
}

// The result points into tabs_ and is invalid once a tab is added.
TabData* TabController::find(const rt::vector::DisplayObject* tab) {
    for (auto& t : tabs_)
        if (t.tab.get() == tab) return &t;
    return nullptr;
}

// Disabled wins over selected, so just one of the three looks is on. Only a tab that can be chosen
// acts as a button.
void TabController::look(TabData& t, bool selected) {
    const bool on = selected && !t.disabled;
    DialogArt::show(DialogArt::child(t.tab, "stateOn"), on);
    DialogArt::show(DialogArt::child(t.tab, "stateOff"), !selected && !t.disabled);
    DialogArt::show(DialogArt::child(t.tab, "stateDisabled"), t.disabled);
    asButton(t.tab, !selected && !t.disabled);
}

void TabController::showClips() {
    // Two tabs may share a clip: the current tab's clips win.
    for (size_t i = 0; i < tabs_.size(); ++i)
        if (static_cast<int>(i) != current_)
            for (const auto& c : tabs_[i].clips)
                if (c) c->setVisible(false);
    if (current_ >= 0)
        for (const auto& c : tabs_[static_cast<size_t>(current_)].clips)
            if (c) c->setVisible(true);
}

void TabController::select(const rt::vector::DisplayObjectPtr& tab) {
    TabData* chosen = find(tab.get());
    if (!chosen) return;
    for (auto& t : tabs_)
        if (&t != chosen) look(t, false);
    look(*chosen, true);
    // The index is set before the clips and the handler, so showClips works on the new tab and a
    // handler that asks for currentValue gets the new value.
    current_ = static_cast<int>(chosen - tabs_.data());
    showClips();
    // A copy: the handler may rebuild the strip.
    auto handler = chosen->onSelect;
    if (handler) handler();
}

void TabController::onTap(const rt::vector::DisplayObject* tab) {
    TabData* t = find(tab);
    if (!t || t->disabled) return;
    // A tap on the current tab does not run its handler again, unlike a direct call of select.
    if (current_ >= 0 && &tabs_[static_cast<size_t>(current_)] == t) return;
    select(t->tab);
}

void TabController::disableTabs(const Tabs& tabs) {
    for (const auto& tab : tabs)
        if (TabData* t = find(tab.get())) {
            t->disabled = true;
            look(*t, current_ >= 0 && &tabs_[static_cast<size_t>(current_)] == t);
        }
    // The flags are all set before a successor is sought, so the selection cannot land on a tab
    // from the same call. With no enabled tab left it stays where it is.
    if (current_ < 0 || !tabs_[static_cast<size_t>(current_)].disabled) return;
    for (auto& t : tabs_)
        if (!t.disabled) {
            select(t.tab);
            return;
        }
}

// Never moves the selection: a tab that lost it through disableTabs does not get it back.
void TabController::enableTabs(const Tabs& tabs) {
    for (const auto& tab : tabs)
        if (TabData* t = find(tab.get())) {
            t->disabled = false;
            look(*t, current_ >= 0 && &tabs_[static_cast<size_t>(current_)] == t);
        }
}

void TabController::update() {
    // Only the button mode changes; selection and disabled flags stay, and onTap still ignores
    // taps that do not count.
    for (auto& t : tabs_) asButton(t.tab, true);
}

rt::vector::DisplayObjectPtr TabController::currentTab() const {
    return current_ >= 0 ? tabs_[static_cast<size_t>(current_)].tab : nullptr;
}

std::string TabController::currentValue() const {
    return current_ >= 0 ? tabs_[static_cast<size_t>(current_)].value : std::string();
}
