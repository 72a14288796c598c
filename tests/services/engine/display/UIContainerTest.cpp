/*
 * Tests the base dialog class: one instance per class with a product variant in its place,
 * alignment of the look to the stage, show and hide events, actions by name and the lookup of
 * skinned classes. The dialogs are small subclasses, and Panel makes its own 400 x 300 look, so
 * positions and sizes can be worked out by hand. Alignment combines the dialog's record with the
 * stage size and the scale factor, which the fixture sets in one step. Instances, scene, settings
 * and popup queue are shared static state, so each test starts from a reset.
 */
#include <gtest/gtest.h>

#include "Framework.h"
#include "engine/debug/Debug.h"
#include "engine/display/UIContainer.h"
#include "engine/display/scene/Scene.h"
#include "engine/display/scene/SceneGpu.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/managers/PopupManager.h"
#include "framework/ApplicationDimensions.h"
#include "model/common/Settings.h"
#include "rt/core/StaticState.h"
#include "rt/engine/RuntimeStage.h"
#include "rt/scene/Quad.h"
#include "support/CoreState.h"
#include "support/ServicesLinks.h"

namespace {

class Kassa : public UIContainer {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.common.kassa::Kassa";
    // The name is a parameter so that a subclass can pass its own and be known under it.
    explicit Kassa(bool flag, std::string name = QUALIFIED_NAME) : UIContainer(flag, std::move(name)) {}
};

// The product variant: its name is the plain class's name followed by the product name from SetUp,
// tandrimo, with a capital first letter.
class KassaTandrimo : public Kassa {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.common.kassa::KassaTandrimo";
    explicit KassaTandrimo(bool flag) : Kassa(flag, QUALIFIED_NAME) {}
};

// A GPU dialog with a 400 x 300 look on its element.
class Panel : public UIContainer {
public:
    static constexpr const char* QUALIFIED_NAME = "view.gui.common::Panel";
    // The element has to exist before MC can be added to it. The record with default values serves
    // until a test puts its own in place.
    explicit Panel(bool flag) : UIContainer(flag, QUALIFIED_NAME) {
        dialogGpu = SceneElementGpu::create("dialog_" + qualifiedClassName(), "POPUPS", 0);
        MC.gpu = rt::make<rt::Quad>(400, 300);
        dialogGpu->addChild(MC.gpu);
        setDialogParameters(std::make_shared<UIParameters>());
    }
};

class UIContainerTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::StaticState::resetAll();
        resetCoreState();
        EventDispatcherFW::reset();
        Debug::setEcho(false);
        Settings::setSetting("PNAME", "tandrimo");
        Settings::setSetting("APP_WIDTH", 854);
        Settings::setSetting("APP_HEIGHT", 640);
        Settings::LOBBY_WIDTH = 854;
        // Tests that do not call stageOf() themselves run on this stage, where the scale factor is
        // 640 / 640 = 1.
        stageOf(1138, 640);
    }
    void TearDown() override {
        rt::StaticState::resetAll();
        resetCoreState();
    }
    // Makes a stage of the given size and makes it the framework's. The dimensions are captured
    // from the new stage, so it must exist first, and the scale factor follows the height: 720
    // gives 1.125 and 960 gives 1.5.
    void stageOf(int w, int h) {
        stage = std::make_shared<rt::RuntimeStage>(w, h);
        testsupport::frameworkLinks();  // the framework's hooks, as the program wires them
        Framework::setStage(stage);
        Framework::dimensions().capture(stage.get()).rulesAny();
        Scene::setScaleFactor(h / 640.0);
    }
    std::shared_ptr<rt::RuntimeStage> stage;
};

TEST_F(UIContainerTest, OneInstancePerClassAndTheProductVariantInItsPlace) {
    // Construction with false is refused, which keeps getInstance() as the regular way to a
    // dialog.
    EXPECT_THROW(Kassa(false), std::logic_error);
    auto plain = UIContainer::getInstance<Kassa>();
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain, UIContainer::getInstance<Kassa>());
    EXPECT_EQ(plain->INSTANCE_NAME, "Kassa");
    EXPECT_FALSE(std::dynamic_pointer_cast<KassaTandrimo>(plain));

    // The plain instance would simply be returned again, so it is dropped before the variant is
    // registered.
    UIContainer::reset();
    Framework::libraryClasses().push(UIContainer::defineClass<KassaTandrimo>());
    auto variant = UIContainer::getInstance<Kassa>();
    ASSERT_TRUE(std::dynamic_pointer_cast<KassaTandrimo>(variant));
    EXPECT_EQ(UIContainer::getInstance<KassaTandrimo>(), variant);
    // The instance name stays that of the plain class, while the qualified name below tells which
    // variant was made.
    EXPECT_EQ(variant->INSTANCE_NAME, "Kassa");
    EXPECT_EQ(variant->qualifiedClassName(), "view.popups.common.kassa::KassaTandrimo");
    // A product name at the start of a class name is kept; in the check above it stood at the end
    // and was cut off.
    EXPECT_EQ(UIContainer::instanceNameOf("a.b::TandrimoShop"), "TandrimoShop");
}

TEST_F(UIContainerTest, TheLookIsCentredAndFittedByTheRecordAtEachStageWidth) {
    // The last four numbers are what the look must have after alignMC(). Fitting uses one ratio
    // for both axes: 640 / 300 turns 400 x 300 into 853.33 x 640, and on the portrait stage the
    // width becomes 640 / 1.5 = 426.67 and the height 320.
    struct Case {
        const char* name;
        int w, h;
        UIParameters record;
        double x, y, width, height;
    };
    // Centring works on the design screen of 854 x 640, so the plain look gets x 227 and y 170. At
    // scale 0.7 the record's width counts, 800 * 0.7 = 560, which gives x 147, while the height is
    // measured, 300 * 0.7 = 210, which gives y 215. Offsets are multiplied by the scale factor, as
    // in 10 * 1.125 = 11.25.
    const Case cases[] = {
        {"centred on its measured size", 1138, 640, UIParameters().setCentered(true), (854 - 400) / 2.0, 170, 400, 300},
        {"centred by the record's width at scale 0.7", 1138, 640,
         UIParameters().setCentered(true).setWidth(800).setScale(0.7), (854 - 560) / 2.0, (640 - 210) / 2.0, 280, 210},
        {"offset by the scene's scale", 1280, 720, UIParameters().setOffsetX(10).setOffsetY(-4), 11.25, -4.5, 400, 300},
        {"fitted to a wide stage, capped by the design height", 1280, 720, UIParameters().setFitInScreen(true), 0, 0,
         640 * 4 / 3.0, 640},
        {"fitted to a narrow stage", 854, 640, UIParameters().setFitInScreen(true), 0, 0, 640 * 4 / 3.0, 640},
        {"fitted in portrait, width first", 640, 960, UIParameters().setFitInScreen(true), 0, 0, 426.0 + 2 / 3.0, 320},
        {"portrait takes the vertical scale", 640, 960, UIParameters().setScale(3).setScaleVertical(0.5), 0, 0, 200,
         150},
        // 800 x 600 at 1.5 would run off the bottom: it takes the screen's height and stays centred.
        {"a dialog of a known size never grows past the design screen", 1138, 640,
         UIParameters().setCentered(true).setWidth(800).setHeight(600).setScale(1.5), (854 - 800 * 640 / 600.0) / 2, 0,
         400 * 640 / 600.0, 320},
    };
    Scene::WIDTH_169 = 1138;
    Scene::HEIGHT_169 = 640;
    // In the last case 600 * 1.5 = 900 exceeds the height of 640, so the scale drops to 640 / 600,
    // about 1.067. The dialog is then 853.33 wide and x is about 0.33, while the 400 x 300 look
    // comes out as 426.67 x 320.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Panel creates its element under a fixed name, so the scene is reset together with the
        // instances before a new Panel is made for this stage.
        UIContainer::reset();
        SceneGpu::reset();
        stageOf(c.w, c.h);
        auto panel = UIContainer::getInstance<Panel>();
        panel->setDialogParameters(std::make_shared<UIParameters>(c.record));
        panel->alignMC();
        EXPECT_NEAR(panel->MC.gpu->x(), c.x, 1e-9);
        EXPECT_NEAR(panel->MC.gpu->y(), c.y, 1e-9);
        EXPECT_NEAR(panel->MC.gpu->width(), c.width, 1e-9);
        EXPECT_NEAR(panel->MC.gpu->height(), c.height, 1e-9);
        // Aligning again compounds nothing.
        panel->alignMC();
        // If the scale were multiplied onto the current one, the 0.7 case would shrink from 280 to
        // 196 here.
        EXPECT_NEAR(panel->MC.gpu->width(), c.width, 1e-9);
        EXPECT_NEAR(panel->MC.gpu->x(), c.x, 1e-9);
    }
}

TEST_F(UIContainerTest, FittingALookWithoutSizeLeavesItUnscaled) {
    auto panel = UIContainer::getInstance<Panel>();
    // Fitting divides by the size of the look, which is zero here. The scale must stay 1 and the
    // log must say why.
    panel->MC.gpu = rt::make<rt::Quad>(0, 0);
    panel->setDialogParameters(std::make_shared<UIParameters>(UIParameters().setFitInScreen(true)));
    panel->alignMC();
    EXPECT_DOUBLE_EQ(panel->MC.gpu->scaleX(), 1);
    EXPECT_DOUBLE_EQ(panel->MC.gpu->scaleY(), 1);
    EXPECT_NE(Debug::getAllLog().find("cannot fit a look without a size"), std::string::npos);
}

TEST_F(UIContainerTest, ShowAndHideRaiseTheirEventsAndTheQueueTakesTheDialogsItKnows) {
    std::vector<std::string> events;
    // Each event is noted as its type followed by its data, and the data is the qualified name of
    // the dialog.
    for (auto type : {FwEventType::DIALOG_SHOW_EVENT, FwEventType::DIALOG_HIDE_EVENT})
        EventDispatcherFW::addEventListener(
            type, [&events](const FwEvent& e) { events.push_back(e.type + " " + e.data.toString()); });
    auto panel = UIContainer::getInstance<Panel>();
    panel->show();
    // The test puts the element on the scene itself, so that isVisible() and hide() have a shown
    // dialog to work with.
    SceneGpu::showChild(panel->dialogGpu->name());
    EXPECT_TRUE(panel->isVisible());
    panel->hide();
    EXPECT_FALSE(panel->isVisible());
    panel->hide();  // not visible: the event still goes out
    EXPECT_EQ(events, (std::vector<std::string>{"FwEventType::DIALOG_SHOW_EVENT view.gui.common::Panel",
                                                "FwEventType::DIALOG_HIDE_EVENT view.gui.common::Panel",
                                                "FwEventType::DIALOG_HIDE_EVENT view.gui.common::Panel"}));
    // Registered with the queue: a show from outside goes through it, a hide from outside leaves it.
    PopupManager::init();
    // The queue gets a dialog by its name through this function, and getInstance() makes it the
    // same panel the test holds.
    PopupManager::addPopup(Panel::QUALIFIED_NAME, [] { return UIContainer::Ptr(UIContainer::getInstance<Panel>()); });
    events.clear();
    panel->show();
    // The show went through the queue and still raised a single event, so handing over does not
    // announce the dialog twice.
    EXPECT_EQ(PopupManager::queue(), std::deque<std::string>{Panel::QUALIFIED_NAME});
    EXPECT_EQ(events, (std::vector<std::string>{"FwEventType::DIALOG_SHOW_EVENT view.gui.common::Panel"}));
    panel->hide();
    EXPECT_TRUE(PopupManager::queue().empty());
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(UIContainerTest, ResizesRealignTheLookWhileShown) {
    auto panel = UIContainer::getInstance<Panel>();
    panel->setDialogParameters(std::make_shared<UIParameters>(UIParameters().setOffsetX(10)));
    panel->show();
    // The offset of 10 is multiplied by the factor 2, so the resize moves the look to 20.
    Scene::setScaleFactor(2);
    EventDispatcherFW::dispatchEventWith("resize");
    EXPECT_DOUBLE_EQ(panel->MC.gpu->x(), 20);
    panel->hide();
    // A hidden dialog does not react to a resize: the factor 3 would give 30, but x stays 20.
    Scene::setScaleFactor(3);
    EventDispatcherFW::dispatchEventWith("resize");
    EXPECT_DOUBLE_EQ(panel->MC.gpu->x(), 20);
}

TEST_F(UIContainerTest, ActionsRunByName) {
    auto panel = UIContainer::getInstance<Panel>();
    std::vector<std::string> ran;
    panel->setAction("spin", [&](const rt::Value& e) { ran.push_back("spin " + e.toString()); });
    // The exception has to end inside doAction(); if it came out, the call below would fail the
    // test.
    panel->setAction("broken", [](const rt::Value&) { throw std::runtime_error("inside"); });
    panel->doAction("spin", 3);
    panel->doAction("unknown");
    panel->doAction("broken");
    panel->doAction("defaultAction");  // no dialog sets it
    // While this function is set, the hide action calls it and leaves the panel visible. Once it
    // is cleared, the same action hides the panel.
    panel->shadowClickFunction = [&](const rt::Value&) { ran.push_back("shadow"); };
    SceneGpu::showChild(panel->dialogGpu->name());
    panel->doAction("hide");
    EXPECT_TRUE(panel->isVisible());
    panel->shadowClickFunction = nullptr;
    panel->doAction("hide");
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(ran, (std::vector<std::string>{"spin 3", "shadow"}));
}

TEST_F(UIContainerTest, SkinnedClassesAreTriedFromTheMostSpecific) {
    Settings::setSetting("NETWORK", "gst");
    // The candidates combine the network suffix, gst here, with a trailing underscore, and the
    // plain name comes last.
    EXPECT_EQ(UIContainer::skinnedClassNames("Dialogs_dialog_Shop"),
              (std::vector<std::string>{"Dialogs_dialog_Shop_gst_", "Dialogs_dialog_Shop_", "Dialogs_dialog_Shop_gst",
                                        "Dialogs_dialog_Shop"}));
    // With just the plain class registered the search runs through to its last candidate. Once the
    // gst class exists it is met earlier and wins.
    Framework::libraryClasses().push(LibraryClass::define("Dialogs_dialog_Shop"));
    EXPECT_EQ(UIContainer::getSkinnedClassReference("Dialogs_dialog_Shop")->qualifiedName, "Dialogs_dialog_Shop");
    Framework::libraryClasses().push(LibraryClass::define("Dialogs_dialog_Shop_gst"));
    EXPECT_EQ(UIContainer::getSkinnedClassReference("Dialogs_dialog_Shop")->qualifiedName, "Dialogs_dialog_Shop_gst");
    // When no candidate is registered the result is null and not an exception.
    EXPECT_FALSE(UIContainer::getSkinnedClassReference("Missing", "", "UIContainer test"));
}

}  // namespace
