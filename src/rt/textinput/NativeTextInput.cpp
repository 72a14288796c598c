/*
 * Wraps one vector text field that draws and edits, and passes its focus and change events on as
 * this object's own. Focus itself lives in the stage: assignFocus asks the stage for it, and
 * hasFocus compares the stage's focus with the field. The viewport places the field and, while it
 * is focused, tells SDL where text is being entered.
 */
#include "rt/textinput/NativeTextInput.h"

#include <SDL.h>

#include "rt/vector/MouseEvent.h"
#include "rt/vector/Stage.h"

namespace rt::textinput {

NativeTextInput::NativeTextInput(bool multiline) : field_(vector::make<vector::TextField>(100, 30)) {
    field_->setType(vector::TextField::INPUT);
    field_->setMultiline(multiline);
    field_->setWordWrap(multiline);
    field_->setBackground(true, 0xffffff);
    field_->setBorder(true, 0x999999);
    field_->setName("nativeTextInput");
    field_->addEventListener(
        vector::FocusEvent::FOCUS_IN,
        [this](Event&) {
            placeTextArea();
            dispatchEventWith(FOCUS_IN);
            dispatchEventWith(SOFT_KEYBOARD_ACTIVATING);
            dispatchEventWith(SOFT_KEYBOARD_ACTIVATE);
        },
        this);
    field_->addEventListener(
        vector::FocusEvent::FOCUS_OUT,
        [this](Event&) {
            dispatchEventWith(FOCUS_OUT);
            dispatchEventWith(SOFT_KEYBOARD_DEACTIVATE);
        },
        this);
    field_->addEventListener(
        Event::CHANGE, [this](Event&) { dispatchEventWith(Event::CHANGE); }, this);
}

NativeTextInput::~NativeTextInput() { dispose(); }

void NativeTextInput::setFontSize(double px) {
    vector::TextFormat f;
    f.size = px;
    field_->setDefaultTextFormat(f);
}

void NativeTextInput::setViewPort(const Rect& r) {
    viewPort_ = r;
    field_->setPosition(r.x, r.y);
    field_->setWidth(r.width);
    field_->setHeight(r.height);
    placeTextArea();
}

void NativeTextInput::setStage(vector::Stage* stage) {
    // The field leaves the old stage while stage_ still names it; with a null argument it then
    // stays without a parent.
    if (stage_ && field_->parent()) field_->parent()->removeChild(field_.get());
    stage_ = stage;
    if (stage_) stage_->addChild(field_);
}

void NativeTextInput::assignFocus() {
    if (!stage_) return;
    if (field_->parent() != stage_) stage_->addChild(field_);
    stage_->setFocus(field_.get());
}

bool NativeTextInput::hasFocus() const { return stage_ && stage_->focus() == field_.get(); }

void NativeTextInput::placeTextArea() {
    // Without the focus check, moving an idle field would shift SDL's input rectangle away from
    // the one being typed in.
    if (!hasFocus() || !SDL_WasInit(SDL_INIT_VIDEO)) return;
    SDL_Rect r{static_cast<int>(viewPort_.x), static_cast<int>(viewPort_.y), static_cast<int>(viewPort_.width),
               static_cast<int>(viewPort_.height)};
    SDL_SetTextInputRect(&r);
}

void NativeTextInput::dispose() {
    if (!field_) return;
    // The listeners capture this, and the field is shared and may live on, so they must go before
    // this object does.
    field_->removeListenersOf(this);
    if (field_->parent()) field_->parent()->removeChild(field_.get());
    stage_ = nullptr;
}

}  // namespace rt::textinput
