/*
 * Drives a drop-down whose state shows in the artwork: the show and hide buttons swap and the list
 * slides between two heights. While it is open, a listener on the stage waits for one press, and
 * close, the destructor or that press removes it. init must fill the items before choose can do
 * anything, and a choice closes the list before the callback runs.
 */
#include "view/popups/common/profile/ComboBox.h"

#include "engine/classes/Locale.h"
#include "engine/display/DialogArt.h"
#include "engine/managers/MouseManager.h"
#include "rt/tween/Tweens.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/Sprite.h"
#include "rt/vector/Stage.h"
#include "rt/vector/TextField.h"

namespace {
using rt::vector::DisplayObjectPtr;

}  // namespace

std::shared_ptr<ComboBox> ComboBox::create(const DisplayObjectPtr& display) {
    // The buttons hold the box weakly, since the box itself holds the display they belong to and
    // strong pointers would form a cycle.
    std::shared_ptr<ComboBox> box(new ComboBox(display));
    std::weak_ptr<ComboBox> weak = box;
    DialogArt::tap(box->child("btnShow"), [weak] {
        if (auto b = weak.lock()) b->open();
    });
    DialogArt::tap(box->child("btnHide"), [weak] {
        if (auto b = weak.lock()) b->close();
    });
    return box;
}

// Sets the closed position directly, without a slide.
ComboBox::ComboBox(DisplayObjectPtr display) : display_(std::move(display)) {
    if (auto list = child("list")) list->setY(CLOSED_Y);
    DialogArt::show(child("btnHide"), false);
    DialogArt::show(child("btnShow"), true);
}

ComboBox::~ComboBox() { unwatchStage(); }

DisplayObjectPtr ComboBox::child(const char* name) const { return DialogArt::child(display_, name); }

void ComboBox::init(int current, const std::vector<Entry>& entries) {
    items_.clear();
    auto list = child("list");
    std::weak_ptr<ComboBox> weak = weak_from_this();
    for (size_t i = 0; i < entries.size(); ++i) {
        auto button = DialogArt::child(list, "btn" + std::to_string(i));
        if (!button) continue;
        if (auto* c = dynamic_cast<rt::vector::Container*>(button.get())) {
            c->setMouseEnabled(true);
            // Presses on the label or mark then go to the button as a whole.
            c->setMouseChildren(false);
        }
        items_.emplace_back(static_cast<int>(i), entries[i].first, entries[i].second, button);
        ComboboxItem& item = items_.back();
        DialogArt::setText(DialogArt::child(button, "label"), item.text());
        item.setSelected(false);
        // The position in items_ can differ from the entry's number: if "btn1" is missing, the
        // item of "btn2" has index 2 but position 1. A position also stays usable when the vector
        // grows and moves its items.
        const size_t at = items_.size() - 1;
        DialogArt::tap(button, [weak, at] {
            if (auto b = weak.lock()) b->choose(at);
        });
    }
    // When no entry has the current value, nothing is marked and the label keeps its text.
    for (auto& item : items_)
        if (item.value == current) {
            item.setSelected(true);
            DialogArt::setText(child("label"), item.text());
        }
}

void ComboBox::slide(double y) {
    auto list = child("list");
    if (!list) return;
    // Ends a slide still running, so opening during a close does not leave two tweens pulling at
    // the same y.
    rt::tween::Tweens::killTweensOf(list.get());
    rt::tween::TweenVars vars;
    vars.y(y);
    rt::tween::Tweens::to(list, SLIDE_SECONDS, std::move(vars));
}

void ComboBox::open() {
    open_ = true;
    DialogArt::show(child("btnHide"), true);
    DialogArt::show(child("btnShow"), false);
    slide(OPEN_Y);
    watchStage();
}

void ComboBox::close() {
    open_ = false;
    unwatchStage();
    DialogArt::show(child("btnHide"), false);
    DialogArt::show(child("btnShow"), true);
    slide(CLOSED_Y);
}

// Takes a position in items_, not a value. The callback runs last and so finds the box closed with
// the new label and mark; choosing the marked item again calls it too.
void ComboBox::choose(size_t index) {
    if (index >= items_.size()) return;
    for (size_t i = 0; i < items_.size(); ++i) items_[i].setSelected(i == index);
    DialogArt::setText(child("label"), items_[index].text());
    const int value = items_[index].value;
    close();
    if (callback_) callback_(value);
}

void ComboBox::watchStage() {
    // Opening twice must not leave two listeners, as only one id is kept.
    unwatchStage();
    auto* stage = display_ ? display_->stage() : nullptr;
    if (!stage) return;
    watched_ = stage->self();
    std::weak_ptr<ComboBox> weak = weak_from_this();
    pressId_ = stage->addEventListener(rt::vector::MouseEvent::MOUSE_DOWN, [weak](rt::Event&) {
        if (auto b = weak.lock()) b->onStagePress();
    });
}

// Uses the remembered stage, not the display's present one, because the display may have left it
// since. An id of 0 means that nothing is registered.
void ComboBox::unwatchStage() {
    if (auto stage = watched_.lock(); stage && pressId_) stage->removeEventListener(pressId_);
    watched_.reset();
    pressId_ = 0;
}

void ComboBox::onStagePress() {
    auto* stage = display_ ? display_->stage() : nullptr;
    unwatchStage();
    if (!stage) return;
    // Watched once: a press inside ends the watch without closing.
    const rt::Point local = display_->globalToLocal(rt::Point(stage->mouseX(), stage->mouseY()));
    // The press is compared in the display's own coordinates; a press exactly on the edge counts
    // as inside.
    if (local.x < 0 || local.y < 0 || local.x > display_->width() || local.y > display_->height()) close();
}
