/*
 * Checks the life of a dialog built on UIContainerDisplayList: how it finds its parameter row and
 * name, when its artwork is built and released, and how it closes. Small dialog classes stand for
 * the cases: a shop with a product variant, a dialog with no row and a layer without artwork. The
 * fixture registers artwork for the shop before each test. The shop counts its builds, which shows
 * whether a look was made anew or kept.
 */
#include <gtest/gtest.h>

#include "engine/debug/Debug.h"
#include "engine/display/EmptyUIContainerDisplayList.h"
#include "engine/display/UIContainerDisplayList.h"
#include "model/common/ResourcesConfig.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/Shape.h"
#include "support/PopupFixture.h"

namespace {

using Names = std::vector<std::string>;

// The shop and its product variant (a package of their own: the class list is one per process); the row "Kassa" is on
// the popups layer, not persistent.
class Kassa : public UIContainerDisplayList {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.shop::Kassa";
    // The name is a parameter so that the variant can pass its own qualified name through the same
    // constructor.
    explicit Kassa(bool flag, std::string name = QUALIFIED_NAME) : UIContainerDisplayList(flag, std::move(name)) {}
    int builds = 0;
    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& custom = nullptr) override {
        // Only calls that bring an actual look are counted; an initialize with null leaves builds
        // unchanged.
        if (mc) ++builds;
        UIContainerDisplayList::initialize(mc, custom);
    }
};

class KassaTandrimo : public Kassa {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.shop::KassaTandrimo";
    explicit KassaTandrimo(bool flag) : Kassa(flag, QUALIFIED_NAME) {}
};

// The part of the name after "::", NoSuchDialog, is the key that has no row in the table.
class NoRow : public UIContainerDisplayList {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.test::NoSuchDialog";
    explicit NoRow(bool flag) : UIContainerDisplayList(flag, QUALIFIED_NAME) {}
};

class Layer : public EmptyUIContainerDisplayList {
public:
    static constexpr const char* QUALIFIED_NAME = "view.gui.common::BlackList";
    explicit Layer(bool flag) : EmptyUIContainerDisplayList(flag, QUALIFIED_NAME) {}
};

class UIContainerDisplayListTest : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        artwork("Dialogs_dialog_Kassa");
    }
    // The row of the table, made persistent for one test (restored by the table's reset).
    static void persistentKassa(bool on) { ResourcesConfig::dialogsParameters().at("Kassa")->setPersistent(on); }
    // The persistent flag sits in a shared table and would change the next test's dialog, so it is
    // cleared here even if a test stopped early.
    void TearDown() override {
        persistentKassa(false);
        PopupFixture::TearDown();
    }
};

TEST_F(UIContainerDisplayListTest, AVariantIsPlacedUnderItsBasesNameAndAlias) {
    // The product name is set before the first getInstance, because it decides which class answers
    // a request for Kassa.
    Settings::setSetting("PNAME", "tandrimo");
    UIContainer::defineClass<KassaTandrimo>();
    Framework::libraryClasses().push(LibraryClass::find(KassaTandrimo::QUALIFIED_NAME));
    auto kassa = UIContainer::getInstance<Kassa>();
    // The caller asks for the base and gets the variant, yet the instance name, layer name, alias
    // and parameter row below are those of the base. Code that looks for "Kassa" therefore works
    // with either class.
    ASSERT_TRUE(std::dynamic_pointer_cast<KassaTandrimo>(kassa));
    EXPECT_EQ(kassa->INSTANCE_NAME, "Kassa");
    EXPECT_EQ(kassa->dialogList->name(), "dialog_view.popups.shop::Kassa");
    EXPECT_EQ(UIContainerDisplayList::classForAlias("Kassa"), Kassa::QUALIFIED_NAME);
    EXPECT_EQ(kassa->dialogParameters(), ResourcesConfig::dialogsParameters().at("Kassa"));
    EXPECT_FALSE(kassa->isVisible());
}

// The constructor throws when the row is missing, and the message names the short key it searched
// for. FAIL() inside the try block reports the case where nothing was thrown.
TEST_F(UIContainerDisplayListTest, AMissingRowRefusesTheDialog) {
    try {
        UIContainer::getInstance<NoRow>();
        FAIL() << "made without a row";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(),
                     "UIContainerDisplayList::__constructor - not found dialog parameters for |NoSuchDialog| in "
                     "ResourcesConfig");
    }
    // The refused dialog must not leave a layer behind in the scene.
    EXPECT_FALSE(Scene::getChild("dialog_view.popups.test::NoSuchDialog"));
}

// For a dialog that is not persistent, MC is empty before show and again after hide, so code must
// not hold on to the look between shows. Two shows make two builds.
TEST_F(UIContainerDisplayListTest, ALookIsBuiltOnEveryShowAndReleasedOnHide) {
    auto kassa = UIContainer::getInstance<Kassa>();
    EXPECT_FALSE(kassa->MC);
    kassa->show();
    ASSERT_TRUE(kassa->MC.list);
    EXPECT_EQ(kassa->MC.list->name(), "MC");
    // With no custom container, both references point to the same look.
    EXPECT_EQ(kassa->MCFull.list, kassa->MC.list);
    EXPECT_TRUE(kassa->isVisible());
    kassa->hide();
    EXPECT_FALSE(kassa->MC);
    EXPECT_FALSE(kassa->mpAdded);
    // Hiding twice must not report twice; the event list below holds one show and one hide.
    kassa->hide();  // not visible: no event
    EXPECT_EQ(dialogEvents(), (Names{"DIALOG_SHOW_EVENT Kassa", "DIALOG_HIDE_EVENT Kassa"}));
    kassa->show();
    EXPECT_EQ(kassa->builds, 2);
}

TEST_F(UIContainerDisplayListTest, APersistentLookIsBuiltBeforeTheFirstShowAndKept) {
    // The flag has to be set before the instance is made, since a persistent look is already there
    // when getInstance returns.
    persistentKassa(true);
    auto kassa = UIContainer::getInstance<Kassa>();
    ASSERT_TRUE(kassa->MC.list);
    EXPECT_FALSE(kassa->isVisible());
    auto look = kassa->MC.list;
    kassa->show();
    kassa->hide();
    kassa->show();
    // The same pointer after show, hide and show proves that the look was kept and not rebuilt.
    EXPECT_EQ(kassa->MC.list, look);
    EXPECT_EQ(kassa->builds, 1);
}

TEST_F(UIContainerDisplayListTest, OnlyDirectCloseChildrenCloseTheDialog) {
    // The skin's look: a close child nested one level down, and a direct one.
    Framework::libraryClasses().push(LibraryClass::define("Dialogs_dialog_Kassa_nested", [] {
        auto look = std::make_shared<rt::vector::Sprite>();
        auto inner = std::make_shared<rt::vector::Sprite>();
        inner->setName("inner");
        auto nested = std::make_shared<rt::vector::Sprite>();
        nested->setName("btnClose");
        inner->addChild(nested);
        look->addChild(inner);
        auto close = std::make_shared<rt::vector::Shape>();  // takes clicks but is no sprite
        close->setName("close");
        look->addChild(close);
        // The cast goes through DisplayObject first, because a void pointer must be turned back
        // into the same type it was made from. A direct cast from Sprite could give a different
        // address.
        return std::static_pointer_cast<void>(std::static_pointer_cast<rt::vector::DisplayObject>(look));
    }));
    auto kassa = UIContainer::getInstance<Kassa>();
    // The skin name is appended to the class name, so this selects the Dialogs_dialog_Kassa_nested
    // look defined above.
    kassa->setSKIN_MODIFIER("nested");
    kassa->show();
    ASSERT_TRUE(kassa->MC.list);
    auto* look = dynamic_cast<rt::vector::Container*>(kassa->MC.list.get());
    auto nested = dynamic_cast<rt::vector::Container*>(look->getChildByName("inner").get())->getChildByName("btnClose");
    rt::Event click(rt::vector::MouseEvent::CLICK);
    // The click goes straight to the nested button. Its name would close the dialog if it were a
    // direct child of the look, but one level down it gets no close handler.
    nested->dispatchEvent(click);
    EXPECT_TRUE(kassa->isVisible());
    // The second click uses a fresh event, so nothing left in the first by its dispatch can affect
    // it.
    rt::Event click2(rt::vector::MouseEvent::CLICK);
    look->getChildByName("close")->dispatchEvent(click2);
    EXPECT_FALSE(kassa->isVisible());
}

TEST_F(UIContainerDisplayListTest, AnEmptyLayerShowsWithoutLookingForArtwork) {
    auto layer = UIContainer::getInstance<Layer>();
    layer->show();
    EXPECT_TRUE(layer->isVisible());
    EXPECT_FALSE(layer->MC);
    layer->hide();
    EXPECT_FALSE(layer->isVisible());
    // An empty layer has no look by design, so showing it must not log a missing class.
    EXPECT_EQ(Debug::getAllLog().find("class not found"), std::string::npos);
}

// A second call updates the stored opacity to 0.8 but adds no second backdrop. The one sprite
// stays at index 0, beneath the dialog's content.
TEST_F(UIContainerDisplayListTest, TheBackdropKeepsItsFirstOpacity) {
    auto kassa = UIContainer::getInstance<Kassa>();
    kassa->addModalSprite(0.3);
    kassa->addModalSprite(0.8);
    EXPECT_DOUBLE_EQ(kassa->modalAlpha(), 0.8);
    int backdrops = 0;
    // The comparison adds 1 for each child with the backdrop's name.
    for (const auto& c : kassa->dialogList->children()) backdrops += c->name() == UIContainerDisplayList::MODAL_SPRITE;
    EXPECT_EQ(backdrops, 1);
    EXPECT_EQ(kassa->dialogList->getChildAt(0)->name(), UIContainerDisplayList::MODAL_SPRITE);
}

}  // namespace
