/*
 * Edits a drawn text field, the donor, through a native text input laid over it. When the donor
 * gains focus it is hidden and its text copied to the native input; when the input loses focus or
 * the keyboard closes, the text goes back and the donor is shown again. The input is positioned
 * each time the donor joins a stage and hidden when it leaves. Timers delay the focus and the
 * after-close callback, and destroy ends timers and listeners before releasing both fields.
 */
#include "engine/text/SoftboardTextfield.h"

#include <algorithm>
#include <cmath>

#include "engine/utils/StringUtils.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/Stage.h"

namespace {
using rt::textinput::NativeTextInput;
}

SoftboardTextfield::SoftboardTextfield(rt::vector::TextFieldPtr donor, const std::string& softKeyboardType,
                                       const std::string& returnKeyLabel, bool multiline)
    : donor_(std::move(donor)) {
    // The donor's initial text becomes the prompt, which is put back when the keyboard closes on
    // an empty input.
    prompt_ = donor_->text();
    donor_->setText("");
    native_ = std::make_unique<NativeTextInput>(donor_->multiline() && multiline);
    native_->setAutoCorrect(true);
    native_->setReturnKeyLabel(returnKeyLabel);
    native_->setSoftKeyboardType(softKeyboardType);
    native_->setDisplayAsPassword(donor_->displayAsPassword());
    // Owner key for the listeners: they capture this object, so destroy has to be able to remove
    // them by it.
    const void* me = this;
    native_->addEventListener(
        NativeTextInput::SOFT_KEYBOARD_ACTIVATE, [this](rt::Event&) { onKeyboardActivate(); }, me);
    native_->addEventListener(
        NativeTextInput::SOFT_KEYBOARD_ACTIVATING, [](rt::Event&) {}, me);
    native_->addEventListener(
        NativeTextInput::SOFT_KEYBOARD_DEACTIVATE, [this](rt::Event&) { onKeyboardDeactivate(); }, me);
    takeFontSize(donor_->getTextFormat());
    if (donor_->stage()) {
        attach();
    } else {
        listensForAdded_ = true;
        donor_->addEventListener(
            rt::Event::ADDED_TO_STAGE, [this](rt::Event&) { attach(); }, me);
    }
}

SoftboardTextfield::~SoftboardTextfield() { destroy(); }

// Uses one less than the whole size: 24.6 gives 23, and anything below 2 gives 0. A missing or
// non-finite size falls back to minSize_.
void SoftboardTextfield::takeFontSize(const rt::vector::TextFormat& format) {
    if (!format.size || !std::isfinite(*format.size))
        baseSize_ = minSize_;
    else
        baseSize_ = static_cast<unsigned>(std::max(0.0, std::floor(*format.size) - 1));
    applyFontSize();
}

// A donor shown at twice its size has factor 0.5, so base 23 becomes 46. The result does not go
// below minSize_, and an unusable factor counts as 1.
void SoftboardTextfield::applyFontSize() {
    if (!native_ || !baseSize_) return;
    const double f = factor_ > 0 && std::isfinite(factor_) ? factor_ : 1;
    native_->setFontSize(std::max(*baseSize_ / f, static_cast<double>(minSize_)));
}

void SoftboardTextfield::attach() {
    if (!donor_ || !donor_->stage()) return;
    const void* me = this;
    // attach runs each time the donor joins a stage; the flags keep it from adding a listener
    // twice.
    if (!listensForAdded_) {
        listensForAdded_ = true;
        donor_->addEventListener(
            rt::Event::ADDED_TO_STAGE, [this](rt::Event&) { attach(); }, me);
    }
    if (!listensForRemoval_) {
        listensForRemoval_ = true;
        donor_->addEventListener(
            rt::Event::REMOVED_FROM_STAGE, [this](rt::Event&) { detach(); }, me);
    }
    if (!listensForFocus_) {
        listensForFocus_ = true;
        donor_->addEventListener(
            rt::vector::FocusEvent::FOCUS_IN, [this](rt::Event&) { onDonorFocus(); }, me);
        native_->addEventListener(
            NativeTextInput::FOCUS_OUT, [this](rt::Event&) { onNativeFocusOut(); }, me);
    }
    if (native_->text().empty()) native_->setText(prompt_);
    viewport_ = donor_->parent();
    const rt::Point tl = viewport_->localToGlobal(rt::Point(donor_->x(), donor_->y()));
    const rt::Point br =
        viewport_->localToGlobal(rt::Point(donor_->x() + donor_->width(), donor_->y() + donor_->height()));
    const double sw = br.x - tl.x, sh = br.y - tl.y;
    // A donor 200 wide that covers 400 on the stage gives fx 0.5, and 200 / 0.5 restores 400 for
    // the viewport. The smaller ratio becomes factor_, so the font follows the axis that is
    // enlarged more.
    const double fx = sw != 0 ? donor_->width() / sw : 1, fy = sh != 0 ? donor_->height() / sh : 1;
    factor_ = std::min(fx, fy);
    native_->setViewPort(rt::Rect(tl.x, tl.y, fx != 0 ? donor_->width() / fx : 0, fy != 0 ? donor_->height() / fy : 0));
    native_->setStage(donor_->stage());
    applyFontSize();
}

// The listeners stay, so the donor can join a stage again and attach repeats the placement.
void SoftboardTextfield::detach() {
    if (!native_) return;
    native_->setVisible(false);
}

void SoftboardTextfield::onDonorFocus() {
    donor_->setVisible(false);
    native_->setText(donor_->text());
    native_->setVisible(true);
    after(
        DELAY_MS,
        [this] {
            if (native_) native_->assignFocus();
        },
        focusTimer_);
}

void SoftboardTextfield::onNativeFocusOut() {
    donor_->setText(native_->text());
    donor_->setVisible(true);
    native_->setVisible(false);
}

void SoftboardTextfield::onKeyboardActivate() {
    // Text equal to the prompt is taken for the prompt, even when the user typed it.
    if (native_->text() == prompt_) native_->setText("");
}

void SoftboardTextfield::onKeyboardDeactivate() {
    if (native_->text().empty()) native_->setText(prompt_);
    donor_->setText(native_->text());
    native_->setVisible(false);
    donor_->setVisible(true);
    clearStageFocus();
    if (afterClose_)
        after(
            DELAY_MS,
            [this] {
                if (afterClose_) afterClose_();
            },
            afterCloseTimer_);
}

void SoftboardTextfield::clearStageFocus() {
    if (donor_ && donor_->stage()) donor_->stage()->setFocus(nullptr);
}

SoftboardTextfield& SoftboardTextfield::enableEnterToClosing() {
    if (native_ && !listensForChange_) {
        listensForChange_ = true;
        native_->addEventListener(
            rt::Event::CHANGE, [this](rt::Event&) { onChange(); }, static_cast<const void*>(this));
    }
    return *this;
}

void SoftboardTextfield::onChange() {
    auto parts = StringUtils::split(native_->text(), "\n");
    // The second split looks for a backslash followed by the letter n, a break in written form.
    // Either way "ab", break, "cd" becomes "abcd"; fewer than two parts means there was no break
    // to act on.
    if (parts.size() == 1) parts = StringUtils::split(native_->text(), "\\n");
    if (parts.size() < 2) return;
    std::string joined;
    for (const auto& p : parts) joined += p;
    native_->setText(joined);
    clearStageFocus();
    if (afterClose_) afterClose_();
}

void SoftboardTextfield::setManualFocus(rt::Event* event) {
    if (event && event->currentTarget()) event->currentTarget()->removeListenersOf(this);
    if (!native_) return;
    donor_->setVisible(false);
    native_->setVisible(true);
    native_->assignFocus();
}

std::string SoftboardTextfield::text() const { return native_ ? native_->text() : std::string(); }

void SoftboardTextfield::setText(const std::string& t) {
    if (native_) native_->setText(t);
}

void SoftboardTextfield::setSelection(int begin, int end) {
    if (native_) native_->selectRange(begin, end);
}

bool SoftboardTextfield::visible() const { return native_ && native_->visible(); }

void SoftboardTextfield::setVisible(bool on) {
    if (on) {
        if (donor_) donor_->setVisible(true);
    } else if (native_) {
        native_->setVisible(false);
    }
}

void SoftboardTextfield::setTextFormat(const rt::vector::TextFormat& format, int beginIndex, int endIndex) {
    if (!donor_) return;
    donor_->setTextFormat(format, beginIndex, endIndex);
    takeFontSize(donor_->getTextFormat());
}

std::optional<rt::vector::TextFormat> SoftboardTextfield::defaultTextFormat() const {
    if (!donor_) return std::nullopt;
    return donor_->defaultTextFormat();
}

void SoftboardTextfield::setDefaultTextFormat(const rt::vector::TextFormat& format) {
    if (!donor_) return;
    donor_->setDefaultTextFormat(format);
    takeFontSize(donor_->defaultTextFormat());
}

// The size is worked out again, because minSize_ is both the lower limit and the fallback.
void SoftboardTextfield::setMinSize(unsigned px) {
    minSize_ = px;
    if (donor_) takeFontSize(donor_->getTextFormat());
}

// Keeps one timer per slot: a new request replaces the waiting one. The timer holds a reference to
// the slot, so the slot must outlive it, and it is zeroed before fn runs so that fn can schedule
// into it again.
void SoftboardTextfield::after(double ms, std::function<void()> fn, rt::TimerId& slot) {
    if (!rt::Runtime::hasCurrent()) return;
    auto& run = rt::Runtime::current();
    run.clearTimer(slot);
    slot = run.setTimeout(ms, [fn = std::move(fn), &slot] {
        slot = 0;
        fn();
    });
}

void SoftboardTextfield::cancelTimers() {
    if (!rt::Runtime::hasCurrent()) return;
    auto& run = rt::Runtime::current();
    run.clearTimer(focusTimer_);
    run.clearTimer(afterCloseTimer_);
    focusTimer_ = afterCloseTimer_ = 0;
}

// A missing donor marks a finished teardown, so the destructor can call this after an explicit
// destroy.
void SoftboardTextfield::destroy() {
    if (!donor_) return;
    // A pending focus or after-close call must not reach the dropped native input.
    cancelTimers();
    donor_->removeListenersOf(this);
    if (native_) {
        native_->removeListenersOf(this);
        native_->setStage(nullptr);
    }
    native_.reset();
    viewport_ = nullptr;
    donor_.reset();
}
