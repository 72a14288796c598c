#pragma once
// A count-up number text: a GPU text field whose number runs to each new value
// over a fixed time (linear, on the engine's frame clock) instead of jumping.
// The field always shows a whole number in the player's format (Locale::formatAmount); the value
// held keeps `fixed` decimals, and the next count starts from it.
//
// The count belongs to this object and to its field: disposing either ends it,
// so a count never writes to a field that is gone or has been disposed.
// dispose may be called any number of times.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/events/EventDispatcher.h"
#include "rt/text/TextField.h"

class TextFieldAnim {
public:
    TextFieldAnim(rt::TextFieldPtr field, double duration, int fixed = 0);
    ~TextFieldAnim();
    TextFieldAnim(const TextFieldAnim&) = delete;
    TextFieldAnim& operator=(const TextFieldAnim&) = delete;

    // The value held, rounded to the decimals; 0 when it is not a number.
    double textNumber() const;
    // Sets at once, without a count.
    void setTextNumber(double value);
    // Starts a count to the number in the text (not a number: counts to 0).
    void setText(const std::string& number);
    // Stops any count, holds 0 and shows nothing.
    void setEmpty();

    int x() const;
    int y() const;
    int width() const;
    int height() const;
    void setX(double v);
    void setY(double v);
    void setWidth(double v);
    void setHeight(double v);

    // Stops any count, takes the field off its parent (disposing it when asked) and forgets it.
    void dispose(bool disposeField = false);

    const rt::TextFieldPtr& field() const { return state_->field; }
    const std::string& heldValue() const { return state_->held; }
    bool counting() const { return state_->tween != 0; }
    double duration() const { return duration_; }

    // The shown text of a number: rounded to a whole number, "." between groups.
    static std::string grouped(double value);

private:
    // What the running tween writes through; it holds the state weakly.
    struct State {
        rt::TextFieldPtr field;
        std::string held = "0";
        int fixed = 0;
        uint32_t tween = 0;
        void write(double value);
    };
    void stop();

    std::shared_ptr<State> state_;
    double duration_;
    // The bus would keep a dead owner's registration until the next language
    // change, so it goes with this object.
    EventToken languageToken_;
};
