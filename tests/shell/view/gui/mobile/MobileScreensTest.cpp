/*
 * Runs the start-up screens on a stage whose time moves only when a test advances it: the loading
 * bar, the choice between Facebook and guest, the message boxes, the balance choice and the
 * splash. Tests act through presses at screen points, direct calls or dispatched social events,
 * then read back frame labels, visibility and the recorded usage events. Three of them compare the
 * drawn stage with a reference picture instead. The boxes, pop-ups and settings are static state,
 * so a test with several cases clears what the last one left, and MobileMessage::init() has to
 * come before a message can show.
 */
#include <gtest/gtest.h>

#include <set>

#include "android_splash_loader.h"
#include "engine/social/SocialNetworkEvents.h"
#include "model/common/Settings.h"
#include "rt/platform/DesktopSocialSdk.h"
#include "rt/platform/NativeServices.h"
#include "support/NetWait.h"
#include "support/ReferenceImage.h"
#include "testserver/GameApiServer.h"
#include "testserver/TestServer.h"
#include "view/gui/mobile/BootFixture.h"
#include "view/gui/mobile/MobileArt.h"
#include "view/gui/mobile/MobileMessage.h"
#include "view/gui/mobile/MobilePopups.h"
#include "view/gui/mobile/MobilePreConnectToFacebook.h"
#include "view/gui/mobile/MobilePreConnectToFacebookChooseLogin.h"
#include "view/gui/mobile/MobilePreloader.h"
#include "wiring/CoreWiring.h"

namespace {

// Starts every test offline and in English. A test that needs the online path starts its own
// server and waits until the checker has found it.
class MobileScreensTest : public BootFixture {
protected:
    void SetUp() override {
        // Comes first because the lines below already use the window it prepares.
        BootFixture::SetUp();
        // 640 x 16 / 9 is 1137.8, rounded up to 1138.
        Scene::WIDTH_169 = 1138;
        Scene::HEIGHT_169 = 640;
        CoreWiring::framework();  // the framework's hooks, as the program wires them
        Framework::preinitStage(window);
        Settings::setSetting("LANGUAGE", "en");
        // The product's: the online gate follows the connectivity monitor (none yet: offline).
        Settings::OFFLINE_BEHAVIOR = true;
    }
    // getInstance() hands out one shared object, so a second call puts the same preloader on the
    // stage again, not another one.
    std::shared_ptr<MobilePreloader> preloader() {
        auto p = MobilePreloader::getInstance();
        list->addChild(p);
        return p;
    }
    // Makes a new screen on each call and places it inside the shared preloader. A test that calls
    // this in a loop must take the old screen away.
    std::shared_ptr<MobilePreConnectToFacebook> connectScreen() {
        auto screen = MobilePreConnectToFacebook::create();
        preloader()->addChild(screen);
        return screen;
    }
    // The frame label is the message key, so tests can check which message is shown without
    // reading its drawn text.
    static std::string label(const rt::vector::MovieClipPtr& box, const char* clip) {
        return MobileArt::clip(box, clip)->currentFrameLabel();
    }
    // The language sits one level deeper than the key: the message clip stops on the key, and its
    // "txt" child on the language code.
    static std::string language(const rt::vector::MovieClipPtr& box, const char* clip) {
        return MobileArt::clip(MobileArt::clip(box, clip), "txt")->currentFrameLabel();
    }
};

TEST_F(MobileScreensTest, TheLoadingBarShowsTheValueCutAt100) {
    auto p = preloader();
    struct Case {
        int value;
        const char* text;
        int frame;
    };
    // The cases run downwards on one preloader, so the bar must also be able to go back, from 100
    // to 42 and then to 1.
    for (const Case& c : {Case{150, "100%", 100}, Case{100, "100%", 100}, Case{42, "42%", 42}, Case{1, "1%", 1}}) {
        p->setProgress(c.value);
        EXPECT_EQ(p->shownText(), c.text) << c.value;
        EXPECT_EQ(p->shownFrame(), c.frame) << c.value;
    }
}

TEST_F(MobileScreensTest, TheFakeProgressShowsWholeNumbersWhileHiddenAndStopsWhereItIs) {
    auto p = preloader();
    EXPECT_FALSE(p->progressVisible());
    p->stopFakeProgress();  // nothing running: nothing changes
    EXPECT_EQ(p->shownText(), "1%");
    p->showFakeProgress(5, 28);
    std::vector<int> seen;
    // 400 steps of 17 ms make 6.8 seconds, time enough for the run to reach 28 and stay there.
    for (int i = 0; i < 400; ++i) {
        run->advance(17);
        int shown = p->shownFrame();
        // Keeps a frame only when it differs from the last one. The sorted check below then proves
        // that the bar did not step back on its way from 5 to 28.
        if (seen.empty() || seen.back() != shown) seen.push_back(shown);
        EXPECT_EQ(p->shownText(), std::to_string(shown) + "%");
    }
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), 5);
    EXPECT_EQ(seen.back(), 28);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));

    p->showFakeProgress(5, 28);
    // Far enough to have left 5 but not to have reached 28, so the stop falls in the middle of the
    // run.
    frames(30);
    p->stopFakeProgress();
    int stopped = p->shownFrame();
    // Had the progress still been running, these frames would have moved it on.
    frames(300);
    EXPECT_EQ(p->shownFrame(), stopped);
    EXPECT_GT(stopped, 5);
    EXPECT_LT(stopped, 28);
    p->showProgressMc();
    EXPECT_TRUE(p->progressVisible()) << "the value reported while hidden is shown";
    EXPECT_EQ(p->shownFrame(), stopped);
}

TEST_F(MobileScreensTest, RemovingThePreloaderTwiceIsHarmless) {
    auto p = preloader();
    p->removePreloader();
    EXPECT_EQ(p->parent(), nullptr);
    // The preloader has no parent by now. Removing it again, and adding and removing its shadow,
    // must cope with that.
    p->removePreloader();
    p->addShadow();
    p->removeShadow();
    EXPECT_EQ(MobilePreloader::getInstance(), p) << "the instance stays for later use";
}

TEST_F(MobileScreensTest, ThePreloaderLooksLikeTheGamesLoadingScreen) {
    auto p = preloader();
    // The progress display starts hidden, so it is switched on and given a fixed value to make the
    // picture repeatable.
    p->showProgressMc();
    p->setProgress(42);
    EXPECT_TRUE(matchesReference(list->drawToPixels(), "boot_preloader"));
}

TEST_F(MobileScreensTest, TheConnectScreenLooksLikeTheGamesLoginChoice) {
    connectScreen();
    EXPECT_TRUE(matchesReference(list->drawToPixels(), "boot_connect_screen"));
}

TEST_F(MobileScreensTest, TheServerNotReachableBoxOverTheConnectScreen) {
    // Set before the connect screen is made, because the art for that screen depends on the
    // language.
    Settings::setSetting("LANGUAGE", "de");
    // Without the boxes the pop-up below would only be logged, and the picture would lack it.
    MobileMessage::init();
    connectScreen();
    MobilePopups::onServerNotReachable();
    EXPECT_TRUE(matchesReference(list->drawToPixels(), "boot_message_box"));
}

TEST_F(MobileScreensTest, EachLanguageHasItsConnectArtOrTheEnglishOne) {
    struct Case {
        const char* language;
        const char* art;
    };
    // "pt" and "ru" have no art of their own and get the English one, while "jp" and "de" get
    // theirs.
    for (const Case& c :
         {Case{"en", "MobileDialogs_PreConnectToFacebook_en"}, Case{"pt", "MobileDialogs_PreConnectToFacebook_en"},
          Case{"ru", "MobileDialogs_PreConnectToFacebook_en"}, Case{"jp", "MobileDialogs_PreConnectToFacebook_jp"},
          Case{"de", "MobileDialogs_PreConnectToFacebook_de"}}) {
        EXPECT_EQ(MobilePreConnectToFacebook::artFor(c.language), c.art);
        // The name alone is not enough: a class must be registered under it for the screen to be
        // built.
        EXPECT_TRUE(rt::library::ClassRegistry::has(c.art)) << c.art;
    }
    Settings::setSetting("LANGUAGE", "");
    EXPECT_EQ(MobileArt::language(), "en");
}

TEST_F(MobileScreensTest, ThePressAreasOfTheConnectScreen) {
    using Area = MobilePreConnectToFacebook::Area;
    const Area fb = MobilePreConnectToFacebook::FACEBOOK, guest = MobilePreConnectToFacebook::GUEST;
    enum class Outcome { NotReachable, Guest, Nothing };
    struct Case {
        const char* what;
        double x, y;
        Outcome outcome;
    };
    // Points are in the screen's own units, and screenX() and screenY() turn them into press
    // positions. The far corner is taken 2 units inside the edge, so it still belongs to the area.
    const Case cases[] = {
        {"the Facebook area, offline", fb.x + 5, fb.y + 5, Outcome::NotReachable},
        {"the Facebook area's far corner", fb.x + fb.width - 2, fb.y + fb.height - 2, Outcome::NotReachable},
        {"the guest area", guest.x + guest.width / 2, guest.y + guest.height / 2, Outcome::Guest},
        {"left of the guest area", guest.x - 10, guest.y + 40, Outcome::Nothing},
        {"between the areas", 560, fb.y + fb.height + 5, Outcome::Nothing},
        {"the picture above the buttons", 560, 200, Outcome::Nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both hold static state, so a box left by the last case would make isShown() true here.
        // After the reset the boxes must be built again before a message can show.
        MobilePopups::reset();
        MobileMessage::reset();
        MobileMessage::init();
        usage.clear();
        auto screen = connectScreen();
        press(screenX(c.x), screenY(c.y));
        EXPECT_EQ(MobileMessage::isShown(), c.outcome == Outcome::NotReachable);
        if (c.outcome == Outcome::NotReachable) {
            EXPECT_EQ(label(MobileMessage::okBox(), "message"), "menu_faild_connect_msg");
        }
        // Only the guest choice closes the screen. A press on the Facebook area while offline
        // brings up the message and records no usage event.
        EXPECT_EQ(screen->closing(), c.outcome == Outcome::Guest);
        EXPECT_EQ(screen->armed(), c.outcome != Outcome::Guest) << "an offline press leaves both areas armed";
        EXPECT_EQ(usage, c.outcome == Outcome::Guest ? std::vector<std::string>{"preloaderConnectToGST"}
                                                     : std::vector<std::string>{});
        if (c.outcome == Outcome::Guest) {
            // Closing is played over several frames, so the screen still has its parent right
            // after the press.
            frames(30);
            EXPECT_EQ(screen->parent(), nullptr) << "the screen leaves once its closing has played";
        }
        screen->removeChildren();
        // After a case that did not close it, the screen is still on the preloader and could take
        // the next case's press. The guest case has already removed it, hence the check.
        if (screen->parent()) screen->parent()->removeChild(screen.get());
    }
}

TEST_F(MobileScreensTest, AFacebookLoginStartsOnceAndAnUnansweredOneReArmsTheScreen) {
    testserver::TestServer server;
    ASSERT_TRUE(server.start());
    testserver::GameApiServer api(server);
    // The Facebook area starts a login only when the server is known to be reachable, so the test
    // waits for the checker's flag. Otherwise the press would bring up the "not reachable"
    // message.
    HttpChecker checker(api.baseUrl() + "mmr.php");
    ASSERT_TRUE(pumpUntil(*run, [] { return HttpChecker::flag(); }));
    MobileMessage::init();
    // The device's social SDK takes the login and never answers.
    rt::NativeServices::desktopSocialSdk()->timeOut();
    auto screen = connectScreen();
    const auto fb = MobilePreConnectToFacebook::FACEBOOK;
    press(screenX(fb.x + 40), screenY(fb.y + 40));
    // The first press disarms the screen, so this one finds nothing to start.
    press(screenX(fb.x + 40), screenY(fb.y + 40));
    EXPECT_EQ(usage, std::vector<std::string>{"preloaderConnectToFB"}) << "two quick presses, one attempt";
    EXPECT_FALSE(screen->armed());

    // The device's social SDK never answers: the choice is open again, with a word on why.
    run->advance(MobilePreConnectToFacebook::CONNECT_WAIT_MS + 20);
    EXPECT_TRUE(screen->armed());
    ASSERT_TRUE(MobileMessage::isShown());
    EXPECT_EQ(label(MobileMessage::okBox(), "message"), "cannot_connect_to_facebook");
    MobileMessage::pressYes();
    EXPECT_EQ(MobilePopups::fader(), nullptr) << "its ok takes the fader away";

    // An offer of two balances ends the wait: the choice is shown and the screen waits for its outcome.
    press(screenX(fb.x + 40), screenY(fb.y + 40));
    EventDispatcherFW::dispatchEventWith(
        SocialNetworkEvents::SOCIAL_NETWORK_CHOOSE_BALANCE,
        rt::Value::object({{"choose_balance", rt::Value::object({{"guest", rt::Value::object({{"credits", 10}})}})}}));
    // The same step that re-armed the screen above has no effect now, because the offer has ended
    // the wait.
    run->advance(MobilePreConnectToFacebook::CONNECT_WAIT_MS + 20);
    EXPECT_FALSE(screen->armed()) << "no time-out while the player chooses";
    EXPECT_TRUE(MobilePreConnectToFacebookChooseLogin::getInstance()->stage());
    MobilePreConnectToFacebookChooseLogin::getInstance()->hide();
    // This event ends the attempt and re-arms the screen, so the press below can start a new one.
    EventDispatcherFW::dispatchEventWith(SocialNetworkEvents::SOCIAL_NETWORK_NOT_CHANGED);

    // A login refused at once re-arms it too; a later change closes it.
    press(screenX(fb.x + 40), screenY(fb.y + 40));
    EXPECT_FALSE(screen->armed());
    EventDispatcherFW::dispatchEventWith(SocialNetworkEvents::SOCIAL_NETWORK_NOT_CHANGED);
    EXPECT_TRUE(screen->armed());
    press(screenX(fb.x + 40), screenY(fb.y + 40));
    // A changed network means the login succeeded, so the screen closes as it does for a guest,
    // leaving after its animation.
    EventDispatcherFW::dispatchEventWith(SocialNetworkEvents::SOCIAL_NETWORK_CHANGED);
    EXPECT_TRUE(screen->closing());
    frames(30);
    EXPECT_EQ(screen->parent(), nullptr);
}

TEST_F(MobileScreensTest, MessageBoxesShareTheirFunctionsAndCloseTogether) {
    MobileMessage::init();
    // The second call only logs that the boxes exist already.
    MobileMessage::init();
    EXPECT_EQ(logged("MobileMessage::already inited!"), 1u);
    int yes = 0, no = 0, ok = 0;
    MobileMessage::showMessageYesNo(
        "message", "are_you_sure", "yes", [&] { ++yes; }, "no", [&] { ++no; });
    EXPECT_EQ(label(MobileMessage::yesNoBox(), "title"), "message");
    EXPECT_EQ(label(MobileMessage::yesNoBox(), "yes"), "yes");
    EXPECT_TRUE(MobileArt::child(MobileMessage::yesNoBox(), "buttonYesGreen")->visible());
    EXPECT_FALSE(MobileArt::child(MobileMessage::yesNoBox(), "buttonYesBlue")->visible());
    // The two boxes share one set of functions. This call replaces the yes and no functions given
    // above, while the Yes/No box stays on the stage underneath.
    MobileMessage::showMessage("oops", "cannot_connect_to_facebook", "ok", [&] { ++ok; });
    // The last child is drawn on top, so the highest index is the front.
    EXPECT_EQ(list->getChildIndex(MobileMessage::okBox().get()), list->numChildren() - 1) << "the OK box on top";
    ASSERT_TRUE(MobileMessage::yesNoBox()->stage());
    MobileMessage::pressNo();  // the Yes/No box's button now calls the OK box's function
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(yes + no, 0);
    // One press has closed both boxes, not just the one whose button was used.
    EXPECT_FALSE(MobileMessage::isShown());
    MobileMessage::pressYes();  // nothing set: nothing called
    EXPECT_EQ(ok, 1);
}

TEST_F(MobileScreensTest, BeforeTheBoxesAreBuiltAMessageIsLoggedAndNothingIsKept) {
    // The test means something only if no boxes exist yet, so it stops here if an earlier test
    // left them built.
    ASSERT_FALSE(MobileMessage::inited());
    int called = 0;
    MobileMessage::showMessage("message", "connection_problem", "ok", [&] { ++called; });
    MobileMessage::showMessageYesNo(
        "message", "are_you_sure", "yes", [&] { ++called; }, "no", [&] { ++called; });
    EXPECT_EQ(logged("MobileMessage::showMessage - the boxes are not built; \"connection_problem\" is not shown"), 1u);
    EXPECT_EQ(logged("MobileMessage::showMessageYesNo - the boxes are not built; \"are_you_sure\" is not shown"), 1u);
    EXPECT_FALSE(MobileMessage::isShown());
    // The presses would run any function that had been kept. The count staying at 0 shows that
    // neither call stored its own.
    MobileMessage::pressYes();
    MobileMessage::pressNo();
    EXPECT_EQ(called, 0);
}

TEST_F(MobileScreensTest, AnUnknownKeyOrLanguageShowsTheFirstFrame) {
    MobileMessage::init();
    MobileMessage::showMessage("message", "no_such_key", "", nullptr);
    // Frames count from 1, so a key without a matching label leaves the clip on its first frame.
    EXPECT_EQ(MobileArt::clip(MobileMessage::okBox(), "message")->currentFrame(), 1);
    EXPECT_EQ(MobileArt::clip(MobileMessage::okBox(), "ok")->currentFrame(), 1);
    Settings::setSetting("LANGUAGE", "fr");
    MobileMessage::showMessage("message", "connection_problem", "try_again", nullptr);
    EXPECT_EQ(language(MobileMessage::okBox(), "message"), "fr");
    Settings::setSetting("LANGUAGE", "xx");
    MobileMessage::showMessage("message", "connection_problem", "try_again", nullptr);
    // The same box showed "fr" just before, so the text clip has to go back to frame 1, not merely
    // stay where it was.
    EXPECT_EQ(MobileArt::clip(MobileArt::clip(MobileMessage::okBox(), "message"), "txt")->currentFrame(), 1);
}

TEST_F(MobileScreensTest, TheSilencedMessagesAndTheOnesThatStillShow) {
    MobileMessage::init();
    // Silences the setup and connection errors only. The other two messages must still come
    // through.
    MobilePopups::suppressConnectionErrorMessage = true;
    struct Case {
        const char* what;
        std::function<void()> show;
        bool shown;
    };
    const Case cases[] = {
        {"setup error", [] { MobilePopups::onSetupError(); }, false},
        {"connection error", [] { MobilePopups::onConnectionError(); }, false},
        {"server not reachable", [] { MobilePopups::onServerNotReachable(); }, true},
        {"social login failed", [] { MobilePopups::onConnectToFacebookError(); }, true},
    };
    for (const Case& c : cases) {
        c.show();
        EXPECT_EQ(MobileMessage::isShown(), c.shown) << c.what;
        // Closes a box that was shown, so the next case starts with none. After a silenced message
        // there is nothing to close.
        MobileMessage::pressYes();
    }
    MobilePopups::suppressConnectionErrorMessage = false;
    MobilePopups::onConnectionError();
    ASSERT_TRUE(MobileMessage::isShown()) << "without the switch the error shows; its button only closes it";
    MobileMessage::pressYes();
    EXPECT_FALSE(MobileMessage::isShown());
}

TEST_F(MobileScreensTest, UpdateNowOpensTheStoreAndOffersAgainContinueGoesOn) {
    MobileMessage::init();
    // Each store visit is reported, then the store page is opened.
    auto visits = [&](const char* event) { return std::count(usage.begin(), usage.end(), event); };
    int continued = 0;
    MobilePopups::clientUpdateAvailable(nullptr, [&] { ++continued; });
    // Each round presses the update button, then gives the offer two frames to come back.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(MobileMessage::isShown());
        MobileMessage::pressYes();
        frames(2);
    }
    EXPECT_EQ(visits("updateAvailableYes"), 2);
    ASSERT_TRUE(MobileMessage::isShown()) << "the offer is back after each store visit";
    MobileMessage::pressNo();
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(MobilePopups::fader(), nullptr);
    // Three offers: the first one and one after each of the two store visits.
    EXPECT_EQ(std::count(usage.begin(), usage.end(), "updateAvailable"), 3);

    // The critical update cannot be dismissed: every press opens the store again.
    MobilePopups::needCriticalUpdate();
    // No frame is run between the two presses, so the box must still be up and keep its function
    // after the first.
    MobileMessage::pressYes();
    MobileMessage::pressYes();
    EXPECT_TRUE(MobileMessage::isShown());
    EXPECT_EQ(visits("updateCriticalYes"), 2);
}

TEST_F(MobileScreensTest, TheBalanceChoiceShowsBothBalancesAndConfirmsOnce) {
    MobileMessage::init();
    // The choice reads its figures from this static value, so it is set before show().
    MobilePreConnectToFacebookChooseLogin::chooseBalance = rt::Value::object(
        {{"guest",
          rt::Value::object({{"credits", 5000}, {"rating", 200}, {"level", 3}, {"vipStatus", 2}, {"progress", 40}})},
         {"social",
          rt::Value::object({{"credits", 12000}, {"rating", 0}, {"level", 9}, {"vipStatus", 9}, {"progress", 0}})}});
    auto screen = MobilePreConnectToFacebookChooseLogin::getInstance();
    screen->show(list);
    auto text = [&](const char* panel, const char* field) {
        auto f = std::dynamic_pointer_cast<rt::vector::TextField>(
            MobileArt::child(screen->art(), std::string(panel) + "." + field));
        return f ? f->text() : std::string("<none>");
    };
    EXPECT_EQ(text("guest", "creditsValue"), "5000");
    EXPECT_EQ(text("guest", "progressLabel"), "XP: 200");
    EXPECT_EQ(text("guest", "levelTf"), "LEVEL");
    EXPECT_EQ(text("guest", "level"), "3");
    EXPECT_EQ(text("guest", "vipStatus"), "SILVER");
    // The tier clip's frame follows the status, so status 2 stands on frame 2.
    EXPECT_EQ(MobileArt::clip(screen->art(), "guest.vipTier")->currentFrame(), 2);
    EXPECT_EQ(text("social", "vipStatus"), "") << "a tier outside the table has no name";
    auto bar = MobileArt::child(screen->art(), "guest.progressMC");
    ASSERT_TRUE(bar && bar->mask());
    // The bar is cut by a mask as wide as the progress share: 40 gives 0.4 of the bar's width, and
    // the social panel's 0 gives no width at all.
    EXPECT_NEAR(bar->mask()->width(), bar->width() * 0.4, 0.5);
    EXPECT_NEAR(MobileArt::child(screen->art(), "social.progressMC")->mask()->width(), 0, 0.5);

    screen->pressSocial();
    // pressSocial() asks for confirmation through the Yes/No box, so a refusal returns to the
    // choice.
    MobileMessage::pressNo();
    EXPECT_TRUE(screen->stage()) << "No leaves the choice up";
    screen->pressSocial();
    MobileMessage::pressYes();
    // Two presses but one event, as only the confirmed one is recorded.
    EXPECT_EQ(std::count(usage.begin(), usage.end(), "chooseLoginFB"), 1);
    EXPECT_EQ(screen->parent(), nullptr);
    // The offer is cleared once it has been answered.
    EXPECT_TRUE(MobilePreConnectToFacebookChooseLogin::chooseBalance.isNil());
    // Statuses 1 to 7 have names. 0 and 8 lie just outside the table on either side and give an
    // empty one.
    for (int status = 0; status <= 8; ++status)
        EXPECT_EQ(MobilePreConnectToFacebookChooseLogin::vipName(status).empty(), status < 1 || status > 7) << status;
}

TEST_F(MobileScreensTest, TheSplashLoaderPicksItsModuleAndLeavesOneFrameAfterTheEntryArrives) {
    struct Case {
        const char* id;
        const char* module;
    };
    // The first id ends in ".dev" just like the second, yet it must give the local module.
    for (const Case& c : {Case{"air.com.orlimeth.tandrimo.local.dev", android_splash_loader::MODULE_LOCAL},
                          Case{"air.com.orlimeth.tandrimo.dev", android_splash_loader::MODULE_DEV},
                          Case{"air.com.orlimeth.tandrimo", android_splash_loader::MODULE_RELEASE}})
        EXPECT_EQ(android_splash_loader::moduleFor(c.id), c.module) << c.id;

    auto entry = rt::vector::make<rt::vector::Sprite>();
    // Hands out the same sprite whatever module is asked for, so the test can watch when it
    // reaches the stage.
    android_splash_loader::makeEntry = [entry](const std::string&) { return entry; };
    // A window without a size holds the entry back, which lets the test see the splash alone
    // first.
    window->setSize(0, 0);
    auto splash = rt::vector::make<android_splash_loader>();
    list->addChild(splash);
    frames(6);
    ASSERT_TRUE(splash->logoSprite());
    EXPECT_EQ(entry->parent(), nullptr) << "no entry while the window has no size";
    window->setSize(kScreenW, kScreenH);
    // The entry may take a few frames to arrive once the window has a size. The limit of five
    // keeps a failure from looping for good.
    int frame = 0;
    while (!entry->stage() && frame++ < 5) frames(1);
    ASSERT_TRUE(entry->stage());
    // With the entry underneath, the splash still covers it until it leaves one frame later.
    EXPECT_EQ(list->getChildIndex(entry.get()), 0) << "below the splash";
    EXPECT_TRUE(splash->stage()) << "the splash stays until the next frame";
    frames(1);
    EXPECT_EQ(splash->parent(), nullptr);
    EXPECT_TRUE(entry->stage());
}

}  // namespace
