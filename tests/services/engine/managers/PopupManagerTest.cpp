/*
 * Follows popups through PopupManager's queue, whose head is the popup on screen. showPopup puts a
 * popup at the head and hides the one there, pushPopup appends, and hiding the head brings on the
 * next. While popups are up the scene is held in a cast, which is undone a frame after the queue
 * empties, so many checks need frames(1) first. The later tests cover registration, product
 * variants and popups whose artwork must be downloaded.
 */
#include <gtest/gtest.h>

#include "engine/debug/Debug.h"
#include "rt/io/Storage.h"
#include "support/NetWait.h"
#include "support/PopupFixture.h"
#include "support/TempDir.h"
#include "testserver/TestServer.h"

namespace {

using Names = std::vector<std::string>;

class PopupManagerTest : public PopupFixture {};

TEST_F(PopupManagerTest, AShownPopupPreemptsTheHeadWhichComesBackWhenItCloses) {
    auto a = registered<PopupA>();
    auto b = registered<PopupB>();
    a->show();
    EXPECT_TRUE(a->isVisible());
    EXPECT_TRUE(Scene::inCast());
    EXPECT_TRUE(PopupManager::isNowPopupDisplayed());
    PopupManager::showPopup(PopupB::QUALIFIED_NAME);
    // The preempted popup is hidden but keeps its place behind the new head, which is why it can
    // come back.
    EXPECT_EQ(queueShort(), (Names{"DailyBonus", "CreditsForYou"}));
    EXPECT_FALSE(a->isVisible());
    EXPECT_TRUE(b->isVisible());
    // Behind the second popup the cast stays as it was.
    EXPECT_TRUE(Scene::inCast());

    // Hiding the head takes it out of the queue and shows the next one within the same call.
    b->hide();
    EXPECT_EQ(queueShort(), (Names{"CreditsForYou"}));
    EXPECT_TRUE(a->isVisible());
    EXPECT_TRUE(Scene::inCast());
    frames(1);
    EXPECT_TRUE(Scene::inCast());  // a popup is still queued

    a->hide();
    EXPECT_TRUE(queue().empty());
    EXPECT_FALSE(PopupManager::isNowPopupDisplayed());
    EXPECT_TRUE(Scene::inCast());  // undone on the next frame
    EXPECT_EQ(announced("POPUPS_LIST_IS_CLEAR"), 0);
    frames(1);
    EXPECT_FALSE(Scene::inCast());
    // Only that the event was raised is checked, not how often.
    EXPECT_GT(announced("POPUPS_LIST_IS_CLEAR"), 0);
    EXPECT_EQ(dialogEvents(), (Names{"DIALOG_SHOW_EVENT CreditsForYou", "DIALOG_HIDE_EVENT CreditsForYou",
                                     "DIALOG_SHOW_EVENT DailyBonus", "DIALOG_HIDE_EVENT DailyBonus",
                                     "DIALOG_SHOW_EVENT CreditsForYou", "DIALOG_HIDE_EVENT CreditsForYou"}));
    // One opening sound per popup brought to the screen.
    EXPECT_EQ(sound->played, (Names(3, "sounds_sound:usual_popup_open")));
}

TEST_F(PopupManagerTest, APushedPopupWaitsItsTurnAndAnEmptyQueueUndoesTheCast) {
    auto a = registered<PopupA>();
    auto b = registered<PopupB>();
    auto c = registered<PopupC>();
    PopupManager::pushPopup(PopupA::QUALIFIED_NAME);  // an empty queue shows at once
    EXPECT_TRUE(a->isVisible());
    PopupManager::pushPopup(PopupB::QUALIFIED_NAME);
    PopupManager::pushPopup(PopupC::QUALIFIED_NAME);
    PopupManager::pushPopup(PopupB::QUALIFIED_NAME);  // moves to the end
    PopupManager::pushPopup(PopupA::QUALIFIED_NAME);  // the head: nothing
    // The queue went from A, B, C to A, C, B: pushing a waiting popup again moves it to the end,
    // while pushing the head changes nothing.
    EXPECT_EQ(queueShort(), (Names{"CreditsForYou", "BlackList", "DailyBonus"}));
    EXPECT_FALSE(b->isVisible());
    EXPECT_FALSE(c->isVisible());
    PopupManager::showPopup(PopupA::QUALIFIED_NAME);  // already the head: no hide, no sound
    // Only the first popup has come to the screen so far. The waiting ones make no sound until
    // their turn.
    EXPECT_EQ(sound->played.size(), 1u);

    a->hide();
    EXPECT_TRUE(c->isVisible());
    c->hide();
    EXPECT_TRUE(b->isVisible());
    b->hide();
    EXPECT_TRUE(Scene::inCast());
    frames(1);
    EXPECT_FALSE(Scene::inCast());
    EXPECT_GT(announced("POPUPS_LIST_IS_CLEAR"), 0);
}

TEST_F(PopupManagerTest, ThePictureStaysForAPopupShownInTheFrameTheLastOneClosed) {
    auto a = registered<PopupA>();
    auto b = registered<PopupB>();
    a->show();
    // Kept to compare with later: the second popup must stand before this same picture and not a
    // newly taken one.
    auto picture = Scene::castBitmap();
    a->hide();
    // Shown before a frame has passed, so the undoing of the cast that the hide left for the next
    // frame must find the queue in use again and not go ahead.
    b->show();
    frames(2);
    EXPECT_TRUE(Scene::inCast());
    EXPECT_EQ(Scene::castBitmap(), picture);
    EXPECT_TRUE(b->isVisible());
    b->hide();
    frames(1);
    EXPECT_FALSE(Scene::inCast());
}

TEST_F(PopupManagerTest, ClearingTheListLeavesTheShownPopupAndUndoesItsCast) {
    auto a = registered<PopupA>();
    registered<PopupB>();
    a->show();
    PopupManager::pushPopup(PopupB::QUALIFIED_NAME);
    // Empties the queue without hiding anything, so the popup on screen is from now on no longer
    // its head.
    PopupManager::clearDisplayList();
    EXPECT_TRUE(queue().empty());
    EXPECT_TRUE(a->isVisible());
    frames(1);
    EXPECT_FALSE(Scene::inCast());
    // The waiting popup was dropped with the list, so closing this one must not bring it on.
    a->hide();
    EXPECT_FALSE(UIContainer::getInstance<PopupB>()->isVisible());
}

TEST_F(PopupManagerTest, StopHidesTheHeadAndStartShowsTheNext) {
    auto a = registered<PopupA>();
    auto b = registered<PopupB>();
    a->show();
    PopupManager::pushPopup(PopupB::QUALIFIED_NAME);
    // With false the manager is disabled but the head is left alone. Without the argument, as
    // below, the head is hidden and leaves the queue.
    PopupManager::stop(false);  // the head stays on screen and queued
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(queue().size(), 2u);
    PopupManager::start();
    PopupManager::stop();
    EXPECT_FALSE(a->isVisible());
    EXPECT_FALSE(b->isVisible());  // disabled: nothing comes on
    EXPECT_EQ(queueShort(), (Names{"DailyBonus"}));
    PopupManager::sendActionTypeToCurrentPopup("hide");  // disabled: nothing
    // Starting again shows the head that was left waiting, with no new push.
    PopupManager::start();
    EXPECT_TRUE(b->isVisible());
    // Unlike hiding the head, this empties the queue, so no next popup follows.
    PopupManager::hideAllPopups();
    EXPECT_FALSE(b->isVisible());
    EXPECT_TRUE(queue().empty());
}

TEST_F(PopupManagerTest, RegistrationRules) {
    PopupManager::showPopup(PopupA::QUALIFIED_NAME);
    PopupManager::pushPopup(PopupA::QUALIFIED_NAME);
    // An unregistered name is logged and otherwise ignored. It neither enters the queue nor
    // throws.
    EXPECT_TRUE(queue().empty());
    std::string log = Debug::getAllLog();
    EXPECT_NE(log.find("PopupManager::showPopup - view.popups.test::CreditsForYou was not added before showed!"),
              std::string::npos);
    EXPECT_NE(log.find("PopupManager::pushPopupToDisplayList - view.popups.test::CreditsForYou was not added"),
              std::string::npos);

    // Without initialisation the instance is made when it first reaches the head.
    PopupManager::addPopup<PopupA>(false);
    // False at registration puts off construction, so there is no instance to return until
    // showPopup needs one.
    EXPECT_FALSE(PopupManager::getPopup(PopupA::QUALIFIED_NAME));
    auto data = std::make_shared<UIContainerData>();
    PopupManager::showPopup(PopupA::QUALIFIED_NAME, data);
    auto a = PopupManager::getPopup(PopupA::QUALIFIED_NAME);
    ASSERT_TRUE(a);
    EXPECT_EQ(a, UIContainer::getInstance<PopupA>());
    // The same data object passed to showPopup must reach the instance, even though that instance
    // is made during the call.
    EXPECT_EQ(a->dialogData, data);
    EXPECT_TRUE(a->isVisible());

    // While every show is turned into an append, the head is not preempted.
    registered<PopupB>();
    PopupManager::pushAllPopups = true;
    PopupManager::showPopup(PopupB::QUALIFIED_NAME);
    EXPECT_EQ(queueShort(), (Names{"CreditsForYou", "DailyBonus"}));
    EXPECT_TRUE(a->isVisible());
}

// A product variant of a registered popup is found under its base's name.
class DailyBonusTandrimo : public PopupB {
public:
    // Hides the base's constant. The name is that of the base with the product's name,
    // capitalised, at the end.
    static constexpr const char* QUALIFIED_NAME = "view.popups.test::DailyBonusTandrimo";
    explicit DailyBonusTandrimo(bool flag) : PopupB(flag) {}
};

TEST_F(PopupManagerTest, AVariantIsFoundThroughItsBase) {
    // The product name decides which variant is looked for, so it is set before the popup is
    // registered.
    Settings::setSetting("PNAME", "tandrimo");
    Framework::libraryClasses().push(LibraryClass::define(DailyBonusTandrimo::QUALIFIED_NAME, [] {
        // The pointer becomes a UIContainer pointer before its type is erased. Whoever casts it
        // back from void must use that same type to get a valid object.
        return std::static_pointer_cast<void>(UIContainer::Ptr(new DailyBonusTandrimo(true)));
    }));
    PopupManager::addPopup<PopupB>();
    auto shown = PopupManager::getPopup(PopupB::QUALIFIED_NAME);
    ASSERT_TRUE(std::dynamic_pointer_cast<DailyBonusTandrimo>(shown));
    EXPECT_TRUE(PopupManager::check("view.popups.test::DailyBonusTandrimo"));
    shown->show();
    // The variant is queued as the popup it stands for, so the lookup by instance finds it at the
    // head.
    EXPECT_EQ(PopupManager::getIndex(*shown), 0);
    EXPECT_TRUE(shown->isVisible());
    shown->hide();
    EXPECT_TRUE(queue().empty());
}

// Artwork that has to be fetched: a popup without a library class, fetched
// from the installed folder, where no movie lies.
class PopupArtworkTest : public PopupManagerTest {
protected:
    void SetUp() override {
        // The base set-up comes first, so that the settings below are written over the state it
        // leaves.
        PopupManagerTest::SetUp();
        root.useAsStorageRoot();
        rt::Storage::setInstallDir(install.path());
        Settings::OFFLINE_BEHAVIOR = true;
        Settings::setSetting("MODE", "PRODUCTION");
        // Both server addresses lead to ports where nothing answers, so a fetch cannot be rescued
        // by the alternative server.
        Settings::setSetting("STATIC_SERVER_SRC", "127.0.0.1:" + std::to_string(testserver::TestServer::deadPort()));
        Settings::setSetting("STATIC_SERVER_SRC_ALT",
                             "127.0.0.1:" + std::to_string(testserver::TestServer::deadPort()));
    }
    static int count(const std::string& text) {
        std::string log = Debug::getAllLog();
        int n = 0;
        // The search goes on one character after each match, so overlapping matches would count
        // too.
        for (auto at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++n;
        return n;
    }
    TempDir root, install;
};

TEST_F(PopupArtworkTest, AMovieThatNeverLoadsEndsAfterItsAttemptsAndTheQueueGoesOn) {
    auto d = registered<PopupD>();
    auto a = registered<PopupA>();
    d->show();
    PopupManager::pushPopup(PopupA::QUALIFIED_NAME);
    EXPECT_EQ(queueShort(), (Names{"ChooseAvatar", "CreditsForYou"}));
    // Loading runs through the event loop, so the loop is pumped until the failed popup has given
    // up its turn and the next one is visible.
    ASSERT_TRUE(pumpUntil(run, [&] { return a->isVisible(); }));
    EXPECT_EQ(d->loadingAttempts, PopupDisplayList::MAX_LOADING_ATTEMPTS);
    EXPECT_FALSE(d->loadingInProgress);
    // The failure is logged once at the end, not once for each attempt.
    EXPECT_EQ(count("Can`t load popups/ChooseAvatar.art"), 1);
    EXPECT_EQ(count("Can't show view.popups.test::ChooseAvatar. Movie not loaded."), 1);
    EXPECT_EQ(queueShort(), (Names{"CreditsForYou"}));
    EXPECT_FALSE(d->isVisible());

    // Attempts spent: a later show starts nothing and gives its turn up at once.
    a->hide();
    PopupManager::pushPopup(PopupD::QUALIFIED_NAME);
    // Pushing to an empty queue would show the popup at once. With no attempts left it is taken
    // out again within the same call.
    EXPECT_TRUE(queue().empty());
    // The log was not cleared, so 2 means one more line than before.
    EXPECT_EQ(count("Can`t load popups/ChooseAvatar.art"), 2);
    frames(1);
    EXPECT_FALSE(Scene::inCast());
}

TEST_F(PopupArtworkTest, ArtworkThatArrivesLaterShowsThePopup) {
    auto d = registered<PopupD>();
    // Fetches without queueing, so the popup must stay hidden whatever the outcome.
    d->load();  // fetch only
    // The wait is on the loading flag because this fetch fails, and visibility would never change.
    ASSERT_TRUE(pumpUntil(run, [&] { return !d->loadingInProgress; }));
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->loadingAttempts, 1);
    // The class arrives by other means (a pack): the next show needs no download.
    artwork("Dialogs_dialog_ChooseAvatar");
    d->show();
    EXPECT_TRUE(d->isVisible());
    // Still 1 after the show: the artwork was taken from the library and no further attempt was
    // started.
    EXPECT_EQ(d->loadingAttempts, 1);
    EXPECT_TRUE(d->MC.list);
}

}  // namespace
