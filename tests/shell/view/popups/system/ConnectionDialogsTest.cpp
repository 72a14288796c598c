/*
 * Drives the reconnect, double-login and timeout dialogs through button clicks, framework events
 * and advanced time, and checks what the player sees and what goes to the server. The reconnect
 * tests start a spin on a running machine, cut the connection or fail the report, then follow the
 * retry through the dialog, the list of sent requests and the state the machine has reached. The
 * other tests open their dialogs without a spin and compare phone with web behaviour. Dialogs,
 * settings, hooks and the event dispatcher are reached through statics, so both fixtures put
 * settings and wiring in place before a dialog is first asked for.
 */
#include <gtest/gtest.h>

#include "ProductVariants.h"
#include "controller/game/slots/server/ServerUiLinks.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/managers/PopupManager.h"
#include "framework/ApplicationDimensions.h"
#include "rt/engine/RuntimeStage.h"
#include "rt/library/ArtworkLibrary.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/Stage.h"
#include "support/SourceTree.h"
#include "support/SpinFixture.h"
#include "support/SystemDialogFixture.h"
#include "view/gui/common/GamePreloader.h"
#include "view/popups/system/DoubleReloadDialog.h"
#include "view/popups/system/DoubleReloadDialogTandrimo.h"
#include "view/popups/system/GameRequestTimeoutDialog.h"
#include "view/popups/system/ReconnectDialog.h"
#include "wiring/CoreWiring.h"
#include "wiring/SystemDialogsWiring.h"

namespace {

using namespace slotfx;

// The event is dispatched straight at the object, so no pointer position takes part. A null object
// fails the test here, but the assertion leaves just this helper and the calling test runs on.
void click(const rt::vector::DisplayObjectPtr& o) {
    ASSERT_TRUE(o);
    rt::Event e(rt::vector::MouseEvent::CLICK);
    o->dispatchEvent(e);
}

// Looks among the direct children of the dialog's artwork. A dialog without artwork, or whose
// artwork is no container, gives null as a missing name does; click() and textOf() both accept
// that null.
rt::vector::DisplayObjectPtr partOf(UIContainer& d, const char* name) {
    auto* look = dynamic_cast<rt::vector::Container*>(d.MC.list.get());
    return look ? look->getChildByName(name) : nullptr;
}

// The placeholder turns a missing or wrong part into a readable mismatch in the comparison instead
// of a null dereference.
std::string textOf(const rt::vector::DisplayObjectPtr& o) {
    auto t = std::dynamic_pointer_cast<rt::vector::TextField>(o);
    return t ? t->text() : "<no text field>";
}

// An open machine whose spin report meets the real reconnect dialog on the vector list.
class ReconnectSpinTest : public SpinFixture {
protected:
    // The order matters: the stage and dimensions are set first, then the artwork class is
    // registered, and the popup manager and dialog wiring come last because they build on both. A
    // failed assertion on the artwork leaves early, and the test body is then not run.
    void SetUp() override {
        SpinFixture::SetUp();
        Settings::setSetting("APP_WIDTH", 854);
        Settings::setSetting("APP_HEIGHT", 640);
        stage = std::make_shared<rt::vector::Stage>(854, 640);
        Scene::setStage(stage);
        Scene::setScaleFactor(1);
        runtimeStage = std::make_shared<rt::RuntimeStage>(854, 640);
        CoreWiring::framework();  // the framework's hooks, as the program wires them
        Framework::setStage(runtimeStage);
        Framework::dimensions().capture(runtimeStage.get()).rulesAny();
        library = rt::library::ArtworkLibrary::loadFile(testsupport::contentDir() + "/artwork/Popup.art", "Popup");
        ASSERT_TRUE(library->ok());
        auto cls = library->getDefinition("Popup_dialog_ReconnectDialog");
        ASSERT_TRUE(cls);
        // The factory keeps its own copy of the definition, since it can be called long after this
        // method has returned; a call creates a fresh artwork object.
        Framework::libraryClasses().push(LibraryClass::define(
            "Popup_dialog_ReconnectDialog", [cls]() -> std::shared_ptr<void> { return cls->create().object; }));
        PopupManager::init();
        SystemDialogsWiring::reconnectDialog();
    }
    // The base teardown goes first, while the static state is still as the test left it. Resetting
    // the statics comes last, so the next test does not inherit this stage, these settings or the
    // dialog.
    void TearDown() override {
        SpinFixture::TearDown();
        rt::StaticState::resetAll();
    }
    std::shared_ptr<HallModel> twoLines() {
        rt::Value extra = rt::Value::object();
        // Two entries split by a bar, with three numbers in each.
        extra.set("LINES", "3,4,5|0,1,2");
        auto h = lineMachine(1, 3, {{rowsOf(3, {5}), 10}}, extra);
        h->setGroupsPaytableVersion(3);
        h->setReelsVersion(4);
        return h;
    }
    void press() { click(partOf(*ReconnectDialog::getInstance(), "btn")); }
    bool dialogUp() { return ReconnectDialog::getInstance()->isVisible(); }

    rt::vector::StagePtr stage;
    std::shared_ptr<rt::RuntimeStage> runtimeStage;
    rt::library::ArtworkLibraryPtr library;
};

// The connection lost while the reels turn: the dialog's retry that finds the
// device still offline lets the player go, and the report waits for the
// connection instead of the dialog coming back at once.
TEST_F(ReconnectSpinTest, ARetryStillOfflineClosesTheDialogAndTheReportGoesWhenTheConnectionReturns) {
    player(5000);
    open(twoLines());
    // The result is fixed before the spin starts, so the outcome does not depend on chance.
    model->setNextResult({0, 1, 2});
    game->tryStartSpin();
    online = false;  // lost while the reels turn (offline no spin starts)
    // Long enough for the reels to stop and the report to fall due. Being offline, it is held
    // back: nothing is in the sent list and the machine stays in its report state.
    run.advance(3000);
    EXPECT_TRUE(dialogUp());
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(current(), "report:40");
    auto dialog = ReconnectDialog::getInstance();
    EXPECT_EQ(dialog->dialogList->sceneName(), "POPUPS");
    EXPECT_EQ(textOf(partOf(*dialog, "btnTf")), "TRY AGAIN");
    // Emptied so that the check below sees just the message caused by the retry.
    messages.clear();
    press();
    run.advance(500);
    EXPECT_FALSE(dialogUp());
    EXPECT_EQ(messages, (std::vector<std::string>{"T(connection_problem): T(menu_faild_connect_msg)"}));
    EXPECT_EQ(current(), "wait:10");
    EXPECT_TRUE(sent.empty());
    online = true;
    // The restored flag alone sends nothing in this test; the waiting report goes out on this
    // event. Exactly one request must follow, and the answer needs it to exist, hence the fatal
    // assertion.
    EventDispatcherFW::dispatchEventWith(FwEventType::HTTP_AVAILABLE);
    ASSERT_EQ(sent.size(), 1u);
    answer(serverAnswer(77));
    // The balance comes from the server's answer: 77 replaces the 5000 the player began with.
    EXPECT_EQ(model->credits(), 77);
    EXPECT_FALSE(dialogUp());
}

TEST_F(ReconnectSpinTest, AFailedReportOpensTheDialogWhoseButtonSendsItAgain) {
    player(5000);
    open(twoLines());
    model->setNextResult({0, 1, 2});
    game->tryStartSpin();
    run.advance(3000);
    // Here the connection is up, so the report was sent and it is the request itself that fails.
    // That is why the retry is the second entry in the sent list, not the first.
    fail(2032);
    EXPECT_TRUE(dialogUp());
    press();
    ASSERT_EQ(sent.size(), 2u);
    // The retry must carry the same data as the failed request, so that the same spin is reported
    // again and not a new one.
    EXPECT_EQ(sent[1]["data"].toString(), sent[0]["data"].toString());
    answer(serverAnswer(90));
    run.advance(3000);
    EXPECT_EQ(current(), "wait:10");
}

// The back key closes the popup on screen; this one closing would leave the
// spin waiting for ever, so it acts as the button.
TEST_F(ReconnectSpinTest, TheBackKeyOnTheDialogTriesAgainLikeItsButton) {
    player(5000);
    open(twoLines());
    model->setNextResult({0, 1, 2});
    game->tryStartSpin();
    run.advance(3000);
    fail(2032);
    ASSERT_TRUE(dialogUp());
    // Goes through the popup manager, which acts on the current popup, instead of calling the
    // dialog directly. The assertion before it makes sure the dialog is up to receive the action.
    PopupManager::sendActionTypeToCurrentPopup("hide");  // what the back key does
    EXPECT_FALSE(dialogUp());
    ASSERT_EQ(sent.size(), 2u);
    answer(serverAnswer(77));
    run.advance(3000);
    EXPECT_EQ(current(), "wait:10");
    // Still offline at the back key: the same as the button, nothing holds the player.
    model->setNextResult({0, 1, 2});
    game->tryStartSpin();
    online = false;
    run.advance(3000);
    ASSERT_TRUE(dialogUp());
    PopupManager::sendActionTypeToCurrentPopup("hide");
    run.advance(500);
    EXPECT_FALSE(dialogUp());
    EXPECT_EQ(current(), "wait:10");
    // Still the first spin's report and its retry: the second spin ended offline, so its report
    // has not been sent although the player is free again.
    EXPECT_EQ(sent.size(), 2u);
}

// Inside these tests textOf means the base fixture's member, which hides the helper of the same
// name at the top of the file.
class ConnectionDialogsTest : public SystemDialogFixture {
protected:
    using SystemDialogFixture::textOf;
    // The product's variant is installed before any test asks for the double-login dialog, so that
    // getInstance() hands out that variant.
    void SetUp() override {
        SystemDialogFixture::SetUp();
        ProductVariants::install(DoubleReloadDialog::QUALIFIED_NAME);
        SystemDialogsWiring::gameRequestTimeoutDialog();
    }
};

TEST_F(ConnectionDialogsTest, TheDoubleLoginDialogShowsItsTokensAndTakesTheSessionBackOnAPhone) {
    Settings::MOBILE = true;
    std::vector<int> asked;
    int resumed = 0;
    // These static hooks replace the real request and resume steps, making both countable. The
    // lambdas refer to locals of this test, so they are valid just while its body runs.
    DoubleReloadDialog::requestUserData = [&](int flag) { asked.push_back(flag); };
    DoubleReloadDialog::afterTakeOver = [&] { ++resumed; };
    // A pending action gives hideBusyIndicator() something to clear; without it the empty list
    // below would prove nothing.
    GamePreloader::addAction("BILLING", 60000);
    auto& ui = ServerUiLinks::get();
    ui.hideBusyIndicator();
    EXPECT_TRUE(GamePreloader::actionList().empty());
    EXPECT_FALSE(ui.doubleLoginVisible());
    ui.showDoubleLogin();
    settle();
    auto d = DoubleReloadDialog::getInstance();
    ASSERT_TRUE(std::dynamic_pointer_cast<DoubleReloadDialogTandrimo>(d));
    EXPECT_TRUE(ui.doubleLoginVisible());
    EXPECT_EQ(d->dialogList->index(), 5);
    EXPECT_EQ(textOf(partOf(*d, "txtTitle")), "Game opened elsewhere");
    // The title is held by two text fields, and both must receive the same string.
    EXPECT_EQ(textOf(partOf(*d, "txtTitleColor")), "Game opened elsewhere");
    EXPECT_EQ(textOf(partOf(*d, "txtBasic2")), "Press PLAY to continue here.");
    EXPECT_EQ(textOf(partOf(*d, "reloadText")), "PLAY");
    EXPECT_FALSE(partOf(*d, "btnClose")->visible());
    // The click asks for the user data with flag 1 and hides the dialog at once, with no settling
    // in between. The resume hook is tied to the data's arrival, so two arrivals still count as
    // one resume.
    click(partOf(*d, "buttonReload"));
    EXPECT_EQ(asked, (std::vector<int>{1}));
    EXPECT_FALSE(d->isVisible());
    EventDispatcherFW::dispatchEventWith(FwEventType::USER_DATA_UPDATED);
    EventDispatcherFW::dispatchEventWith(FwEventType::USER_DATA_UPDATED);  // listened for once
    EXPECT_EQ(resumed, 1);
}

TEST_F(ConnectionDialogsTest, TheDoubleLoginBackgroundSpansTheApplicationThenTheStage) {
    DoubleReloadDialog::getInstance()->showMessage();
    settle();
    auto d = DoubleReloadDialog::getInstance();
    auto bg = partOf(*d, "bg");
    ASSERT_TRUE(bg);
    // Shown: the application's width from its left edge.
    EXPECT_NEAR(bg->width() * d->MC.list->scaleX(), 854, 1e-9);
    // The background's position and width are in the artwork's own units; multiplying by the
    // artwork's scale, and adding its offset for the position, gives stage coordinates.
    EXPECT_NEAR(d->MC.list->x() + bg->x() * d->MC.list->scaleX(), 0, 1e-9);
    Settings::setSetting("APP_WIDTH", 1000);
    EventDispatcherFW::dispatchEventWith("fullScreen");
    EXPECT_NEAR(bg->width() * d->MC.list->scaleX(), 1000, 1e-9);
    // A resize: the stage's width in design units, at most the wide design width.
    Scene::setScaleFactor(0.5);
    // At scale 0.5 the stage counts twice its width in design units, which exceeds the limit, so
    // the width must land exactly on it.
    EventDispatcherFW::dispatchEventWith("resize");
    EXPECT_DOUBLE_EQ(bg->width(), Scene::WIDTH_169);
    d->hide();
    settle();
    // Read after the dialog has settled, so a change made by closing is not mistaken for a
    // reaction to the event.
    double before = bg->width();
    EventDispatcherFW::dispatchEventWith("fullScreen");  // no longer listened for
    EXPECT_DOUBLE_EQ(bg->width(), before);
}

TEST_F(ConnectionDialogsTest, ASecondWindowOnTheWebReloadsThePage) {
    Settings::MOBILE = false;
    std::vector<int> asked;
    DoubleReloadDialog::requestUserData = [&](int flag) { asked.push_back(flag); };
    DoubleReloadDialog::onDoubleWindow();
    settle();
    auto d = DoubleReloadDialog::getInstance();
    // This flag marks the web path: the button then leads to a reload, so the user-data hook used
    // on a phone must stay uncalled.
    EXPECT_TRUE(d->reboot);
    EXPECT_TRUE(d->isVisible());
    DoubleReloadDialog::onDoubleWindow();  // shown already: nothing
    click(partOf(*d, "buttonReload"));
    EXPECT_TRUE(asked.empty());
    settle();
    EXPECT_FALSE(d->isVisible());
}

TEST_F(ConnectionDialogsTest, TheTimeOutDialogsButtonWorksOnceAndAnAnswerClosesIt) {
    auto& ui = ServerUiLinks::get();
    struct Case {
        bool mobile;
        bool hiddenByButton;
    };
    // On a phone the button closes the dialog; on the web the dialog stays with its button
    // disabled until an answer closes it. Both passes end with the dialog hidden, so the shared
    // instance can be shown again by the next one.
    for (const Case& c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.mobile ? "phone" : "web");
        Settings::MOBILE = c.mobile;
        ui.showTimeoutDialog();
        settle();
        auto d = GameRequestTimeoutDialog::getInstance();
        EXPECT_TRUE(ui.timeoutDialogVisible());
        EXPECT_EQ(d->dialogList->index(), 7);
        EXPECT_EQ(textOf(partOf(*d, "txtTitle")), "Server not answering");
        auto button = partOf(*d, "btnConnect");
        click(button);
        settle();
        EXPECT_EQ(ui.timeoutDialogVisible(), !c.hiddenByButton);
        if (!c.hiddenByButton) {
            EXPECT_FALSE(dynamic_cast<rt::vector::InteractiveObject*>(button.get())->mouseEnabled());
            ui.hideTimeoutDialog();  // an answer arrived
            settle();
            EXPECT_FALSE(ui.timeoutDialogVisible());
        }
    }
}

}  // namespace
