/*
 * Tests a count-up that drives the number in a text field: what it holds, what it shows, how it
 * runs in time and how it lets go of its field. setTextNumber() puts a value in at once, while
 * setText() counts towards it over the seconds given to the constructor. So most tests fix a start
 * with the first, begin the count with the second and advance the virtual clock to a known point.
 * The held value keeps its decimals; the field shows a whole number with dots between the
 * thousands.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/debug/Debug.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "rt/core/Runtime.h"
#include "rt/core/StaticState.h"
#include "rt/engine/Engine.h"
#include "rt/scene/Sprite.h"
#include "rt/text/TextField.h"
#include "slots/utils/TextFieldAnim.h"
#include "support/CoreState.h"
#include "support/VirtualRuntime.h"

namespace {

class TextFieldAnimTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Static state is cleared before the engine is made, and again after it is gone, so no
        // test sees the registrations of another.
        rt::StaticState::resetAll();
        resetCoreState();
        Debug::setEcho(false);
        rt::Engine::Options o;
        o.width = 320;
        o.height = 200;
        engine = std::make_unique<rt::Engine>(run, o);
        engine->start();
        parent->addChild(field);
        field->setText("design");
    }
    void TearDown() override {
        // The engine was built on run, so it goes before the clock does.
        engine.reset();
        rt::StaticState::resetAll();
    }
    // The number a grouped text stands for ("1.500" -> 1500).
    static long shown(const std::string& text) {
        // Only the dots are dropped and a minus sign stays, so "-5.000" gives -5000. An empty text
        // gives 0.
        std::string digits;
        for (char c : text)
            if (c != '.') digits += c;
        return std::strtol(digits.c_str(), nullptr, 10);
    }

    rt::Runtime run{testsupport::virtualClock()};
    std::unique_ptr<rt::Engine> engine;
    rt::SpritePtr parent = rt::make<rt::Sprite>();
    rt::TextFieldPtr field = rt::make<rt::TextField>(200, 30);
};

TEST_F(TextFieldAnimTest, NumbersAreShownWholeAndGroupedByDots) {
    struct Case {
        double value;
        int fixed;
        const char* held;
        const char* shown;
    };
    // The held text is rounded to the given decimals and the shown one to a whole number: 12.5
    // with two decimals is held as "12.50" and shown as "13", and 1499.5 with none is already held
    // as "1500". A value that is not a number keeps "NaN" as held but shows "0".
    const Case cases[] = {
        {0, 0, "0", "0"},
        {999, 0, "999", "999"},
        {1000, 0, "1000", "1.000"},
        {1000000, 0, "1000000", "1.000.000"},
        {-5000, 0, "-5000", "-5.000"},
        {-1234567, 0, "-1234567", "-1.234.567"},
        {12.5, 2, "12.50", "13"},
        {1499.5, 0, "1500", "1.500"},
        {0.4, 2, "0.40", "0"},
        {-2.4, 1, "-2.4", "-2"},
        {NAN, 0, "NaN", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held);
        TextFieldAnim anim(field, 0.7, c.fixed);
        anim.setTextNumber(c.value);
        EXPECT_EQ(anim.heldValue(), c.held);
        EXPECT_EQ(field->text(), c.shown);
        EXPECT_FALSE(anim.counting());
    }
    TextFieldAnim two(field, 0.7, 2);
    two.setTextNumber(12.345);
    // The number read back is the rounded one that is held, not the one passed in.
    EXPECT_DOUBLE_EQ(two.textNumber(), 12.35);
}

TEST_F(TextFieldAnimTest, TheFieldKeepsItsTextUntilTheFirstValue) {
    TextFieldAnim anim(field, 1.1);
    EXPECT_EQ(field->text(), "design");
    EXPECT_DOUBLE_EQ(anim.textNumber(), 0);
}

TEST_F(TextFieldAnimTest, ACountRunsLinearlyToItsEnd) {
    TextFieldAnim anim(field, 1.1);
    anim.setTextNumber(0);
    anim.setText("1500");
    EXPECT_TRUE(anim.counting());
    // Half of 1.1 s, so half of 1500. The tolerance of 40 covers a frame, in which the count moves
    // by about 23.
    run.advance(550);
    EXPECT_NEAR(shown(field->text()), 750, 40);
    run.advance(600);
    EXPECT_EQ(field->text(), "1.500");
    EXPECT_EQ(anim.heldValue(), "1500");
    EXPECT_FALSE(anim.counting());
}

TEST_F(TextFieldAnimTest, CountsDownToNegativeValuesAndTakesNonNumbersAsZero) {
    TextFieldAnim anim(field, 0.7);
    anim.setTextNumber(2000);
    anim.setText("-5000");
    run.advance(800);
    EXPECT_EQ(field->text(), "-5.000");
    // Text that is no number counts towards 0 from the -5000 reached before.
    anim.setText("lots");
    run.advance(800);
    EXPECT_EQ(field->text(), "0");
    EXPECT_DOUBLE_EQ(anim.textNumber(), 0);
}

TEST_F(TextFieldAnimTest, FractionsAreHeldWithTheirDecimalsAndShownRounded) {
    TextFieldAnim anim(field, 0.7, 2);
    anim.setTextNumber(0);
    anim.setText("12.5");
    run.advance(800);
    EXPECT_EQ(anim.heldValue(), "12.50");
    EXPECT_EQ(field->text(), "13");
    EXPECT_DOUBLE_EQ(anim.textNumber(), 12.5);
}

TEST_F(TextFieldAnimTest, ASecondCountStartsFromTheNumberReachedAndLastsTheFullTime) {
    TextFieldAnim anim(field, 1.1);
    anim.setTextNumber(0);
    anim.setText("1100");
    // The count moves by 1 a millisecond, so it stands near 300.
    run.advance(300);
    double reached = anim.textNumber();
    EXPECT_NEAR(reached, 300, 40);
    anim.setText("2200");
    EXPECT_EQ(shown(field->text()), static_cast<long>(reached));  // no jump
    // The first count had only 800 ms left. Still counting after 1000 ms shows that the second one
    // got its own full 1.1 s.
    run.advance(1000);
    EXPECT_TRUE(anim.counting());
    EXPECT_LT(anim.textNumber(), 2200);
    run.advance(200);
    EXPECT_EQ(field->text(), "2.200");
}

TEST_F(TextFieldAnimTest, SetEmptyStopsTheCountAndTheNextStartsFromZero) {
    TextFieldAnim anim(field, 1.1);
    anim.setTextNumber(1000);
    anim.setText("3000");
    run.advance(300);
    anim.setEmpty();
    EXPECT_EQ(field->text(), "");
    // Longer than the 800 ms the stopped count had left, so a late write would show up in the
    // field.
    run.advance(1000);
    EXPECT_EQ(field->text(), "");
    anim.setText("1100");
    // From zero the count is near 50 by now; from the old value it would be above 1000.
    run.advance(50);
    EXPECT_LT(anim.textNumber(), 100);
}

TEST_F(TextFieldAnimTest, ACountDisposedHalfWayStopsWithIt) {
    {
        // The count-up disposed: the field is left with the number reached and taken off.
        TextFieldAnim anim(field, 1.1);
        anim.setTextNumber(0);
        anim.setText("1500");
        run.advance(550);
        std::string reached = field->text();
        // Without an argument the field is only taken off its parent and stays usable;
        // dispose(true) further down disposes it as well.
        anim.dispose();
        anim.dispose();  // a second time is nothing
        EXPECT_FALSE(anim.field());
        EXPECT_EQ(field->parent(), nullptr);
        EXPECT_FALSE(field->isDisposed());
        run.advance(1000);
        EXPECT_EQ(field->text(), reached);
        EXPECT_FALSE(anim.counting());
        anim.setText("10");  // forgotten field: held only
        anim.setEmpty();
    }
    {
        // The view disposed under a running count (the layout torn down): no more writes.
        auto other = rt::make<rt::TextField>(200, 30);
        parent->addChild(other);
        TextFieldAnim anim(other, 1.1);
        anim.setTextNumber(0);
        anim.setText("1500");
        run.advance(550);
        std::string reached = other->text();
        parent->removeChild(other, true);
        ASSERT_TRUE(other->isDisposed());
        // The count finds out about the disposed field as the clock runs, so some time passes
        // before it is checked.
        run.advance(100);
        EXPECT_FALSE(anim.counting());
        run.advance(1000);
        EXPECT_EQ(other->text(), reached);
        // Disposing the field along with the count has to work on a field that is already
        // disposed, and twice over.
        anim.dispose(true);
        anim.dispose(true);
    }
    {
        // Disposing the field along with the count.
        auto third = rt::make<rt::TextField>(200, 30);
        parent->addChild(third);
        auto anim = std::make_unique<TextFieldAnim>(third, 1.1);
        anim->setText("1500");
        run.advance(300);
        anim->dispose(true);
        EXPECT_TRUE(third->isDisposed());
        // If the clock still held the count, the advance that follows would reach into a destroyed
        // object.
        anim.reset();  // and the count-up itself gone under a clock that runs on
        run.advance(1000);
        EXPECT_EQ(third->parent(), nullptr);
    }
}

// A machine's panels make their count-ups on each visit: one that is gone
// leaves no registration on the bus and holds no field, however many came
// and went, while a live one still follows a language change.
TEST_F(TextFieldAnimTest, ACountUpGoneLeavesNothingOnTheBusAndLetsItsFieldGo) {
    auto& bus = EventDispatcherFW::bus();
    // The bus may have other listeners, so the counts below are compared with this number and not
    // with zero.
    const size_t before = bus.registrations(FwEventType::LANGUAGE_CHANGED);
    for (int visit = 0; visit < 5; ++visit) {
        SCOPED_TRACE(visit);
        // A weak pointer does not keep the field alive, so it shows whether anything else still
        // does. The inner block has to end before it is read, since own holds the field until
        // then.
        std::weak_ptr<rt::TextField> gone;
        {
            auto own = rt::make<rt::TextField>(200, 30);
            parent->addChild(own);
            gone = own;
            TextFieldAnim anim(own, 1.1);
            anim.setText("1500");
            run.advance(500);
            EXPECT_EQ(bus.registrations(FwEventType::LANGUAGE_CHANGED), before + 1);
            anim.dispose(true);
        }
        EXPECT_TRUE(gone.expired());
        EXPECT_EQ(bus.registrations(FwEventType::LANGUAGE_CHANGED), before);
    }
    TextFieldAnim live(field, 1.1);
    live.setTextNumber(1500);
    // Overwrites the field behind the count-up's back, so the right text can return only if the
    // language event makes it write its held number again.
    field->setText("stale");
    EventDispatcherFW::dispatchEventWith(FwEventType::LANGUAGE_CHANGED);
    EXPECT_EQ(field->text(), TextFieldAnim::grouped(1500));
}

}  // namespace
