/*
 * Checks the prompt that offers or demands an update, and the form shown while the game updates
 * and once it is done. SetUp wires both dialogs and installs the product's variants of them; the
 * tests then show them through MobilePopups, ServerUiLinks or their own methods, tap their buttons
 * through the input router and call settle() before reading most results. Some results are read
 * before settle() on purpose, to pin down what happens within the tap itself. Tests that reuse a
 * dialog close it and settle before showing it again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ApplicationLinks.h"
#include "ProductVariants.h"
#include "controller/game/slots/server/ServerUiLinks.h"
#include "engine/managers/PopupManager.h"
#include "rt/platform/HostPage.h"
#include "rt/vector/Stage.h"
#include "support/ReferenceImage.h"
#include "support/SystemDialogFixture.h"
#include "view/gui/mobile/MobilePopups.h"
#include "view/popups/system/GameUpdatingDialog.h"
#include "view/popups/system/GameUpdatingDialogTandrimo.h"
#include "view/popups/system/PermissionsTimeForUpdateDialog.h"
#include "view/popups/system/PermissionsTimeForUpdateDialogTandrimo.h"
#include "wiring/SystemDialogsWiring.h"

namespace {

// A host page that notes the functions it is asked for.
class NotingPage : public rt::HostPage {
public:
    // Keeps only the function's name; the arguments are dropped and the caller gets an empty
    // value.
    rt::Value call(const std::string& function, const std::vector<rt::Value>&) override {
        calls.push_back(function);
        return rt::Value();
    }
    // Callbacks are dropped, so this page never calls back into the game.
    void addCallback(const std::string&, Callback) override {}
    std::vector<std::string> calls;
};

class UpdateDialogsTest : public SystemDialogFixture {
protected:
    void SetUp() override {
        SystemDialogFixture::SetUp();
        Settings::MOBILE = true;
        // The two dialogs are set up in opposite orders: the updating form is wired before its
        // variant is installed, the prompt after. The casts to the variant classes in the tests
        // expect either order to give the variant.
        SystemDialogsWiring::gameUpdatingDialog();
        ProductVariants::install(PermissionsTimeForUpdateDialog::QUALIFIED_NAME);
        SystemDialogsWiring::permissionsTimeForUpdateDialog();
        ProductVariants::install(GameUpdatingDialog::QUALIFIED_NAME);
    }
    static rt::vector::DisplayObjectPtr partOf(UIContainer& d, const char* name) {
        auto* look = dynamic_cast<rt::vector::Container*>(d.MC.list.get());
        return look ? look->getChildByName(name) : nullptr;
    }
    // A press and release in the middle of what is on screen, through the input router.
    void tap(const rt::vector::DisplayObjectPtr& o) {
        ASSERT_TRUE(o);
        ASSERT_TRUE(seen(o));
        // Bounds are taken in the list's space, and the tap lands in their middle: x 100 with
        // width 40 gives 120.
        const rt::Rect b = o->getBounds(list.get());
        const double x = b.x + b.width / 2, y = b.y + b.height / 2;
        engine->input().mouseMove(x, y);
        engine->input().mouseDown(x, y);
        engine->input().mouseUp(x, y);
    }
    std::shared_ptr<PermissionsTimeForUpdateDialog> prompt() { return PermissionsTimeForUpdateDialog::getInstance(); }
    std::shared_ptr<GameUpdatingDialog> updating() { return GameUpdatingDialog::getInstance(); }
};

TEST_F(UpdateDialogsTest, ACriticalPromptHasNoCloseAndItsOkRunsThenHides) {
    int afterStore = 0;
    MobilePopups::needCriticalUpdate([&] { ++afterStore; });
    settle();
    auto d = prompt();
    ASSERT_TRUE(std::dynamic_pointer_cast<PermissionsTimeForUpdateDialogTandrimo>(d));
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(d->critical);
    EXPECT_EQ(d->dialogList->sceneName(), "OVERALL");
    EXPECT_EQ(d->dialogList->index(), 8);
    EXPECT_FALSE(PopupManager::check(*d));  // shown directly
    EXPECT_FALSE(seen(partOf(*d, "btnClose")));
    EXPECT_EQ(textOf(partOf(*d, "title")), "Time for an update");
    EXPECT_EQ(textOf(partOf(*d, "txtUpdateNow")), "UPDATE NOW");
    // The count is read before settle(), so the callback has to run within the tap.
    tap(partOf(*d, "btnUpdateNow"));
    EXPECT_EQ(afterStore, 1);  // functionOK: the store page, then the caller's callback
    settle();
    EXPECT_FALSE(d->isVisible());
    // The function is dropped once used, so a later show cannot run this caller's callback again.
    EXPECT_FALSE(d->functionOK);
}

TEST_F(UpdateDialogsTest, AnOffersCloseHidesFirstAndItsOkRunsFirst) {
    auto d = prompt();
    std::vector<std::string> order;
    d->critical = false;
    // Notes whether the dialog was still visible at the moment of the call, which tells whether
    // hiding came before or after the function.
    d->functionOK = [&] { order.push_back(std::string("ok while ") + (d->isVisible() ? "shown" : "hidden")); };
    d->functionNO = [&] { order.push_back(std::string("no while ") + (d->isVisible() ? "shown" : "hidden")); };
    d->showPopup();
    settle();
    ASSERT_TRUE(seen(partOf(*d, "btnClose")));
    tap(partOf(*d, "btnClose"));
    settle();
    EXPECT_EQ(order, (std::vector<std::string>{"no while hidden"}));
    EXPECT_FALSE(d->isVisible());

    // Shown again without new functions: neither button runs anything.
    d->showPopup();
    settle();
    tap(partOf(*d, "btnUpdateNow"));
    settle();
    // The earlier close ran only functionNO, yet functionOK was cleared with it, so this tap adds
    // nothing.
    EXPECT_EQ(order.size(), 1u);

    d->functionOK = [&] { order.push_back(std::string("ok while ") + (d->isVisible() ? "shown" : "hidden")); };
    d->functionNO = [&] { order.push_back("no"); };
    d->showPopup();
    settle();
    auto ok = partOf(*d, "btnUpdateNow");
    tap(ok);
    EXPECT_EQ(order.back(), "ok while shown");
    // Already cleared within the OK tap, though it was never run.
    EXPECT_FALSE(d->functionNO);
    settle();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(order.size(), 2u);
}

TEST_F(UpdateDialogsTest, TheStartUpsOfferReachesThePromptOnlyOnceTheApplicationIsReady) {
    // Until this flag is set, an offer must leave the prompt hidden.
    Framework::applicationIsReady = false;
    MobilePopups::clientUpdateAvailable();
    settle();
    EXPECT_FALSE(prompt()->isVisible());
    MobilePopups::faderHide();

    Framework::applicationIsReady = true;
    int declined = 0;
    // Only the decline function is given; the close button has to reach it.
    MobilePopups::clientUpdateAvailable(nullptr, [&] { ++declined; });
    settle();
    auto d = prompt();
    ASSERT_TRUE(d->isVisible());
    EXPECT_FALSE(d->critical);
    tap(partOf(*d, "btnClose"));
    settle();
    EXPECT_EQ(declined, 1);
    EXPECT_FALSE(d->isVisible());

    // Accepted while the application runs: offered again on the next frame.
    MobilePopups::clientUpdateAvailable();
    settle();
    tap(partOf(*d, "btnUpdateNow"));
    // Read before settle(): the tap hides the prompt at once, and the frames that follow bring it
    // back.
    EXPECT_FALSE(d->isVisible());
    settle();
    EXPECT_TRUE(d->isVisible());
}

TEST_F(UpdateDialogsTest, TheUpdatingFormRestartsAStoppedQueueAboveAnOpenPopup) {
    auto& ui = ServerUiLinks::get();
    auto open = registered<PopupA>();
    PopupManager::showPopup(*open);
    settle();
    ASSERT_TRUE(open->isVisible());
    // Leaves the queue stopped with a popup open; showing the updating form has to enable it again
    // and take the front place.
    PopupManager::stop(false);
    EXPECT_FALSE(ui.gameUpdatingVisible());
    ui.showGameUpdating();
    settle();
    auto d = updating();
    ASSERT_TRUE(std::dynamic_pointer_cast<GameUpdatingDialogTandrimo>(d));
    EXPECT_TRUE(ui.gameUpdatingVisible());
    EXPECT_TRUE(ApplicationLinks::get().cashier.gameUpdatingVisible());
    EXPECT_TRUE(PopupManager::isEnabled());
    EXPECT_EQ(shortName(queue().front()), "GameUpdatingDialog");
    EXPECT_EQ(d->dialogList->sceneName(), "OVERALL");
    EXPECT_EQ(d->dialogList->index(), 6);
    // Showing the form must cast at least these three layers; others may be cast as well.
    const auto& cast = Scene::castLayers();
    for (const char* layer : {"POPUPS", "POPUPS_OVER", "PRIMARY"})
        EXPECT_NE(std::find(cast.begin(), cast.end(), layer), cast.end()) << layer;
    EXPECT_EQ(textOf(partOf(*d, "txtTitle")), "Game update");
    EXPECT_EQ(textOf(partOf(*d, "txtBasic")), "The game is being updated. It will be back in a moment.");
    EXPECT_TRUE(seen(partOf(*d, "preloader")));
    EXPECT_FALSE(seen(partOf(*d, "buttonAction")));
    EXPECT_FALSE(seen(partOf(*d, "reloadText")));
}

TEST_F(UpdateDialogsTest, AnEmptyTitleFallsBackToMessage) {
    rt::Value tokens = Settings::GAME_TOKENS;
    // Empties the English title. Locale is initialised again before the form is shown, so that the
    // title is looked up in the changed tokens.
    tokens.set("systemdialog_game_updating_title", rt::Value::object({{"all", rt::Value::object({{"en", ""}})}}));
    Settings::GAME_TOKENS = tokens;
    Locale::init();
    updating()->showGameUpdatingMessage();
    settle();
    EXPECT_EQ(updating()->title, Locale::T("Message"));
    EXPECT_EQ(textOf(partOf(*updating(), "txtTitle")), Locale::T("Message"));
}

TEST_F(UpdateDialogsTest, TheUpdatedFormsButtonClosesOnAPhoneAndReloadsOnTheWeb) {
    struct Case {
        bool mobile;
        bool hides;
        const char* body;
    };
    for (const Case c : {Case{true, true, "The game has been updated. Press CONTINUE to play on."},
                         Case{false, false, "The game has been updated. Reload the page to play on."}}) {
        SCOPED_TRACE(c.mobile ? "phone" : "web");
        Settings::MOBILE = c.mobile;
        // A new page for each case, so its list of calls starts empty and the reload count belongs
        // to this case alone.
        auto page = std::make_shared<NotingPage>();
        rt::HostPage::install(page);
        int called = 0;
        auto d = updating();
        d->showGameUpdatedMessage([&] { ++called; });
        settle();
        ASSERT_TRUE(d->isVisible());
        EXPECT_EQ(textOf(partOf(*d, "txtTitle")), "Game updated");
        EXPECT_EQ(textOf(partOf(*d, "txtBasic")), c.body);
        EXPECT_FALSE(seen(partOf(*d, "preloader")));
        if (c.mobile) {
            EXPECT_EQ(textOf(partOf(*d, "reloadText")), "CONTINUE");
        }
        auto button = partOf(*d, "buttonAction");
        tap(button);
        settle();
        EXPECT_EQ(called, 1);
        EXPECT_EQ(d->isVisible(), !c.hides);
        EXPECT_EQ(std::count(page->calls.begin(), page->calls.end(), "reloadApp"), c.mobile ? 0 : 1);
        // On the web the form stays up after the press, so its button can be tapped again and the
        // form has to be hidden by hand.
        if (!c.hides) {
            tap(button);  // disabled after its press
            EXPECT_EQ(called, 1);
            d->hide();
            settle();
        }
        rt::HostPage::reset();
    }
}

TEST_F(UpdateDialogsTest, TheProductBackgroundsFollowTheApplicationAndTheStage) {
    auto d = updating();
    d->showGameUpdatingMessage();
    settle();
    auto bg = partOf(*d, "bg");
    ASSERT_TRUE(bg);
    // The background's own width times the list's scale is its width on screen: at scale 0.5, a
    // width of 1708 would give 854. The left edge is worked out the same way, with the list's x
    // added.
    EXPECT_NEAR(bg->width() * d->MC.list->scaleX(), 854, 1e-9);
    EXPECT_NEAR(d->MC.list->x() + bg->x() * d->MC.list->scaleX(), 0, 1e-9);
    Settings::setSetting("APP_WIDTH", 1000);
    EventDispatcherFW::dispatchEventWith("fullScreen");
    EXPECT_NEAR(bg->width() * d->MC.list->scaleX(), 1000, 1e-9);
    // At half scale the check is on the background's own, unscaled width, which the resize must
    // bring to Scene::WIDTH_169.
    Scene::setScaleFactor(0.5);
    EventDispatcherFW::dispatchEventWith("resize");
    EXPECT_DOUBLE_EQ(bg->width(), Scene::WIDTH_169);
    d->hide();
    settle();
    // Scale and width go back to their starting values, because the prompt cases below are worked
    // out for a width of 854.
    Scene::setScaleFactor(1);
    Settings::setSetting("APP_WIDTH", 854);

    auto p = prompt();
    struct Case {
        bool mobile;
        const char* state;
        double width, left;
    };
    // Only a normal stage off mobile gets the 854 background at 0. Full screen or mobile gets
    // 1100, centred: (854 - 1100) / 2 = -123, so 123 hangs over on each side.
    for (const Case c : {Case{false, rt::RuntimeStage::NORMAL, 854, 0},
                         Case{false, rt::RuntimeStage::FULL_SCREEN_STATE, 1100, (854 - 1100) / 2.0},
                         Case{true, rt::RuntimeStage::NORMAL, 1100, (854 - 1100) / 2.0}}) {
        SCOPED_TRACE(testing::Message() << c.mobile << " " << c.state);
        Settings::MOBILE = c.mobile;
        // Agrees to any state, and is set first so that it is in place when the state changes.
        runtimeStage->setDisplayStateApplier([](const std::string&) { return true; });
        runtimeStage->setDisplayState(c.state);
        p->showPopup();
        settle();
        auto pbg = partOf(*p, "bg");
        ASSERT_TRUE(pbg);
        const double s = p->MC.list->scaleX();
        EXPECT_NEAR(pbg->width() * s, c.width, 1e-6);
        EXPECT_NEAR(p->MC.list->x() + pbg->x() * s, c.left, 1e-6);
        auto title = std::dynamic_pointer_cast<rt::vector::TextField>(partOf(*p, "title"));
        auto icon = partOf(*p, "icon");
        ASSERT_TRUE(title && icon);
        // The title's text is centred in its field, and the icon ends 20 before the text begins.
        // With a field at 100, 400 wide, and text 200 wide, the text begins at 200 and the icon
        // ends at 180.
        EXPECT_NEAR(icon->x() + icon->width(),
                    title->x() + (title->width() - title->textWidth() * title->scaleX()) / 2 - 20, 1e-6);
        p->hide();
        settle();
    }
}

TEST_F(UpdateDialogsTest, TheUpdateDialogsOnScreen) {
    auto open = registered<PopupA>();
    PopupManager::showPopup(*open);
    settle();
    // Shown over an open popup, so the picture also covers how the form sits above one.
    updating()->showGameUpdatingMessage();
    settle();
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "game_updating_dialog"));
    updating()->hide();
    open->hide();
    settle();
    // With both popups hidden, the cast is undone too, so that the prompt's pictures start from a
    // plain scene.
    Scene::castUndo();

    auto d = prompt();
    d->critical = false;
    d->showPopup();
    settle();
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "update_prompt_offer"));
    d->hide();
    settle();
    // Set while the prompt is hidden, so the next show lays it out as critical, without the close
    // button the offer has.
    d->critical = true;
    d->showPopup();
    settle();
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "update_prompt_critical"));
}

}  // namespace
