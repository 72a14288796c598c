/*
 * Counts a number up or down in a text field and shows it in the language's grouping. The shared
 * State keeps the plain number as text in held, because the grouped text in the field can't be
 * relied on to parse back; State::write updates both. setText tweens from the held value to the
 * new one on the engine's clock. The tween's callbacks and the language listener hold the State
 * weakly, so they don't keep it alive.
 */
#include "slots/utils/TextFieldAnim.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/classes/Locale.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/utils/StringUtils.h"
#include "rt/engine/Engine.h"
#include "rt/scene/Sprite.h"
#include "rt/time/Tween.h"

namespace {

std::string withDecimals(double value, int fixed) {
    if (std::isnan(value)) return "NaN";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", fixed < 0 ? 0 : fixed, value);
    return buf;
}

double numberOf(const std::string& text) {
    if (text.empty()) return NAN;
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    while (end && (*end == ' ' || *end == '\t' || *end == '\n')) ++end;
    // Anything but blanks after the number makes it NAN: "12 " gives 12, "12x" gives NAN.
    return end && *end == '\0' ? v : NAN;
}

}  // namespace

TextFieldAnim::TextFieldAnim(rt::TextFieldPtr field, double duration, int fixed)
    : state_(std::make_shared<State>()), duration_(duration) {
    state_->field = std::move(field);
    state_->fixed = fixed;
    // The separator of the groups is the language's: a switch writes the held value again.
    std::weak_ptr<State> weak = state_;
    languageToken_ = EventDispatcherFW::addEventListener(
        FwEventType::LANGUAGE_CHANGED,
        [weak](const FwEvent&) {
            auto s = weak.lock();
            // A field emptied by setEmpty stays empty: held is "0" then, and writing it would
            // bring up a zero.
            if (!s || !s->field || s->field->isDisposed() || s->field->text().empty()) return;
            const double v = numberOf(s->held);
            s->write(std::isnan(v) ? 0 : v);
        },
        std::weak_ptr<const void>(state_));
}

TextFieldAnim::~TextFieldAnim() {
    stop();
    EventDispatcherFW::stopListening(FwEventType::LANGUAGE_CHANGED, languageToken_);
}

std::string TextFieldAnim::grouped(double value) { return Locale::formatAmount(value); }

void TextFieldAnim::State::write(double value) {
    // held is set even without a live field, so textNumber still answers. With fixed 2, 1234.5 is
    // held as "1234.50".
    held = withDecimals(value, fixed);
    if (!field || field->isDisposed()) return;
    Locale::applyText(field, rt::Value(grouped(value)));
}

double TextFieldAnim::textNumber() const {
    double v = numberOf(state_->held);
    if (std::isnan(v)) return 0;
    return numberOf(withDecimals(v, state_->fixed));
}

// Doesn't stop a running count, whose next step writes over this value; setText and setEmpty call
// stop first.
void TextFieldAnim::setTextNumber(double value) { state_->write(value); }

void TextFieldAnim::stop() {
    if (state_->tween == 0) return;
    if (rt::Engine* engine = rt::Engine::current()) engine->clock().removeByID(state_->tween);
    state_->tween = 0;
}

void TextFieldAnim::setText(const std::string& number) {
    stop();
    double end = numberOf(number);
    if (std::isnan(end)) end = 0;
    rt::Engine* engine = rt::Engine::current();
    // Without an engine there is no clock to run the count, and without a field no target for it,
    // so the end value is written at once.
    if (!engine || !state_->field) {
        setTextNumber(end);
        return;
    }
    std::weak_ptr<State> weak = state_;
    rt::TweenOptions o;
    o.onComplete = [weak] {
        if (auto s = weak.lock()) s->tween = 0;
    };
    // The field is the tween's target, so a field that goes ends the count with it.
    auto tween = std::make_shared<rt::Tween>(state_->field, duration_, o);
    tween->animate(
        [weak] {
            // The count starts from the held value: "200" held and "500" asked for runs from 200
            // to 500. An empty or unreadable one starts at 0.
            auto s = weak.lock();
            return s ? (std::isnan(numberOf(s->held)) ? 0.0 : numberOf(s->held)) : 0.0;
        },
        [weak](double v) {
            auto s = weak.lock();
            if (!s) return;
            if (!s->field || s->field->isDisposed()) {
                // The view went away: the count ends here.
                if (rt::Engine* e = rt::Engine::current()) e->clock().removeByID(s->tween);
                s->tween = 0;
                return;
            }
            s->write(v);
        },
        end);
    state_->tween = engine->clock().add(tween);
}

void TextFieldAnim::setEmpty() {
    stop();
    // The next setText counts from 0, though the field shows nothing.
    state_->held.assign(1, '0');
    if (state_->field && !state_->field->isDisposed()) Locale::applyText(state_->field, rt::Value(std::string()));
}

// Positions and sizes are cut to whole numbers towards zero, 12.7 to 12, both here and in the
// setters. Without a field the getters give 0 and the setters do nothing.
int TextFieldAnim::x() const { return state_->field ? static_cast<int>(state_->field->x()) : 0; }
int TextFieldAnim::y() const { return state_->field ? static_cast<int>(state_->field->y()) : 0; }
int TextFieldAnim::width() const { return state_->field ? static_cast<int>(state_->field->width()) : 0; }
int TextFieldAnim::height() const { return state_->field ? static_cast<int>(state_->field->height()) : 0; }
void TextFieldAnim::setX(double v) {
    if (state_->field) state_->field->setX(static_cast<int>(v));
}
void TextFieldAnim::setY(double v) {
    if (state_->field) state_->field->setY(static_cast<int>(v));
}
void TextFieldAnim::setWidth(double v) {
    if (state_->field) state_->field->setWidth(static_cast<int>(v));
}
void TextFieldAnim::setHeight(double v) {
    if (state_->field) state_->field->setHeight(static_cast<int>(v));
}

void TextFieldAnim::dispose(bool disposeField) {
    stop();
    // Emptying the State's pointer makes late callbacks find no field, and a second dispose has
    // nothing left to remove.
    rt::TextFieldPtr field = std::move(state_->field);
    state_->field.reset();
    if (field && !field->isDisposed()) field->removeFromParent(disposeField);
}
