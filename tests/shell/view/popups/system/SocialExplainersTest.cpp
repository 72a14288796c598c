/*
 * Drives the social explainer dialogs through real pointer input and checks what the player sees
 * and which callbacks run. The fixture wires the dialogs and the social layer; each test then
 * fetches a dialog instance, shows it, settles the scene and taps a named part of its look.
 * Dialogs, settings and the network table are shared static state, so set-up order matters and
 * looping tests clear what a round leaves behind. The last test goes one level up and enters
 * through PermissionsManager with a recording network, which shows how an explainer's buttons turn
 * into an answer or a network request.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProductVariants.h"
#include "SocialNetwork.h"
#include "controller/social/PermissionsManager.h"
#include "engine/debug/Debug.h"
#include "engine/managers/PopupManager.h"
#include "engine/social/SNProcessor.h"
#include "engine/social/SocialLinks.h"
#include "engine/social/SocialNetworkEvents.h"
#include "engine/transport/HttpChecker.h"
#include "rt/vector/Stage.h"
#include "support/ReferenceImage.h"
#include "support/SystemDialogFixture.h"
#include "view/gui/common/GamePreloader.h"
#include "view/popups/system/BeSocial.h"
#include "view/popups/system/FacebookReloginDialog.h"
#include "view/popups/system/Message.h"
#include "view/popups/system/PermissionsJoinFriendsDialog.h"
#include "view/popups/system/PermissionsJoinFriendsDialogTandrimo.h"
#include "view/popups/system/PermissionsShareFriendsDialog.h"
#include "wiring/CoreWiring.h"
#include "wiring/SystemDialogsWiring.h"

namespace {

// The support dialog's place in the queue, with a plain panel for its look.
class SupportStandIn : public PopupDisplayList {
public:
    static constexpr const char* QUALIFIED_NAME = FacebookReloginDialog::SUPPORT_DIALOG;
    explicit SupportStandIn(bool flag) : PopupDisplayList(flag, QUALIFIED_NAME) {}
    // Declared again here so that a lookup through SupportStandIn goes to UIContainer's template,
    // whatever the base class offers under the same name.
    template <class T>
    static std::shared_ptr<T> getInstance() {
        return UIContainer::getInstance<T>();
    }
};

// Fixture for the explainers. It adds the wiring they need and two helpers, one to find a part of
// a dialog and one to tap it.
class SocialExplainersTest : public SystemDialogFixture {
protected:
    // The variant of the join dialog is installed here, before a test asks for its instance. The
    // first test relies on that when it expects the Tandrimo class behind the base class's
    // getInstance().
    void SetUp() override {
        SystemDialogFixture::SetUp();
        Settings::MOBILE = true;
        ProductVariants::install(PermissionsJoinFriendsDialog::QUALIFIED_NAME);
        SystemDialogsWiring::message();
        SystemDialogsWiring::gamePreloader();
        ProductVariants::install(Message::QUALIFIED_NAME);
        CoreWiring::social();
    }
    // Looks among the direct children of the dialog's look. A dialog whose look is absent gives
    // null, because the cast of a null pointer is null, and tap() then reports the missing part as
    // a failure.
    static rt::vector::DisplayObjectPtr partOf(UIContainer& d, const char* name) {
        auto* look = dynamic_cast<rt::vector::Container*>(d.MC.list.get());
        return look ? look->getChildByName(name) : nullptr;
    }
    // Presses the centre of the part, measured in the coordinates of the root list: x 100 with
    // width 40 gives 120. A hidden part fails before any input is sent. The asserts leave only
    // this helper, so the calling test goes on. No frame is advanced here, so callers settle
    // afterwards.
    void tap(const rt::vector::DisplayObjectPtr& o) {
        ASSERT_TRUE(o);
        ASSERT_TRUE(seen(o));
        const rt::Rect b = o->getBounds(list.get());
        const double x = b.x + b.width / 2, y = b.y + b.height / 2;
        engine->input().mouseMove(x, y);
        engine->input().mouseDown(x, y);
        engine->input().mouseUp(x, y);
    }
};

TEST_F(SocialExplainersTest, BothExplainersRunTheirButtonsInOrder) {
    struct Case {
        std::shared_ptr<PermissionsDialog> dialog;
        int index;
        const char* title;
    };
    // The index is the place each dialog is expected to take within its scene, so the two
    // explainers differ by one.
    const Case cases[] = {{PermissionsJoinFriendsDialog::getInstance(), 42, "Play with friends"},
                          {PermissionsShareFriendsDialog::getInstance(), 43, "Share your wins"}};
    EXPECT_TRUE(std::dynamic_pointer_cast<PermissionsJoinFriendsDialogTandrimo>(cases[0].dialog));
    EXPECT_EQ(PermissionsJoinFriendsDialogTandrimo::getInstance(), cases[0].dialog);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        auto d = c.dialog;
        std::vector<std::string> order;
        // The callback records whether the dialog was still visible when it ran. It holds the
        // dialog by shared pointer while the dialog holds the callback, a cycle that ends when the
        // dialog clears both functions on closing. The list is held by reference and must outlive
        // both rounds.
        auto note = [&](const char* what) {
            return [&order, d, what] { order.push_back(std::string(what) + (d->isVisible() ? " shown" : " hidden")); };
        };
        // Both functions are set anew in each round, since closing by either button empties both
        // of them.
        for (const char* button : {"btnOk", "btnClose"}) {
            d->functionOK = note("ok");
            d->functionNO = note("no");
            d->showPopup();
            settle();
            ASSERT_TRUE(d->isVisible());
            EXPECT_EQ(d->dialogList->sceneName(), "POPUPS");
            EXPECT_EQ(d->dialogList->index(), c.index);
            EXPECT_FALSE(PopupManager::check(*d));
            EXPECT_EQ(textOf(partOf(*d, "txtTitle")), c.title);
            tap(partOf(*d, button));
            settle();
            EXPECT_FALSE(d->isVisible());
            EXPECT_FALSE(d->functionOK);
            EXPECT_FALSE(d->functionNO);
        }
        // One entry per button shows that neither tap ran the other function. The suffixes fix the
        // order: the OK function runs before the dialog hides, the NO function after it.
        EXPECT_EQ(order, (std::vector<std::string>{"ok shown", "no hidden"}));
    }
}

// Hiding from code is not an answer by the player, so neither function may run. Both raise the
// same counter, and zero rules out either one.
TEST_F(SocialExplainersTest, AFriendsListHidesTheExplainerWithoutAFunction) {
    auto d = PermissionsJoinFriendsDialog::getInstance();
    int ran = 0;
    d->functionOK = [&] { ++ran; };
    d->functionNO = [&] { ++ran; };
    d->showPopup();
    settle();
    ASSERT_TRUE(d->isVisible());
    d->hide();  // the friends data arrived
    settle();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(ran, 0);
}

// The same button is tapped twice under different connection settings. Offline, the dialog stays
// and the message box appears; online, the dialog closes and the network change starts.
TEST_F(SocialExplainersTest, BeSocialOfflineShowsTheMessageAndStaysOnlineItChangesTheNetwork) {
    Settings::OFFLINE_BEHAVIOR = true;
    HttpChecker::reset();  // no connection
    int refreshed = 0;
    BeSocial::onSocialNetworkChanged = [&] { ++refreshed; };
    SocialNetwork::dispatchEventWith(SocialNetworkEvents::NEED_TO_SHOW_UPGRADE_CONNECT_TO_SOCIAL_NETWORK);
    auto d = BeSocial::getInstance();
    d->showPopup();
    settle();
    ASSERT_TRUE(d->isVisible());
    EXPECT_EQ(d->dialogList->sceneName(), "POPUPS_OVER");
    EXPECT_EQ(textOf(partOf(*d, "logInWithFacebook")), "LOG IN WITH FACEBOOK");
    tap(partOf(*d, "btnFacebook"));
    settle();
    EXPECT_TRUE(d->isVisible());
    auto box = Message::getInstance();
    EXPECT_TRUE(box->isVisible());
    box->hide();
    settle();

    Settings::OFFLINE_BEHAVIOR = false;  // online
    tap(partOf(*d, "btnFacebook"));
    settle();
    EXPECT_FALSE(d->isVisible());
    // The log line is the evidence that the change was asked for with the network key fb; find()
    // gives npos when the line is absent.
    EXPECT_NE(Debug::getAllLog().find("SocialNetwork::changeNetwork - network = fb"), std::string::npos);
    SocialNetwork::dispatchEventWith(SocialNetworkEvents::SOCIAL_NETWORK_CHANGED);
    // Sent twice on purpose: the refresh callback must run for the first event and not again for
    // the second.
    SocialNetwork::dispatchEventWith(SocialNetworkEvents::SOCIAL_NETWORK_CHANGED);
    EXPECT_EQ(refreshed, 1);
}

// Follows the relogin dialog through the queue: two calls to show() leave one entry, and the
// support button removes that entry instead of leaving it waiting underneath.
TEST_F(SocialExplainersTest, OneReloginDialogAndItsSupportButtonReplacesItForGood) {
    auto d = FacebookReloginDialog::getInstance();
    d->show();
    d->show();
    settle();
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(d->dialogShowed);
    const auto queued = queue();
    EXPECT_EQ(std::count(queued.begin(), queued.end(), FacebookReloginDialog::QUALIFIED_NAME), 1);
    EXPECT_EQ(d->dialogList->sceneName(), "POPUPS");
    EXPECT_EQ(d->dialogList->index(), 20);
    EXPECT_EQ(textOf(partOf(*d, "txtTitle")), "Log in again");
    EXPECT_EQ(textOf(partOf(*d, "txtSupport")), "SUPPORT");
    artwork("Dialogs_dialog_SupportDialog");
    auto support = registered<SupportStandIn>();
    tap(partOf(*d, "btnSupport"));
    settle();
    EXPECT_FALSE(d->isVisible());
    EXPECT_FALSE(d->dialogShowed);
    // A negative index means the dialog is no longer queued. That is why hiding the support dialog
    // afterwards cannot bring it back.
    EXPECT_LT(PopupManager::getIndex(*d), 0);
    support->hide();
    settle();
    EXPECT_FALSE(d->isVisible()) << "it does not come back";
    d->show();  // a later relogin event opens it again
    settle();
    EXPECT_TRUE(d->isVisible());
}

// Each dialog is hidden and the scene settled before the next is shown, so a reference image holds
// one dialog and not the remains of the last.
TEST_F(SocialExplainersTest, TheExplainersOnScreen) {
    auto join = PermissionsJoinFriendsDialog::getInstance();
    join->showPopup();
    settle();
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "permissions_friends_explainer"));
    join->hide();
    settle();
    auto be = BeSocial::getInstance();
    be->showPopup();
    settle();
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "be_social"));
    be->hide();
    settle();
    Scene::castUndo();
    FacebookReloginDialog::getInstance()->show();
    settle();
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "facebook_relogin_dialog"));
}

}  // namespace

namespace {

// A network that has granted nothing and notes what it is asked.
class AskedNetwork : public SNProcessor {
public:
    // Refusing every permission forces PermissionsManager down the path that shows an explainer.
    bool hasPermission(const std::string&) const override { return false; }
    // Records the request and gives no reply, so a test can tell "asked" from "answered".
    void requestPermission(const rt::Value& p) override { asked.push_back(p.toString()); }
    std::vector<std::string> asked;
};

// A request for a permission the network lacks shows its explainer first;
// the player's tap on it decides whether the network is asked.
TEST_F(SocialExplainersTest, APermissionRequestShowsItsExplainerAndTheTapDecides) {
    auto network = std::make_shared<AskedNetwork>();
    Settings::setSetting("NETWORK", "fb");
    network->setReady(true);
    // The key must match the NETWORK setting above for the manager to find this network as the
    // current one.
    SocialNetwork::initializedNetworks()["fb"] = network;
    struct Case {
        const char* permission;
        std::shared_ptr<PermissionsDialog> dialog;
        const char* button;
        std::vector<std::string> answers, asked;
    };
    // Closing user_friends answers "no" at once and asks the network nothing. Accepting
    // publish_actions passes the request on, and as this network does not reply, the answer list
    // stays empty.
    const Case cases[] = {
        {"user_friends", PermissionsJoinFriendsDialog::getInstance(), "btnClose", {"no"}, {}},
        {"publish_actions", PermissionsShareFriendsDialog::getInstance(), "btnOk", {}, {"publish_actions"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.permission);
        // One network object serves both cases, so the requests of the previous round must go
        // first.
        network->asked.clear();
        SystemDialogsWiring::permissionsDialog();
        std::vector<std::string> answers;
        PermissionsManager::requestPermission(c.permission,
                                              [&answers](bool granted) { answers.push_back(granted ? "yes" : "no"); });
        settle();
        ASSERT_TRUE(c.dialog->isVisible());
        tap(partOf(*c.dialog, c.button));
        settle();
        EXPECT_FALSE(c.dialog->isVisible());
        EXPECT_EQ(answers, c.answers);
        EXPECT_EQ(network->asked, c.asked);
        // This has to happen inside the round, because the waiting callback refers to the local
        // answers list.
        PermissionsManager::reset();  // drops the request still waiting on the network
    }
}

}  // namespace
