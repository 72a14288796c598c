/*
 * Checks that the welcome dialog shows its translated button label and that closing it, by either
 * button, starts the login promotions. Most tests draw the dialog from a small panel built in the
 * fixture, while one loads the demo artwork and compares a picture. Calls to the promotions are
 * read back from the application journal, which is installed before any dialog exists. The artwork
 * class has to be registered before the dialog is created.
 */
#include <gtest/gtest.h>

#include "ApplicationLinks.h"
#include "FontAssets.h"
#include "engine/classes/Locale.h"
#include "rt/core/Json.h"
#include "rt/library/ArtworkLibrary.h"
#include "rt/vector/Container.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/Sprite.h"
#include "rt/vector/TextField.h"
#include "support/ApplicationJournal.h"
#include "support/PopupFixture.h"
#include "support/ReferenceImage.h"
#include "support/SourceTree.h"
#include "view/popups/common/WelcomeDialog.h"

namespace {

class WelcomeDialogTest : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        testsupport::ApplicationJournal::install();
        Settings::setSetting("LANGUAGE", "en");
        Settings::setSetting("NETWORK", "gst");
        Locale::setGameTokens(rt::json::parse(R"({"PLAY_NOW!": {"all": {"en": "PLAY NOW!"}}})").value);
        // The name must match the test's name exactly: after a rename the panel below would be
        // registered for that test as well. Returning here also leaves `dialog` null until the
        // test sets it.
        if (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) == "TheDemoArtOverTheLobby")
            return;  // that test registers the demo content's art
        // The art: a panel with the button and its label on it.
        Framework::libraryClasses().push(LibraryClass::define(WelcomeDialog::SYMBOL, [] {
            // The button and label are added on top of the fixture's common panel, which brings
            // the "btnClose" that one test clicks.
            auto look = std::static_pointer_cast<rt::vector::Container>(panel());
            auto btn = std::make_shared<rt::vector::Sprite>();
            btn->setName("btn");
            btn->graphics().beginFill(0x2e9e44);
            btn->graphics().drawRect(0, 0, 200, 60);
            btn->setX(100);
            btn->setY(200);
            look->addChild(btn);
            // The label is a sibling added after the button and lies over it, so it would catch
            // the mouse itself if it stayed enabled.
            auto label = std::make_shared<rt::vector::TextField>();
            label->setName("btnTf");
            label->setX(100);
            label->setY(210);
            look->addChild(label);
            // The pointer becomes a DisplayObject before it becomes void, because a void pointer
            // may only be turned back into the type it was made from.
            return std::static_pointer_cast<void>(std::static_pointer_cast<rt::vector::DisplayObject>(look));
        }));
        dialog = registered<WelcomeDialog>();
    }
    rt::vector::Container* look() const { return dynamic_cast<rt::vector::Container*>(dialog->MC.list.get()); }
    // The child must exist, as the lookup is dereferenced unchecked. The event goes directly to
    // it, then the dialog gets time to close.
    void click(const std::string& child) {
        rt::Event e(rt::vector::MouseEvent::CLICK);
        look()->getChildByName(child)->dispatchEvent(e);
        settle();
    }
    // Keeps the journal's order and drops all other records; `rfind` with position 0 matches only
    // at the start of the text.
    std::vector<std::string> promotions() const {
        std::vector<std::string> out;
        for (const auto& r : testsupport::ApplicationJournal::record())
            if (r.rfind("promotions.", 0) == 0) out.push_back(r);
        return out;
    }
    std::shared_ptr<WelcomeDialog> dialog;
};

TEST_F(WelcomeDialogTest, TheButtonClosesItAndThenThePromotionsOfTheLoginBegin) {
    PopupManager::showPopup(WelcomeDialog::QUALIFIED_NAME);
    settle();
    ASSERT_TRUE(dialog->isVisible());
    ASSERT_TRUE(look());
    auto label = std::dynamic_pointer_cast<rt::vector::TextField>(look()->getChildByName("btnTf"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), "PLAY NOW!");
    EXPECT_FALSE(label->mouseEnabled());  // clicks on the label reach the button
    // Showing the dialog must not start the promotions, so the records found later can only come
    // from the click.
    EXPECT_TRUE(promotions().empty());
    click("btn");
    EXPECT_FALSE(dialog->isVisible());
    // Order counts: the promotions are initialised first and then the next one is shown for
    // "login".
    EXPECT_EQ(promotions(), (std::vector<std::string>{"promotions.initPromos", "promotions.showNextPromo login"}));
}

TEST_F(WelcomeDialogTest, ItsCloseButtonStartsThePromotionsToo) {
    PopupManager::showPopup(WelcomeDialog::QUALIFIED_NAME);
    settle();
    click("btnClose");
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(promotions(), (std::vector<std::string>{"promotions.initPromos", "promotions.showNextPromo login"}));
}

TEST_F(WelcomeDialogTest, TheDemoArtOverTheLobby) {
    FontAssets::init();
    auto library = rt::library::ArtworkLibrary::loadFile(
        testsupport::contentDir() + "/artwork/popups/WelcomeDialog.art", "popups/WelcomeDialog");
    ASSERT_TRUE(library);
    auto look = library->getDefinition(WelcomeDialog::SYMBOL);
    ASSERT_TRUE(look);
    Framework::libraryClasses().push(LibraryClass::define(
        WelcomeDialog::SYMBOL, [look] { return std::static_pointer_cast<void>(look->create().object); }));
    // Three cards at x 90, 340 and 590, the middle one in another colour, give the picture a lobby
    // for the dialog to cover.
    auto lobby = Scene::getChild("lobby");
    for (int i = 0; i < 3; ++i) {
        lobby->graphics().beginFill(i == 1 ? 0xe94f37 : 0xf2c14e);
        lobby->graphics().drawRoundRect(90 + i * 250, 220, 170, 260, 24, 24);
    }
    dialog = registered<WelcomeDialog>();
    PopupManager::showPopup(WelcomeDialog::QUALIFIED_NAME);
    settle();
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "welcome_dialog"));
}

}  // namespace
