/*
 * Adds a selected state to the button and keeps at most one button selected per group when a
 * selection is made. All live buttons sit in one list of raw pointers, which the constructor joins
 * and the destructor leaves. A click changes the selection first, then passes the click on, then
 * raises the select or unselect event.
 */
#include "engine/display/controls/ToggleButton.h"

#include <algorithm>

#include "engine/display/controls/ToggleButtonEvent.h"
#include "rt/core/StaticState.h"

namespace {

std::vector<ToggleButton*>& live() {
    static std::vector<ToggleButton*> buttons;
    return buttons;
}

const rt::StaticState::Join joinReset{"ToggleButton", &ToggleButton::reset};

}  // namespace

ToggleButton::ToggleButton(rt::vector::MovieClipPtr mc, std::optional<std::string> groupName)
    : Button(std::move(mc)), groupName_(std::move(groupName)) {
    live().push_back(this);
    if (!groupName_) return;
    // The count includes this button, already in the list, so 1 means it is the first of its
    // group. It then starts selected, on "upSelected" if the clip has that label.
    const auto n =
        std::count_if(live().begin(), live().end(), [&](const ToggleButton* b) { return b->groupName_ == groupName_; });
    if (n == 1) setSelected(true);
}

ToggleButton::~ToggleButton() { std::erase(live(), this); }

const std::vector<ToggleButton*>& ToggleButton::registry() { return live(); }

// Buttons outlive no reset: only the list of them is forgotten.
void ToggleButton::reset() { live().clear(); }

void ToggleButton::showFrame(const std::string& label) {
    // The label is kept without its suffix so that setSelected can redraw the same look in the
    // other state.
    label_ = label;
    const std::string frame = label + suffix_;
    // Without such a label the clip stays on its present frame.
    if (mc()->frameOfLabel(frame) > 0) mc()->gotoAndStop(frame);
}

void ToggleButton::setSelected(bool on) {
    if (on == selected_) return;
    selected_ = on;
    suffix_ = on ? "Selected" : "";
    showFrame(label_);
    if (!on || !groupName_) return;
    for (auto* other : std::vector<ToggleButton*>(live()))
        if (other != this && other->groupName_ == groupName_) other->setSelected(false);
}

void ToggleButton::onClick(rt::vector::MouseEvent& e) {
    // A selected group member ignores the click entirely, so clicking cannot leave the group
    // empty.
    if (groupName_ && selected_) return;
    setSelected(!selected_);
    passOn(e);
    ToggleButtonEvent changed(selected_ ? ToggleButtonEvent::SELECT : ToggleButtonEvent::UNSELECT);
    dispatchEvent(changed);
}

ToggleButton* ToggleButton::getSelectedToggleButton(const std::optional<std::string>& groupName) {
    if (!groupName) return nullptr;
    for (auto* b : live())
        if (b->groupName_ == groupName && b->selected_) return b;
    return nullptr;
}
