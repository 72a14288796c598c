#include <gtest/gtest.h>

#include "FontAssets.h"
#include "engine/debug/Debug.h"
#include "rt/library/ArtworkLibrary.h"
#include "rt/vector/TextField.h"
#include "support/PopupFixture.h"
#include "support/ReferenceImage.h"
#include "support/SourceTree.h"

namespace {

using Names = std::vector<std::string>;

class PopupDisplayListTest : public PopupFixture {};

TEST_F(PopupDisplayListTest, APopupFadesInOverItsCastAndTakesInputAtTheEnd) {
    auto a = registered<PopupA>();
    a->show();
    ASSERT_TRUE(a->MC.list);
    EXPECT_TRUE(Scene::inCast());
    EXPECT_EQ(Scene::castLayers(), (Names{"BACKGROUND", "BACKGROUND_OVER", "PRIMARY", "PRIMARY_OVER"}));
    EXPECT_TRUE(a->dialogList->visible());
    EXPECT_DOUBLE_EQ(a->MC.list->alpha(), 0);
    EXPECT_FALSE(a->interactionTurnedOn());
    frames(9);  // 0.15 s of 0.3
    EXPECT_GT(a->MC.list->alpha(), 0.2);
    EXPECT_LT(a->MC.list->alpha(), 0.8);
    settle();
    EXPECT_DOUBLE_EQ(a->MC.list->alpha(), 1);
    EXPECT_TRUE(a->interactionTurnedOn());
    // The backdrop under the content, over the whole stage.
    EXPECT_EQ(a->dialogList->getChildAt(0)->name(), UIContainerDisplayList::MODAL_SPRITE);
    // Phones hide at once, without a fade.
    a->hide();
    EXPECT_FALSE(a->isVisible());
}

TEST_F(PopupDisplayListTest, OnDesktopTheHideFadesFirst) {
    Settings::MOBILE = false;
    auto a = registered<PopupA>();
    EXPECT_TRUE(a->useBlurForCast);
    a->show();
    settle();
    a->hide();
    EXPECT_TRUE(a->isVisible());
    EXPECT_TRUE(queue().empty());  // left the queue at once
    frames(6);
    EXPECT_FALSE(a->isVisible());
    EXPECT_EQ(dialogEvents(), (Names{"DIALOG_SHOW_EVENT CreditsForYou", "DIALOG_HIDE_EVENT CreditsForYou"}));
}

TEST_F(PopupDisplayListTest, APopupWithoutTheQueueShowsOverAnActiveCastWithoutANewOne) {
    auto a = registered<PopupA>();
    auto b = UIContainer::getInstance<PopupB>();  // not registered: shown directly
    a->show();
    auto picture = Scene::castBitmap();
    b->show();
    EXPECT_TRUE(a->isVisible());
    EXPECT_TRUE(b->isVisible());
    EXPECT_EQ(Scene::castBitmap(), picture);
    EXPECT_EQ(queueShort(), (Names{"CreditsForYou"}));
    b->hide();
    EXPECT_TRUE(a->isVisible());
}

TEST_F(PopupDisplayListTest, ASkinChangeDropsTheClassLeftAndNamesTheNewMovie) {
    auto a = UIContainer::getInstance<PopupA>();
    EXPECT_EQ(a->classReference, "Dialogs_dialog_CreditsForYou");
    EXPECT_EQ(a->movieName, "CreditsForYou");
    a->setSKIN_MODIFIER("xmas");
    EXPECT_FALSE(Framework::libraryClasses().getClassByName("Dialogs_dialog_CreditsForYou"));
    EXPECT_EQ(a->movieName, "CreditsForYou_xmas");
    EXPECT_EQ(a->classReference, "Dialogs_dialog_CreditsForYou_xmas");
    a->setSKIN_MODIFIER("xmas");  // the same skin: nothing
    a->setSKIN_MODIFIER("");
    EXPECT_EQ(a->movieName, "CreditsForYou");
    EXPECT_EQ(a->sourceClasses, (Names{"Dialogs_dialog_CreditsForYou", "Dialogs_dialog_CreditsForYou_xmas",
                                       "Dialogs_dialog_CreditsForYou"}));
}

// A popup whose look cannot be made never stays as a bare backdrop over the
// lobby: whether its movie never came or came without its class, it leaves
// the stage and the queue, the cast goes, the player is told each time, the
// missing class is reported once, and the queue goes on.
TEST_F(PopupDisplayListTest, APopupWhoseLookCannotBeMadeLeavesTheSceneAndSaysSo) {
    std::vector<std::string> told;
    PopupDisplayList::lookMissing = [&](const std::string& popup) { told.push_back(shortName(popup)); };
    auto a = registered<PopupA>();
    auto d = registered<PopupD>();  // no artwork for its row
    d->show();
    EXPECT_EQ(queueShort(), (Names{"ChooseAvatar"})) << "waiting for its movie";
    // The movie fails for good: with no content server set, every attempt fails at once.
    for (int frame = 0; frame < 60 && told.empty(); ++frame) frames(1);
    EXPECT_EQ(d->loadingAttempts, PopupDisplayList::MAX_LOADING_ATTEMPTS);
    // A movie that came without the class, shown by the queue.
    d->show(true);
    frames(2);
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(queue().empty());
    EXPECT_FALSE(Scene::inCast()) << "the lobby is not left darkened";
    EXPECT_EQ(told, (Names{"ChooseAvatar", "ChooseAvatar"}));
    d->show(true);
    const std::string log = Debug::getAllLog("\n");
    size_t reports = 0;
    for (size_t at = log.find("class not found Dialogs_dialog_ChooseAvatar"); at != std::string::npos;
         at = log.find("class not found Dialogs_dialog_ChooseAvatar", at + 1))
        ++reports;
    EXPECT_EQ(reports, 1u);
    a->show();
    settle();
    EXPECT_TRUE(a->isVisible()) << "the queue goes on";
}

// The demo content's dialog frame as the look of a popup over the lobby: the
// lower layers darkened into one picture, the popup's backdrop over them.
TEST_F(PopupDisplayListTest, APopupOverTheDarkenedScene) {
    FontAssets::init();
    auto library = rt::library::ArtworkLibrary::loadFile(testsupport::contentDir() + "/artwork/Dialogs.art", "Dialogs");
    ASSERT_TRUE(library);
    auto frame = library->getDefinition("Dialogs_DialogFrame");
    ASSERT_TRUE(frame);
    Framework::libraryClasses().push(LibraryClass::define(
        "Dialogs_dialog_WelcomeDialog", [frame] { return std::static_pointer_cast<void>(frame->create().object); }));
    // The lobby behind: a sky, a stripe of grass and three machines.
    auto lobby = Scene::getChild("lobby");
    lobby->graphics().beginFill(0x99d5c9);
    lobby->graphics().drawRect(0, 500, 854, 140);
    for (int i = 0; i < 3; ++i) {
        lobby->graphics().beginFill(i == 1 ? 0xe94f37 : 0xf2c14e);
        lobby->graphics().drawRoundRect(90 + i * 250, 220, 170, 260, 24, 24);
    }
    auto a = registered<PopupE>();
    a->show();
    settle();
    ASSERT_TRUE(a->MC.list);
    auto* look = dynamic_cast<rt::vector::Container*>(a->MC.list.get());
    ASSERT_TRUE(look);
    auto title = std::dynamic_pointer_cast<rt::vector::TextField>(look->getChildByName("title"));
    ASSERT_TRUE(title);
    title->setText("WELCOME BACK");
    auto message = std::dynamic_pointer_cast<rt::vector::TextField>(look->getChildByName("message"));
    ASSERT_TRUE(message);
    message->setText("Your daily gift of 5000 credits is waiting.");
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "popup_over_darkened_scene"));
}

}  // namespace
