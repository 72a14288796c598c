// What an input field lets the user type: restrict, maxChars, line breaks,
// editing keys and the clipboard.

#include <gtest/gtest.h>

#include "rt/codec/Utf8.h"
#include "rt/input/Keyboard.h"
#include "rt/textinput/Clipboard.h"
#include "rt/textinput/NativeTextInput.h"
#include "rt/vector/Stage.h"
#include "rt/vector/TextField.h"

using rt::Event;
using rt::Keyboard;
using rt::Rect;
using namespace rt::vector;

namespace {
// Gives a field that accepts typing. A text field made without setType(INPUT) refuses it, as the
// last lines of the line break test show.
TextFieldPtr input() {
    auto f = make<TextField>(200, 30);
    f->setType(TextField::INPUT);
    return f;
}
}  // namespace

TEST(TextFieldInputTest, RestrictTable) {
    struct Case {
        // Optional because unset and empty are opposites: unset lets everything through, while an
        // empty string lets nothing through.
        std::optional<std::string> restrict;
        const char* typed;
        const char* kept;
    };
    // A caret switches the characters after it from allowed to barred. In "A-Z^Q" the Q is taken
    // back out of the range, so "AQZq" keeps "AZ"; the small q was not in the range to begin with.
    // A leading caret starts from everything allowed, and a backslash makes a caret or a hyphen an
    // ordinary character. The Cyrillic row shows that matching goes by code point, not by byte.
    const Case cases[] = {
        {std::nullopt, "aB1 !", "aB1 !"},
        {"", "abc", ""},
        {"0-9", "a1b2c3", "123"},
        {"^0-9", "a1b2c3", "abc"},
        {"A-Z^Q", "AQZq", "AZ"},
        {"a-z0-9@._\\-", "Me.x-y@z_1!", "e.x-y@z_1"},
        {"\\^", "a^b", "^"},
        {"абв", "аxб", "аб"},
    };
    for (const auto& c : cases) {
        auto f = input();
        f->setRestrict(c.restrict);
        f->typeText(c.typed);
        EXPECT_EQ(f->text(), c.kept) << (c.restrict ? *c.restrict : "(unset)");
    }
}

// Text set or typed comes back as well-formed UTF-8 (it goes on to the font
// renderer, the clipboard and the server): what is ill-formed reads U+FFFD.
TEST(TextFieldInputTest, TextComesBackWellFormed) {
    struct Case {
        const char* given;
        const char* kept;
    };
    const Case cases[] = {
        {"a\xD0\xB1\xE2\x82\xAC\xF0\x9F\x98\x80", "a\xD0\xB1\xE2\x82\xAC\xF0\x9F\x98\x80"},
        {"\xED\xA0\x80", "\xEF\xBF\xBD"},      // a surrogate
        {"\xF5\x80\x80\x80", "\xEF\xBF\xBD"},  // above U+10FFFF
        {"x\x80y", "x\xEF\xBF\xBDy"},          // a lone continuation byte
    };
    // Both ways in are checked, since text set by code and typed text must be repaired alike.
    for (const auto& c : cases) {
        auto set = input();
        set->setText(c.given);
        EXPECT_EQ(set->text(), c.kept) << c.given;
        auto typed = input();
        typed->typeText(c.given);
        EXPECT_EQ(typed->text(), c.kept) << c.given;
        EXPECT_TRUE(rt::utf8::isValid(typed->text())) << c.given;
    }
}

TEST(TextFieldInputTest, MaxCharsLimitsTypingNotCode) {
    auto f = input();
    f->setMaxChars(5);
    int changes = 0;
    f->addEventListener(Event::CHANGE, [&](Event&) { ++changes; });
    f->typeText("abc");
    // Typing is cut to the room left, not refused whole: three of five are used, so "defg" gives
    // only "de".
    f->typeText("defg");
    EXPECT_EQ(f->text(), "abcde");
    f->typeText("x");
    EXPECT_EQ(f->text(), "abcde");
    // The "x" found no room and changed nothing, so it raised no CHANGE event.
    EXPECT_EQ(changes, 2);
    // A selection is replaced, so it makes room.
    f->setSelection(1, 3);
    // The selection covers "bc". Without it three characters remain, which leaves room for two of
    // the three typed.
    f->typeText("XYZ");
    EXPECT_EQ(f->text(), "aXYde");
    f->setText("set in code, longer than five");
    EXPECT_EQ(f->length(), 29);
    // The third change came from "XYZ". setText ignores maxChars and raises no CHANGE, so a
    // listener hears about typing but not about code.
    EXPECT_EQ(changes, 3);
}

TEST(TextFieldInputTest, LineBreaksAndEditingKeys) {
    auto single = input();
    // A single-line field drops the break itself and keeps the text on both sides of it.
    single->typeText("one\ntwo");
    EXPECT_EQ(single->text(), "onetwo");
    EXPECT_FALSE(single->keyDown(Keyboard::ENTER, false, false));

    auto multi = input();
    multi->setMultiline(true);
    multi->typeText("one\ntwo");
    EXPECT_EQ(multi->text(), "one\ntwo");
    EXPECT_EQ(multi->numLines(), 2);
    multi->keyDown(Keyboard::BACKSPACE, false, false);
    EXPECT_EQ(multi->text(), "one\ntw");
    // The caret stands at the end, after "tw". Two steps left put it just behind the break, so
    // DELETE takes the "t" and leaves the break alone.
    multi->keyDown(Keyboard::LEFT, false, false);
    multi->keyDown(Keyboard::LEFT, false, false);
    multi->keyDown(Keyboard::DELETE, false, false);
    EXPECT_EQ(multi->text(), "one\nw");

    auto dyn = make<TextField>();
    EXPECT_FALSE(dyn->typeText("x"));
    EXPECT_EQ(dyn->text(), "");
}

TEST(TextFieldInputTest, ClipboardAndPasswords) {
    // The clipboard is shared by the whole process, so text left by an earlier test has to go
    // first.
    rt::textinput::Clipboard::reset();
    auto f = input();
    f->typeText("secret");
    // With the second argument true, letters act as shortcuts: A selects everything, C copies and
    // V pastes.
    f->keyDown('A', true, false);
    f->keyDown('C', true, false);
    EXPECT_EQ(rt::textinput::Clipboard::text(), "secret");
    auto g = input();
    g->setMaxChars(3);
    // Pasting goes through the same limit as typing, so three characters of "secret" arrive.
    g->keyDown('V', true, false);
    EXPECT_EQ(g->text(), "sec");

    // Emptied again, or the "secret" copied above would hide whether the password field copied
    // anything.
    rt::textinput::Clipboard::reset();
    f->setDisplayAsPassword(true);
    f->keyDown('A', true, false);
    f->keyDown('C', true, false);
    EXPECT_EQ(rt::textinput::Clipboard::text(), "") << "a password is never copied";
}

TEST(TextFieldInputTest, NativeInputEvents) {
    auto stage = make<Stage>(300, 200);
    rt::textinput::NativeTextInput native(false);
    native.setStage(stage.get());
    native.setViewPort(Rect(10, 10, 200, 30));
    std::vector<std::string> seen;
    // The handlers record the names in order of arrival. The name is captured by value because the
    // loop variable is gone when the events come.
    for (const char* t : {rt::textinput::NativeTextInput::FOCUS_IN, rt::textinput::NativeTextInput::FOCUS_OUT,
                          rt::textinput::NativeTextInput::SOFT_KEYBOARD_ACTIVATE,
                          rt::textinput::NativeTextInput::SOFT_KEYBOARD_DEACTIVATE, Event::CHANGE})
        native.addEventListener(t, [&seen, t](Event&) { seen.push_back(t); });
    native.assignFocus();
    EXPECT_TRUE(native.hasFocus());
    stage->textInput("hi");
    EXPECT_EQ(native.text(), "hi");
    // Taking the focus away through the stage, not through the native input, must still raise the
    // focus-out events.
    stage->setFocus(nullptr);
    EXPECT_EQ(seen, (std::vector<std::string>{"focusIn", "softKeyboardActivate", "change", "focusOut",
                                              "softKeyboardDeactivate"}));
    native.dispose();
    // The input put its own display object on the stage, and dispose has to take it off again.
    EXPECT_EQ(stage->numChildren(), 0);
}
