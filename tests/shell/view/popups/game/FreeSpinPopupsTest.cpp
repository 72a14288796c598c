// The free-spin and machine-unlocked popups on the popup queue with the demo
// content's art: what each shows, what its buttons do, and their order.

#include "FontAssets.h"
#include "FrameworkGpu.h"
#include "engine/events/ApplicationEventType.h"
#include "engine/user/User.h"
#include "model/game/slots/GameModel.h"
#include "model/game/slots/HallManager.h"
#include "model/game/slots/SlotConfigRegistry.h"
#include "rt/text/TextField.h"
#include "slots/core/tasks/SpinServices.h"
#include "support/DemoAtlas.h"
#include "support/PopupFixture.h"
#include "support/SlotFixtures.h"
#include "view/popups/game/slots/FreespinsResultDialogSB.h"
#include "view/popups/game/slots/FreespinsStartDialogSB.h"
#include "view/popups/game/slots/GameUnlockedDialogSB.h"
#include "view/popups/game/slots/paytables/PaytableDialogRegistry.h"
#include "view/popups/game/slots/paytables/PaytableDialogSB.h"
#include "wiring/MachineWiring.h"

using namespace slotfx;

namespace {

class GamePopups : public PopupFixture {
protected:
    std::shared_ptr<HallModel> hall;
    std::unique_ptr<GameModel> model;
    // Log of the listened-for events in the order they arrive, so that a test can check which came
    // first.
    std::vector<std::string> order;

    void SetUp() override {
        PopupFixture::SetUp();
        SlotConfigRegistry::init();
        FontAssets::init();
        // A fatal assertion in SetUp keeps the test body from running, so missing art gives one
        // clear failure instead of a chain of null elements.
        ASSERT_TRUE(addDemoAtlas(*FrameworkGpu::assetManager, "Paytable/Paytable")) << "no demo content";
        ASSERT_TRUE(addDemoAtlas(*FrameworkGpu::assetManager, "Slot1/Symbols"));
        hall = lineMachine(3, 3, {{rowsOf(3, {5}), 2}});
        model = modelOn(hall);
        // The dialog gets a bare pointer; the fixture's unique_ptr stays the owner, so the model
        // has to live as long as the popup may read it.
        FreespinsStartDialogSB::modelOverride = model.get();
        Framework::user().set("credits", 5000);
        PopupManager::addPopup<FreespinsStartDialogSB>();
        PopupManager::addPopup<FreespinsResultDialogSB>();
        PopupManager::addPopup<GameUnlockedDialogSB>();
        for (auto type : {std::string_view(FreespinsStartDialogSB::FREE_SPIN_CLICK_EVENT),
                          ApplicationEventType::START_GAME_REQUESTED, FwEventType::DIALOG_HIDE_EVENT})
            EventDispatcherFW::addEventListener(type, [this](const FwEvent& e) {
                // Keeps what follows the "::" of the type, so a type added to this list must
                // contain one. Object data appends its gameId: a request for machine 1 is logged
                // as "START_GAME_REQUESTED 1", while an event without object data leaves the bare
                // name.
                order.push_back(std::string(e.type.substr(e.type.find("::") + 2)) +
                                (e.data.isObject() ? " " + e.data["gameId"].toString() : ""));
            });
        engine->start();
    }
    template <class T>
    std::shared_ptr<T> dialog() {
        return UIContainerSB::getInstance<T>();
    }
    // Taps the centre of the element's bounds, with begin and end in the same moment and no frame
    // between them. A missing element fails the assertion and returns from this helper alone; the
    // test itself goes on.
    void touch(const rt::DisplayObjectPtr& e) {
        ASSERT_TRUE(e);
        rt::Rect r = e->getBounds(nullptr);
        engine->touches().begin(1, r.x + r.width / 2, r.y + r.height / 2);
        engine->touches().end(1, r.x + r.width / 2, r.y + r.height / 2);
    }
    template <class T>
    std::string text(const std::string& path) {
        auto tf = std::dynamic_pointer_cast<rt::TextField>(dialog<T>()->getDialogElement(path));
        return tf ? tf->text() : "<none>";
    }
};

TEST_F(GamePopups, TheStartPopupWaitsItsTurnAndShowsTheCountOfThatMoment) {
    model->setFreeSpinCounter(5);
    PopupManager::showPopup(GameUnlockedDialogSB::QUALIFIED_NAME);
    PopupManager::pushPopup(FreespinsStartDialogSB::QUALIFIED_NAME);
    settle();
    EXPECT_FALSE(dialog<FreespinsStartDialogSB>()->isShow);
    // Changed while the popup is still waiting: the 8 expected below, not the 5 it was queued
    // with, proves that the count is read when the popup shows.
    model->setFreeSpinCounter(8);
    touch(dialog<GameUnlockedDialogSB>()->getDialogElement("btn_red_close"));
    settle();
    ASSERT_TRUE(dialog<FreespinsStartDialogSB>()->isShow);
    EXPECT_EQ(text<FreespinsStartDialogSB>("gamesCountLbl"), "8");
    // Drops the hide of the unlocked popup; otherwise order.front() would find that one instead of
    // the start popup's own.
    order.clear();
    touch(dialog<FreespinsStartDialogSB>()->getDialogElement("btn_ok"));
    EXPECT_FALSE(dialog<FreespinsStartDialogSB>()->isShow);
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(order.back(), "FREE_SPIN_CLICK_EVENT");
    EXPECT_EQ(order.front(), "DIALOG_HIDE_EVENT");  // closed before the event
}

// The model queues its popups by the names the queue registers them under:
// entering free play shows the start popup, its end the result popup.
TEST_F(GamePopups, FreePlayOfTheModelQueuesBothPopupsOnTheQueue) {
    // The count goes in before free play begins, so the popup queued by the next line has its 3 to
    // show.
    model->setFreeSpinCounter(3);
    model->setIsFreeGame(true);
    settle();
    ASSERT_TRUE(dialog<FreespinsStartDialogSB>()->isShow);
    EXPECT_EQ(text<FreespinsStartDialogSB>("gamesCountLbl"), "3");
    touch(dialog<FreespinsStartDialogSB>()->getDialogElement("btn_ok"));
    settle();
    // The test never clears the free-game flag itself: the counter reaching zero is what ends free
    // play and brings up the result popup.
    model->setFreeSpinCounter(0);
    settle();
    EXPECT_FALSE(model->isFreeGame());
    EXPECT_TRUE(dialog<FreespinsResultDialogSB>()->isShow);
}

TEST_F(GamePopups, TheResultPopupCountsBothWinsUpAndCollectOnlyCloses) {
    model->setFreeWin(12345.6);
    PopupManager::showPopup(FreespinsResultDialogSB::QUALIFIED_NAME);
    // Read before any frame has run, so the count still stands at its start. The end value of
    // 12345.6 is rounded to 12346 and grouped with a dot, giving "12.346".
    EXPECT_EQ(text<FreespinsResultDialogSB>("bonusWinLbl"), "0");
    frames(21);  // 0.35 s of 0.7
    const std::string half = text<FreespinsResultDialogSB>("bonusWinLbl");
    EXPECT_NE(half, "0");
    EXPECT_NE(half, "12.346");
    // 51 frames in all make 0.85 s, past the 0.7 s of the count, so both labels must have reached
    // the final sum.
    frames(30);
    EXPECT_EQ(text<FreespinsResultDialogSB>("bonusWinLbl"), "12.346");
    EXPECT_EQ(text<FreespinsResultDialogSB>("totalWinLbl"), "12.346");
    touch(dialog<FreespinsResultDialogSB>()->getDialogElement("btn_ok"));
    EXPECT_FALSE(dialog<FreespinsResultDialogSB>()->isShow);
    // Still the balance from SetUp: collecting adds nothing to the credits here.
    EXPECT_DOUBLE_EQ(Framework::user().credits(), 5000);
}

TEST_F(GamePopups, PlayOnTheUnlockedPopupAsksForMachineOne) {
    PopupManager::showPopup(GameUnlockedDialogSB::QUALIFIED_NAME);
    settle();
    order.clear();
    touch(dialog<GameUnlockedDialogSB>()->getDialogElement("btn_ok"));
    EXPECT_FALSE(dialog<GameUnlockedDialogSB>()->isShow);
    EXPECT_EQ(HallManager::openHallId, 1);
    // Searched for anywhere in the log, because closing the popup logs a hide event too and its
    // place relative to the request doesn't matter here.
    EXPECT_NE(std::find(order.begin(), order.end(), "START_GAME_REQUESTED 1"), order.end());
}

TEST_F(GamePopups, TheBonusTaskClosesAShownPaytableThroughItsSeam) {
    PaytableDialogRegistry::currentGameId = [] { return 2; };
    MachineWiring::paytable();
    PaytableDialogRegistry::showPaytable();
    auto p = std::dynamic_pointer_cast<PaytableDialogSB>(PaytableDialogRegistry::members().at(2).instance());
    ASSERT_TRUE(p && p->shown());
    // The call goes through the spin services and not through the registry, so it closes the popup
    // only if MachineWiring::paytable() has connected the two.
    SpinServices::get().hidePaytable();
    EXPECT_FALSE(p->shown());
}

}  // namespace
