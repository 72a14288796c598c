/*
 * Drives a SoftboardTextfield on a virtual clock and checks how it swaps a vector donor field for
 * a native text input. The donor's text becomes the hint, focus on the donor hides it and shows
 * the native input, and closing the keyboard turns this round again. Focus and the after-close
 * call come a delay later, so the tests advance the clock by hand and look before and after it.
 * The fixture leaves the look off the stage, since attaching it is what gives the native input a
 * stage and a place.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/classes/Locale.h"
#include "engine/debug/Debug.h"
#include "engine/text/SoftboardTextfield.h"
#include "rt/core/Runtime.h"
#include "rt/core/StaticState.h"
#include "rt/vector/Sprite.h"
#include "rt/vector/Stage.h"
#include "support/VirtualRuntime.h"

namespace {

using rt::textinput::NativeTextInput;

// A donor input field of 200 x 40 at (10, 20) in a look at (100, 50) on a stage.
class SoftboardTest : public ::testing::Test {
protected:
    // The look is not put on the stage here, so each test chooses whether the field is wrapped
    // before or after the donor is attached.
    void SetUp() override {
        rt::StaticState::resetAll();
        Debug::setEcho(false);
        look->setPosition(100, 50);
        donor->setType(rt::vector::TextField::INPUT);
        donor->setPosition(10, 20);
        donor->setMultiline(true);
        rt::vector::TextFormat f;
        f.size = 30;
        donor->setDefaultTextFormat(f);
        donor->setTextFormat(f);
        look->addChild(donor);
    }
    // The field goes first, while the runtime, the stage and the donor it works with still exist.
    void TearDown() override {
        field.reset();
        rt::StaticState::resetAll();
    }
    // The text has to be set before the field is built, because the constructor takes it as the
    // hint and leaves the donor empty.
    void wrap(const std::string& hint, bool multiline = true) {
        donor->setText(hint);
        field = std::make_shared<SoftboardTextfield>(donor, "email", "go", multiline);
    }
    // Valid between wrap() and destroy(): after destroy() nativeInput() is null and must not be
    // dereferenced.
    NativeTextInput& native() { return *field->nativeInput(); }

    // Declared first, so it is constructed before the stage and the fields and destroyed after
    // them.
    rt::Runtime run{testsupport::virtualClock()};
    rt::vector::StagePtr stage = std::make_shared<rt::vector::Stage>(800, 600);
    rt::vector::SpritePtr look = rt::vector::make<rt::vector::Sprite>();
    rt::vector::TextFieldPtr donor = rt::vector::make<rt::vector::TextField>(200, 40);
    std::shared_ptr<SoftboardTextfield> field;
};

TEST_F(SoftboardTest, TheHintIsThePromptUntilTheKeyboardOpensAndComesBackOnAnEmptyClose) {
    stage->addChild(look);
    wrap("Your e-mail");
    EXPECT_EQ(donor->text(), "");
    EXPECT_EQ(native().text(), "Your e-mail");
    EXPECT_EQ(native().softKeyboardType(), "email");
    EXPECT_EQ(native().returnKeyLabel(), "go");
    EXPECT_TRUE(native().autoCorrect());
    EXPECT_EQ(native().stage(), stage.get());
    // The viewport is in stage coordinates: 100 + 10 = 110 across and 50 + 20 = 70 down.
    EXPECT_DOUBLE_EQ(native().viewPort().x, 110);
    EXPECT_DOUBLE_EQ(native().viewPort().y, 70);
    EXPECT_DOUBLE_EQ(native().viewPort().width, 200);

    stage->setFocus(donor.get());  // the player taps the donor
    EXPECT_FALSE(donor->visible());
    EXPECT_TRUE(native().visible());
    EXPECT_FALSE(native().hasFocus());
    // Until the delay has run out the input is visible but has no focus, hence the check just
    // before this step.
    run.advance(SoftboardTextfield::DELAY_MS + 1);
    EXPECT_TRUE(native().hasFocus());
    // A text equal to the hint counts as a prompt when the keyboard opens, so it is emptied for
    // typing.
    native().setText("Your e-mail");
    native().dispatchEventWith(NativeTextInput::SOFT_KEYBOARD_ACTIVATE);
    EXPECT_EQ(native().text(), "");
    int closed = 0;
    field->afterCloseFunction([&] { ++closed; });
    // The text is still empty at this point, so the close puts the hint back in both fields at
    // once, while the callback waits for the delay.
    native().dispatchEventWith(NativeTextInput::SOFT_KEYBOARD_DEACTIVATE);
    EXPECT_EQ(field->text(), "Your e-mail");
    EXPECT_EQ(donor->text(), "Your e-mail");
    EXPECT_TRUE(donor->visible());
    EXPECT_FALSE(native().visible());
    EXPECT_EQ(stage->focus(), nullptr);
    EXPECT_EQ(closed, 0);
    run.advance(SoftboardTextfield::DELAY_MS + 1);
    EXPECT_EQ(closed, 1);
}

TEST_F(SoftboardTest, TheNativeFontSizeFollowsTheLooksScale) {
    struct Case {
        double scale;
        bool sized;
        double font;
    };
    // (A field of the runtime always has a size, so the fallback to minSize is not reached here.)
    for (const Case c : {Case{0.5, true, 22}, Case{2, true, 58}, Case{1, true, 29}, Case{4, true, 116}}) {
        SCOPED_TRACE(testing::Message() << c.scale << (c.sized ? " sized" : " without a size"));
        look->setScale(c.scale);
        rt::vector::TextFormat f;
        if (c.sized) f.size = 30;
        donor = rt::vector::make<rt::vector::TextField>(200, 40);
        donor->setDefaultTextFormat(f);
        look->removeChildren();
        look->addChild(donor);
        stage->addChild(look);
        wrap("");
        EXPECT_DOUBLE_EQ(native().fontSize(), c.font);
        // Destroyed while its donor is still on the stage, so nothing of this round is left
        // listening when the next donor is wrapped.
        field->destroy();
        stage->removeChildren();
    }
}

TEST_F(SoftboardTest, AMultilineDonorWrappedSingleLineGivesASingleLineInput) {
    stage->addChild(look);
    wrap("", false);
    EXPECT_FALSE(native().multiline());
    // Both wraps use the same donor, so the first field is let go before the second takes it over.
    field.reset();
    wrap("", true);
    EXPECT_TRUE(native().multiline());
}

TEST_F(SoftboardTest, DetachingHidesTheInputAndAttachingAgainPlacesItAnew) {
    wrap("hint");  // not on the stage yet: it waits
    EXPECT_EQ(native().stage(), nullptr);
    stage->addChild(look);
    EXPECT_EQ(native().stage(), stage.get());
    EXPECT_TRUE(native().visible());
    stage->removeChild(look.get());
    EXPECT_FALSE(native().visible());
    // Moved while detached, so the old viewport is stale. Attaching must compute it again: 300 +
    // 10 = 310 and 200 + 20 = 220.
    look->setPosition(300, 200);
    stage->addChild(look);
    EXPECT_DOUBLE_EQ(native().viewPort().x, 310);
    EXPECT_DOUBLE_EQ(native().viewPort().y, 220);
}

TEST_F(SoftboardTest, EnterClosesTheKeyboardOnceEnabled) {
    stage->addChild(look);
    wrap("");
    int closed = 0;
    field->afterCloseFunction([&] { ++closed; });
    EXPECT_EQ(&field->enableEnterToClosing(), field.get());
    // Enabling a second time must not add a second reaction, or the count below would be 2 for one
    // line break.
    field->enableEnterToClosing();
    native().assignFocus();
    // The first text holds a real line feed, the second a backslash followed by the letter n. Both
    // forms count as Enter and are cut out of the text.
    for (const char* typed : {"ab\ncd", "ab\\ncd"}) {
        SCOPED_TRACE(typed);
        closed = 0;
        // The round before cleared the focus by closing, so it is given back here.
        native().assignFocus();
        native().setText(typed);
        native().dispatchEventWith(rt::Event::CHANGE);
        EXPECT_EQ(native().text(), "abcd");
        EXPECT_EQ(stage->focus(), nullptr);
        EXPECT_EQ(closed, 1);  // at once (the keyboard's own close adds one more later)
    }
    native().setText("plain");
    native().dispatchEventWith(rt::Event::CHANGE);
    EXPECT_EQ(native().text(), "plain");
}

TEST_F(SoftboardTest, DestroyWithinTheDelaysLetsNoLateCallThrough) {
    stage->addChild(look);
    wrap("hint");
    int closed = 0;
    field->afterCloseFunction([&] { ++closed; });
    stage->setFocus(donor.get());                                           // focus due in 300 ms
    native().dispatchEventWith(NativeTextInput::SOFT_KEYBOARD_DEACTIVATE);  // after-close due in 300 ms
    // Both 300 ms delays are still running at 100 ms. The later advance of 1000 ms passes the
    // moment at which each would have fired.
    run.advance(100);
    field->destroy();
    EXPECT_TRUE(field->destroyed());
    EXPECT_EQ(field->nativeInput(), nullptr);
    run.advance(1000);
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(stage->focus(), nullptr);
    EXPECT_FALSE(field->defaultTextFormat());
    EXPECT_EQ(stage->numChildren(), 1);  // only the look: the native input left the stage
    // A localization pass may still hold the field after its end, so these calls have to do
    // nothing rather than reach for the missing native input.
    Locale::applyText(field, rt::Value("later"));
    Locale::applyStyles(field);
    EXPECT_EQ(field->text(), "");
}

TEST_F(SoftboardTest, TheLocalizationFillsItLikeATextField) {
    stage->addChild(look);
    wrap("");
    Locale::applyText(field, rt::Value("typed by code"), false);
    EXPECT_EQ(native().text(), "typed by code");
    rt::vector::TextFormat f;
    f.size = 60;
    field->setDefaultTextFormat(f);
    // The look has scale 1 here, so 60 - 1 = 59. The minimum of 80 set next is larger and replaces
    // it at once.
    EXPECT_DOUBLE_EQ(native().fontSize(), 59);
    field->setMinSize(80);
    EXPECT_DOUBLE_EQ(native().fontSize(), 80);
    field->setVisible(false);
    EXPECT_FALSE(field->visible());
}

}  // namespace
