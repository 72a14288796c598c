/*
 * Feeds key events to KeyboardManager and notes what it announces. With no popup shown, a key
 * enters the pressed table, is counted while held and leaves on release. With a popup shown, keys
 * are kept from the application: the back key hides the popup, and enter and space run its default
 * action on release. Most tests call onKeyDown and onKeyUp directly, while the last one sends
 * events through the stage to check how the manager attaches itself.
 */
#include <gtest/gtest.h>

#include "engine/managers/KeyboardManager.h"
#include "support/PopupFixture.h"

namespace {

using Names = std::vector<std::string>;

class KeyboardManagerTest : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        listen();
    }
    // Kept apart from SetUp because KeyboardManager::reset drops these listeners, and a test that
    // resets has to attach them again.
    void listen() {
        for (const char* type :
             {KeyboardManager::EVENT_PRESSED, KeyboardManager::EVENT_DOWN, KeyboardManager::EVENT_UP})
            KeyboardManager::eventDispatcher().addEventListener(type, [this](const FwEvent& e) {
                // Keeps the part of the event type after the first "::", which the type must
                // contain.
                std::string what(e.type.substr(e.type.find("::") + 2));
                // A key-down carries an object and is noted as "EVENT_DOWN 65x2", code and count.
                // The other two carry a plain code, as in "EVENT_UP 65".
                if (e.data.isObject())
                    what += " " + e.data["keyCode"].toString() + "x" + e.data["count"].toString();
                else
                    what += " " + e.data.toString();
                keys.push_back(what);
            });
    }
    // A key-down (and its key-up when asked) as the stage delivers it.
    static rt::KeyboardEvent down(uint32_t code) { return rt::KeyboardEvent(rt::KeyboardEvent::KEY_DOWN, code); }
    static rt::KeyboardEvent up(uint32_t code) { return rt::KeyboardEvent(rt::KeyboardEvent::KEY_UP, code); }
    void press(uint32_t code) {
        // The handlers mark the event they are given, so each one is a named variable and not a
        // temporary.
        auto d = down(code);
        KeyboardManager::onKeyDown(d);
        auto u = up(code);
        KeyboardManager::onKeyUp(u);
    }
    std::shared_ptr<PopupA> shownPopup() {
        auto a = registered<PopupA>();
        a->show();
        settle();
        return a;
    }
    Names keys;
};

TEST_F(KeyboardManagerTest, TheBackKeyHidesTheShownPopupWithoutTheApplicationsEvent) {
    auto a = shownPopup();
    auto d = down(KeyboardManager::BACK);
    KeyboardManager::onKeyDown(d);
    // Both marks matter: the first holds back the platform's own reaction to the key, the second
    // the remaining listeners on the same target.
    EXPECT_TRUE(d.isDefaultPrevented());
    EXPECT_TRUE(d.immediatePropagationStopped());
    EXPECT_FALSE(a->isVisible());
    EXPECT_TRUE(queue().empty());
    EXPECT_EQ(announced("BACK_KEY_PRESSED"), 0);
}

TEST_F(KeyboardManagerTest, TheBackKeyWithNoPopupRaisesTheEventOncePerPress) {
    auto d = down(KeyboardManager::BACK);
    KeyboardManager::onKeyDown(d);
    EXPECT_TRUE(d.isDefaultPrevented());
    EXPECT_EQ(announced("BACK_KEY_PRESSED"), 1);
    // The same press by the second route (the device's own key events): once.
    KeyboardManager::onKeyDown(d);
    // A different object with the same code in the same turn is still the same press, so the
    // manager cannot go by the event's identity.
    auto copy = down(KeyboardManager::BACK);
    KeyboardManager::onKeyDown(copy);
    EXPECT_EQ(announced("BACK_KEY_PRESSED"), 1);
    // The next press comes in a later turn of the loop.
    frames(1);
    auto next = down(KeyboardManager::BACK);
    KeyboardManager::onKeyDown(next);
    EXPECT_EQ(announced("BACK_KEY_PRESSED"), 2);
    // The engine makes each press on its stack, in the place of the last.
    frames(1);
    // Assigning to the variable leaves the new event at the old address. A check by address alone
    // would take it for the previous press, and the count would stay at 2.
    next = down(KeyboardManager::BACK);
    KeyboardManager::onKeyDown(next);
    EXPECT_EQ(announced("BACK_KEY_PRESSED"), 3);
    EXPECT_TRUE(keys.empty());  // the back key is no key of the table
}

TEST_F(KeyboardManagerTest, EnterAndSpaceReleasedUnderAPopupRunItsDefaultAction) {
    auto a = shownPopup();
    std::vector<double> ran;
    // The action receives the key code as a number, 13 for enter and 32 for space.
    a->defaultAction = [&](const rt::Value& e) { ran.push_back(e.toNumber()); };
    // 65 is the counterexample: an ordinary key is stopped under the popup like the others but
    // runs no action.
    for (uint32_t code : {uint32_t(KeyboardManager::ENTER), uint32_t(KeyboardManager::SPACE), uint32_t(65)}) {
        size_t before = ran.size();
        auto d = down(code);
        KeyboardManager::onKeyDown(d);
        EXPECT_TRUE(d.immediatePropagationStopped());
        EXPECT_EQ(ran.size(), before) << code;  // nothing on key-down
        auto u = up(code);
        KeyboardManager::onKeyUp(u);
        EXPECT_TRUE(u.immediatePropagationStopped());
    }
    EXPECT_EQ(ran, (std::vector<double>{13, 32}));
    EXPECT_TRUE(a->isVisible());
}

TEST_F(KeyboardManagerTest, KeysUnderAPopupStayOutOfThePressedTable) {
    auto a = shownPopup();
    // The last two arguments are control and shift, so this is a shifted A.
    auto shift = rt::KeyboardEvent(rt::KeyboardEvent::KEY_DOWN, 65, 0, false, true);
    KeyboardManager::onKeyDown(shift);
    EXPECT_EQ(KeyboardManager::pressedKeysCount(), 0);
    EXPECT_FALSE(KeyboardManager::SHIFT);  // no flags on key-down either
    EXPECT_TRUE(keys.empty());
    a->hide();
    // A key held down before the popup came keeps its entry until a key-up with no popup.
    auto d = down(66);
    KeyboardManager::onKeyDown(d);
    a->show();
    settle();
    auto u = up(66);
    KeyboardManager::onKeyUp(u);
    // The popup takes the key-up, so the entry remains and no EVENT_UP is noted.
    EXPECT_EQ(KeyboardManager::pressedKeys().count("66"), 1u);
    EXPECT_EQ(keys, (Names{"EVENT_PRESSED 66", "EVENT_DOWN 66x1"}));
}

TEST_F(KeyboardManagerTest, AHeldKeyIsPressedOnceDownEveryTimeAndUpAtTheEnd) {
    // Three key-downs without a key-up are what a held key sends by repeating.
    for (int i = 0; i < 3; ++i) {
        auto d = down(65);
        KeyboardManager::onKeyDown(d);
    }
    EXPECT_EQ(KeyboardManager::pressedKeys().at("65"), 3);
    // Control and alt are set here and shift is not. The flags are taken over on key-up.
    auto u = rt::KeyboardEvent(rt::KeyboardEvent::KEY_UP, 65, 0, true, false, true);
    KeyboardManager::onKeyUp(u);
    EXPECT_TRUE(KeyboardManager::CONTROL);
    EXPECT_TRUE(KeyboardManager::ALT);
    // One release removes the entry whatever its count, here 3, so the next press starts from 1
    // again.
    EXPECT_EQ(KeyboardManager::pressedKeysCount(), 0);
    // Disabling does not silence the handlers. The press below still gives EVENT_DOWN and
    // EVENT_UP, and only EVENT_PRESSED is left out.
    KeyboardManager::enabled = false;
    press(65);
    EXPECT_EQ(keys, (Names{"EVENT_PRESSED 65", "EVENT_DOWN 65x1", "EVENT_DOWN 65x2", "EVENT_DOWN 65x3", "EVENT_UP 65",
                           "EVENT_DOWN 65x1", "EVENT_UP 65"}));
}

TEST_F(KeyboardManagerTest, TheKeyboardIsCaughtOnceOnTheStageOfTheObject) {
    auto node = rt::make<rt::Sprite>();
    KeyboardManager::catchKeyboard(node.get());  // on no stage: nothing attached, and caught
    engine->stage().addChild(node);
    KeyboardManager::catchKeyboard(node.get());
    auto d = down(70);
    engine->stage().dispatchEvent(d);
    // The first call used up the one catch although the node had no stage, so the second attached
    // nothing and the key goes unheard.
    EXPECT_TRUE(keys.empty());

    KeyboardManager::reset();
    listen();
    KeyboardManager::catchKeyboard(node.get());
    KeyboardManager::catchKeyboard(node.get());  // a second call attaches nothing more
    auto d2 = down(70);
    engine->stage().dispatchEvent(d2);
    auto u2 = up(70);
    engine->stage().dispatchEvent(u2);
    // Handlers attached twice would count the single key-down as 70x1 and 70x2.
    EXPECT_EQ(keys, (Names{"EVENT_PRESSED 70", "EVENT_DOWN 70x1", "EVENT_UP 70"}));
}

}  // namespace
