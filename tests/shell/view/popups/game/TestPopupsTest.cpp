// The administrators' test popups on the popup queue, with the real game
// controller on a three-reel machine: the simulator's inputs, its run and
// result text, the picker's start, wrap, memory and refusals, and the
// shortcuts that open them.

#include "engine/events/ApplicationEventType.h"
#include "engine/user/User.h"
#include "model/game/slots/GameModel.h"
#include "rt/input/KeyboardEvent.h"
#include "rt/res/AssetManager.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/TextField.h"
#include "slots/core/tasks/SpinServices.h"
#include "slots/game/controller/GameController.h"
#include "support/MachineArt.h"
#include "support/PopupFixture.h"
#include "support/SlotFixtures.h"
#include "view/popups/game/slots/SpinResultTestDialog.h"
#include "view/popups/game/slots/SpinTestDialog.h"

using namespace slotfx;

namespace {

// A text field that the popups find by its name; the text is what a test sees before anything is
// typed.
rt::vector::TextFieldPtr tf(const std::string& name, const std::string& text = "") {
    auto f = std::make_shared<rt::vector::TextField>(120, 30);
    f->setName(name);
    f->setText(text);
    return f;
}
// A filled rectangle that stands in for a button or a holder. Only the name and x matter to the
// tests.
std::shared_ptr<rt::vector::Sprite> box(const std::string& name, double x = 0) {
    auto s = std::make_shared<rt::vector::Sprite>();
    s->setName(name);
    s->graphics().beginFill(0x446688);
    s->graphics().drawRect(0, 0, 40, 30);
    s->setX(x);
    return s;
}

// The simulator's look: the elements the popup names.
rt::vector::DisplayObjectPtr simulatorLook() {
    auto look = std::make_shared<rt::vector::Sprite>();
    auto ok = box("btn_ok");
    ok->addChild(tf("label", "OK"));
    look->addChild(ok);
    look->addChild(box("btn_red_close", 500));
    for (const char* n : {"spinsLbl", "resultLbl", "title1"}) look->addChild(tf(n));
    // The starting inputs that the tests count on: 1000 spins, a bet of 1 and no credits. Typing
    // appends to them, so changing one changes the numbers in the tests below.
    look->addChild(tf("spinsInputLbl", "1000"));
    look->addChild(tf("betInputLbl", "1"));
    look->addChild(tf("credsInputLbl", "0"));
    for (const char* n : {"lvlLbl", "lvlLbl2", "lvlLbl3"}) look->addChild(tf(n, n));
    return look;
}

// Has the parts for four reels even though most tests use three, because the popup hides what the
// machine lacks. Slots 1 to 9 are three rows for each of the first three reels; slot 10 is the
// fourth reel's single row.
rt::vector::DisplayObjectPtr pickerLook() {
    auto look = std::make_shared<rt::vector::Sprite>();
    look->addChild(box("btn_ok"));
    look->addChild(box("btn_red_close", 500));
    // The 100 is the base from which the four-reel test measures the popup's shift.
    auto reels = box("reels", 100);
    for (int r = 1; r <= 4; ++r) {
        reels->addChild(box("btn_up_" + std::to_string(r), r * 60));
        reels->addChild(box("btn_down_" + std::to_string(r), r * 60));
    }
    for (int s = 1; s <= 10; ++s) reels->addChild(tf("slot_" + std::to_string(s)));
    look->addChild(reels);
    return look;
}

// Runs the two popups against a real controller, so that a request from the simulator really plays
// its spins and the picker's stops really decide a spin. Requests to start a run are also
// recorded, which separates what the popup asked for from what the controller did with it.
class TestPopups : public PopupFixture {
protected:
    rt::AssetManager assets;
    std::shared_ptr<HallModel> hall;
    std::unique_ptr<GameModel> model;
    std::shared_ptr<GameView> screen;
    // Declared after the model, screen and assets it refers to, so it is also destroyed before
    // them.
    std::unique_ptr<GameController> game;
    std::vector<rt::Value> started;

    void SetUp() override {
        PopupFixture::SetUp();
        SlotConfigRegistry::init();
        SpinServices::reset();
        // The popups get their look by symbol name from the library; these factories supply a
        // plain one, so no artwork has to be loaded for them.
        Framework::libraryClasses().push(LibraryClass::define(
            SpinTestDialog::SYMBOL, [] { return std::static_pointer_cast<void>(simulatorLook()); }));
        Framework::libraryClasses().push(LibraryClass::define(
            SpinResultTestDialog::SYMBOL, [] { return std::static_pointer_cast<void>(pickerLook()); }));
        PopupManager::addPopup<SpinTestDialog>();
        PopupManager::addPopup<SpinResultTestDialog>();
        addSymbolArt(assets);
        // Rights that open the test popups; the tests about refusal lower this value.
        Framework::user().set("admin", 1);
        Framework::user().set("credits", 1e6);
        Framework::user().set("level", 9);
        EventDispatcherFW::addEventListener(ApplicationEventType::START_TEST_SPINS,
                                            [this](const FwEvent& e) { started.push_back(e.data); });
        // Last, because the screen needs the symbol art and the user's values should be in place
        // before the controller starts.
        openMachine(3, 3);
    }
    void TearDown() override {
        // The controller goes first, while the engine and stage of the base fixture are still
        // there.
        game.reset();
        PopupFixture::TearDown();
    }
    // Replaces the current machine with a new one, and the steps depend on their order. The old
    // controller is dropped first because it refers to the model and screen that are about to be
    // replaced. The picker's override is then pointed at the new model, since assigning the
    // unique_ptr destroyed the old one.
    void openMachine(int id, size_t reels) {
        game.reset();
        hall = lineMachine(id, reels, {{rowsOf(reels, {5}), 2}});
        model = modelOn(hall, 7);
        SpinResultTestDialog::modelOverride = model.get();
        screen = rt::make<GameView>(assets, *model);
        engine->stage().addChild(screen);
        game = std::make_unique<GameController>(*model, screen, assets);
    }
    std::shared_ptr<SpinTestDialog> simulator() { return UIContainer::getInstance<SpinTestDialog>(); }
    std::shared_ptr<SpinResultTestDialog> picker() { return UIContainer::getInstance<SpinResultTestDialog>(); }
    // Sends the click straight to the element without looking for what lies under a point. That
    // matters for the picker's look, where the up and down buttons of a reel cover each other.
    static void click(const rt::vector::DisplayObjectPtr& e) {
        ASSERT_TRUE(e);
        rt::Event c(rt::vector::MouseEvent::CLICK);
        e->dispatchEvent(c);
    }
    std::string text(const rt::vector::DisplayObjectPtr& e) {
        auto f = std::dynamic_pointer_cast<rt::vector::TextField>(e);
        return f ? f->text() : "<none>";
    }
    // Puts the caret at the end and types there, so text is appended: "1000" and "00" make
    // "100000". It goes through the field's own input handling, so its limits on characters and
    // length apply.
    void type(const std::string& field, const std::string& s) {
        auto f = std::dynamic_pointer_cast<rt::vector::TextField>(simulator()->element(field));
        ASSERT_TRUE(f);
        f->setSelection(f->length(), f->length());
        f->typeText(s);
    }
    void erase(const std::string& field) {
        auto f = std::dynamic_pointer_cast<rt::vector::TextField>(simulator()->element(field));
        f->setSelection(f->length(), f->length());
        // Key code 8 is Backspace; with the caret at the end it removes the last character.
        f->keyDown(8, false, false);
    }
    void key(uint32_t code, bool down = true) {
        rt::KeyboardEvent e(down ? rt::KeyboardEvent::KEY_DOWN : rt::KeyboardEvent::KEY_UP, code);
        engine->stage().dispatchEvent(e);
    }
    // The three rows of a shown reel (reel 4: its stop row only).
    std::vector<std::string> rows(int reel) {
        auto p = picker();
        if (reel == 4) return {text(p->element("reels|slot_10"))};
        std::vector<std::string> out;
        for (int s = 0; s < 3; ++s)
            out.push_back(text(p->element("reels|slot_" + std::to_string((reel - 1) * 3 + 1 + s))));
        return out;
    }
};

TEST_F(TestPopups, TheShortcutsOpenThePopupsOnlyForAdministratorsAndTesters) {
    // The values aren't a ranking: 1 and 3 open the popups, while 2 lies between them and doesn't.
    struct Case {
        int admin;
        bool opens;
    } cases[] = {{0, false}, {2, false}, {1, true}, {3, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.admin);
        Framework::user().set("admin", c.admin);
        key(83);  // S alone
        key(68);
        EXPECT_FALSE(simulator()->isVisible() || picker()->isVisible());
        // Code 17 is Ctrl. It is held across both letters, S for the simulator and D for the
        // picker, so one press has to serve both shortcuts.
        key(17);
        key(83);
        EXPECT_EQ(simulator()->isVisible(), c.opens);
        key(68);
        EXPECT_EQ(picker()->isVisible(), c.opens);
        // Releases Ctrl, otherwise the bare S and D at the start of the next row would count as
        // shortcuts.
        key(17, false);
        PopupManager::hideAllPopups();
        settle();
        EXPECT_FALSE(simulator()->isVisible() || picker()->isVisible());
    }
}

TEST_F(TestPopups, TheSimulatorStartsARunAndShowsItsResultText) {
    PopupManager::showPopup(SpinTestDialog::QUALIFIED_NAME);
    settle();
    auto s = simulator();
    ASSERT_TRUE(s->MC.list);
    EXPECT_FALSE(s->element("spinsLbl")->visible());
    EXPECT_FALSE(s->element("resultLbl")->visible());
    // Two characters off "1000" leave "10".
    erase("spinsInputLbl");
    erase("spinsInputLbl");
    EXPECT_EQ(text(s->element("spinsInputLbl")), "10");
    type("spinsInputLbl", "0x");  // digits only
    EXPECT_EQ(text(s->element("spinsInputLbl")), "100");
    click(s->element("btn_ok"));
    EXPECT_TRUE(started.empty()) << "on the next frame";
    // The label and the disabled button change in the click itself, ahead of the request, so a
    // second click can't slip in before the run starts.
    EXPECT_TRUE(s->element("spinsLbl")->visible());
    EXPECT_EQ(text(s->element("spinsLbl")), "100");
    EXPECT_FALSE(std::dynamic_pointer_cast<rt::vector::InteractiveObject>(s->element("btn_ok"))->mouseEnabled());
    frames(1);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0]["spins"], rt::Value(100));
    EXPECT_EQ(started[0]["credits"], rt::Value(0));
    EXPECT_EQ(started[0]["bet"], rt::Value(1));
    // 100 spins fit into a single frame's share, so three frames are plenty for the result to
    // appear.
    frames(3);  // the run: 250 spins a frame
    EXPECT_TRUE(s->resultMode);
    EXPECT_TRUE(s->element("resultLbl")->visible());
    EXPECT_FALSE(s->element("spinsInputLbl")->visible());
    EXPECT_FALSE(s->element("lvlLbl2")->visible());
    // rfind with position 0 asks whether the text begins with this heading; what follows the spin
    // count is left open.
    EXPECT_EQ(text(s->element("resultLbl")).rfind("======== TEST RESULTS ========\nspins 100 ", 0), 0u)
        << text(s->element("resultLbl"));
    // OK returns to the inputs of the last request.
    click(s->element("btn_ok"));
    EXPECT_FALSE(s->resultMode);
    EXPECT_TRUE(s->element("spinsInputLbl")->visible());
    EXPECT_FALSE(s->element("resultLbl")->visible());
    EXPECT_EQ(text(s->element("spinsInputLbl")), "100");
    // The OK that leaves the result must not count as a new request.
    EXPECT_EQ(started.size(), 1u);
}

TEST_F(TestPopups, ARunGoesOnBehindAClosedSimulatorAndItsEndShowsWhenOpenedAgain) {
    PopupManager::showPopup(SpinTestDialog::QUALIFIED_NAME);
    settle();
    type("spinsInputLbl", "00");  // 100000 spins: 400 frames
    click(simulator()->element("btn_ok"));
    frames(2);
    click(simulator()->element("btn_red_close"));
    settle();
    EXPECT_FALSE(simulator()->isVisible());
    PopupManager::showPopup(SpinTestDialog::QUALIFIED_NAME);
    frames(1);
    auto s = simulator();
    // Reopened during the run, the popup offers its inputs again although the spins continue
    // behind it.
    EXPECT_FALSE(s->resultMode);
    EXPECT_TRUE(s->element("spinsInputLbl")->visible());
    click(s->element("btn_ok"));  // the controller starts no second run
    frames(1);
    // The popup did send a second request, so the count is 2; that it led to no new run shows in
    // the number left, checked next.
    EXPECT_EQ(started.size(), 2u);
    const int left = std::stoi(text(s->element("spinsLbl")));
    // Less than 85000 left means over 60 frames' worth of spins are done, more than the few frames
    // since the second OK could have played. A fresh run would still stand near 100000.
    EXPECT_LT(left, 100000 - 250 * 60);  // the first run's progress
    EXPECT_GT(left, 0);
    // The whole run takes 100000 / 250 = 400 frames and part of it is over, so this is enough to
    // reach the end.
    frames(400);
    EXPECT_TRUE(s->resultMode);
    EXPECT_NE(text(s->element("resultLbl")).find("spins 100000 "), std::string::npos) << text(s->element("resultLbl"));
}

TEST_F(TestPopups, TypingSwitchesBetweenACountAndABalance) {
    PopupManager::showPopup(SpinTestDialog::QUALIFIED_NAME);
    settle();
    auto s = simulator();
    type("credsInputLbl", "5");  // "05"
    // Typing a balance clears the spin count, because a run is limited by one or the other.
    EXPECT_EQ(text(s->element("spinsInputLbl")), "0");
    type("betInputLbl", "0");  // "10"
    erase("credsInputLbl");    // deleting changes nothing else
    // The erase above left "0", so the field now reads "050000"; the leading zero is dropped when
    // it is read as 50000.
    type("credsInputLbl", "50000");
    EXPECT_EQ(text(s->element("betInputLbl")), "10");
    click(s->element("btn_ok"));
    EXPECT_TRUE(s->creditsMode);
    // With no spin count to run down, the label starts at 0 and goes up.
    EXPECT_EQ(text(s->element("spinsLbl")), "0");
    frames(1);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0]["credits"], rt::Value(50000));
    EXPECT_EQ(started[0]["bet"], rt::Value(10));
    EXPECT_EQ(started[0]["spins"], rt::Value(0));
    // A credits run counts the spins played upwards.
    frames(1);
    EXPECT_GT(std::stoi(text(s->element("spinsLbl"))), 0);

    // Typing a count switches the other way: the balance returns to 0 and the bet to 1.
    type("spinsInputLbl", "7");
    EXPECT_EQ(text(s->element("credsInputLbl")), "0");
    EXPECT_EQ(text(s->element("betInputLbl")), "1");
}

TEST_F(TestPopups, NothingStartsWithoutSpinsOrCreditsAndHugeNumbersAreClamped) {
    PopupManager::showPopup(SpinTestDialog::QUALIFIED_NAME);
    settle();
    auto s = simulator();
    // Makes the balance "00" and clears the spins, so both limits are zero and OK has nothing to
    // start.
    type("credsInputLbl", "0");  // spins to "0"
    click(s->element("btn_ok"));
    frames(1);
    EXPECT_TRUE(started.empty());
    EXPECT_TRUE(std::dynamic_pointer_cast<rt::vector::InteractiveObject>(s->element("btn_ok"))->mouseEnabled());
    // Too large a number stops at the highest 32-bit value. Empty text gives 0, and so does "12a":
    // one bad character voids the whole number instead of leaving 12.
    EXPECT_EQ(SpinTestDialog::readInt("9999999999"), 2147483647);
    EXPECT_EQ(SpinTestDialog::readInt(""), 0);
    EXPECT_EQ(SpinTestDialog::readInt("12a"), 0);
    type("spinsInputLbl", "99999999999");  // ten characters at most
    // The leading "0" was there already and takes one of the ten places, so nine of the eleven
    // typed nines fit.
    EXPECT_EQ(text(s->element("spinsInputLbl")), "0999999999");
    // A player who lost the rights meanwhile gets nothing from OK.
    Framework::user().set("admin", 0);
    click(s->element("btn_ok"));
    frames(1);
    EXPECT_TRUE(started.empty());
    EXPECT_FALSE(s->isVisible());
}

TEST_F(TestPopups, ThePickerStartsAtTwoAndWrapsAtBothEnds) {
    PopupManager::showPopup(SpinResultTestDialog::QUALIFIED_NAME);
    settle();
    auto p = picker();
    ASSERT_TRUE(p->MC.list);
    EXPECT_EQ(p->stops(), (std::vector<int>{2, 2, 2}));
    EXPECT_FALSE(p->element("reels|slot_10")->visible());
    EXPECT_FALSE(p->element("reels|btn_up_4")->visible());
    const auto& strip = testStrip();
    const int n = static_cast<int>(strip.size());
    // Reads the strip as a ring: adding n before the remainder turns -1 into the last index, where
    // C++ would otherwise give a negative one.
    auto id = [&](int i) { return std::to_string(strip[static_cast<size_t>((i + n) % n)]); };
    // The stop is the middle row, with its neighbours above and below: stop 2 shows symbols 1, 2
    // and 3 of the strip.
    EXPECT_EQ(rows(1), (std::vector<std::string>{id(1), id(2), id(3)}));
    click(p->element("reels|btn_up_2"));
    click(p->element("reels|btn_up_2"));
    click(p->element("reels|btn_up_2"));
    // Three steps up from 2 go 1, 0 and then round to the last symbol; the step down below returns
    // to 0.
    EXPECT_EQ(p->stops()[1], n - 1);
    EXPECT_EQ(rows(2), (std::vector<std::string>{id(n - 2), id(n - 1), id(0)}));
    click(p->element("reels|btn_down_2"));
    EXPECT_EQ(p->stops()[1], 0);
    EXPECT_EQ(rows(2), (std::vector<std::string>{id(-1), id(0), id(1)}));
    click(p->element("reels|btn_down_3"));
    click(p->element("btn_ok"));
    EXPECT_FALSE(p->isVisible());
    // Reel 1 was never touched and keeps its 2, reel 2 wrapped to 0 and reel 3 went one down to 3.
    EXPECT_EQ(SpinResultTestDialog::rememberedStops(), (std::vector<int>{2, 0, 3}));
    // The next spin lands there.
    game->tryStartSpin();
    ASSERT_TRUE(model->currentSpinResult_1_line());
    EXPECT_EQ(*model->currentSpinResult_1_line(), (std::vector<int>{2, 0, 3}));
}

TEST_F(TestPopups, ThePickerRemembersItsMachineAndCloseForgetsTheSteps) {
    PopupManager::showPopup(SpinResultTestDialog::QUALIFIED_NAME);
    settle();
    click(picker()->element("reels|btn_down_1"));
    click(picker()->element("btn_ok"));
    settle();
    PopupManager::showPopup(SpinResultTestDialog::QUALIFIED_NAME);
    settle();
    EXPECT_EQ(picker()->stops(), (std::vector<int>{3, 2, 2}));
    // This step is given up with the close button, so the remembered stops must still be those of
    // the last OK.
    click(picker()->element("reels|btn_down_2"));
    click(picker()->element("btn_red_close"));
    settle();
    EXPECT_EQ(SpinResultTestDialog::rememberedStops(), (std::vector<int>{3, 2, 2}));

    openMachine(4, 4);
    PopupManager::showPopup(SpinResultTestDialog::QUALIFIED_NAME);
    settle();
    // Another machine doesn't inherit the 3 remembered for the first one; its four reels start at
    // 2.
    EXPECT_EQ(picker()->stops(), (std::vector<int>{2, 2, 2, 2}));
    EXPECT_TRUE(picker()->element("reels|slot_10")->visible());
    // The reels move left from their 100 in the look to make room for the fourth.
    EXPECT_DOUBLE_EQ(picker()->element("reels")->x(), 100 - SpinResultTestDialog::FOUR_REELS_SHIFT);
    EXPECT_EQ(rows(4), (std::vector<std::string>{std::to_string(testStrip()[2])}));
}

TEST_F(TestPopups, StopsThatNoLongerFitTheMachineAreRefused) {
    PopupManager::showPopup(SpinResultTestDialog::QUALIFIED_NAME);
    settle();
    // The machine's strips change under the open picker (new tables).
    hall->setReels(std::vector<std::vector<int>>(3, {1, 2}));
    // The picker still holds 2, 2, 2 from the old strips, but a strip of two symbols has only the
    // stops 0 and 1.
    click(picker()->element("btn_ok"));
    EXPECT_TRUE(picker()->isVisible());
    EXPECT_TRUE(SpinResultTestDialog::rememberedStops().empty());
    EXPECT_NE(Debug::getAllLog().find("do not fit"), std::string::npos);
    game->tryStartSpin();
    ASSERT_TRUE(model->currentSpinResult_1_line());
    // The refused stops must not reach the spin: what it lands on lies within the new strips.
    for (int s : *model->currentSpinResult_1_line()) EXPECT_LT(s, 2);

    // Stops fit when there is one for each strip and every one is an index into its strip. With
    // three strips of two symbols {0, 1, 1} passes, while a missing reel, a 2, a -1 or an empty
    // list is refused.
    struct Case {
        std::vector<int> stops;
        bool fits;
    } cases[] = {{{0, 1, 1}, true}, {{0, 1}, false}, {{0, 1, 2}, false}, {{-1, 0, 0}, false}, {{}, false}};
    const std::vector<std::vector<int>> strips(3, {1, 2});
    for (const auto& c : cases) EXPECT_EQ(SpinResultTestDialog::fits(c.stops, strips), c.fits);
}

}  // namespace
