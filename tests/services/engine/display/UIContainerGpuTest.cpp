/*
 * Checks GPU containers that build their look from a list of entries, and empty ones that their
 * users fill, from construction through show and hide to a click on the close button. The fixture
 * clears the static state, then sets up settings, stage, framework links, an engine with the scene
 * root and a store of two small atlases, reached through a hook. A test sets the static entries
 * before show(), because the look is built then, and reads the result from the container's parts
 * and MC. Construction needs a placement row and also makes a class reachable by its short name.
 */
#include <gtest/gtest.h>

#include "Framework.h"
#include "engine/debug/Debug.h"
#include "engine/display/EmptyUIContainerGpu.h"
#include "engine/display/GpuInputLinks.h"
#include "engine/display/SimpleButtonGpu.h"
#include "engine/display/UIContainerGpu.h"
#include "engine/display/scene/SceneGpu.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "framework/ApplicationDimensions.h"
#include "model/common/Settings.h"
#include "rt/core/Runtime.h"
#include "rt/core/StaticState.h"
#include "rt/engine/Engine.h"
#include "rt/engine/RuntimeStage.h"
#include "rt/res/AssetManager.h"
#include "rt/res/Texture.h"
#include "rt/scene/Quad.h"
#include "rt/text/TextField.h"
#include "support/CoreState.h"
#include "support/ServicesLinks.h"
#include "support/VirtualRuntime.h"

namespace {

// A composed container on the lobby's placement row; its entries are set by each test.
class LobbyContainer : public UIContainerGpu {
public:
    static constexpr const char* QUALIFIED_NAME = "view.gui.lobby::LobbyContainer";
    // Static, so a test can set it whether or not the one instance exists yet. SetUp empties it,
    // or the entries of one test would reach the next.
    static inline rt::Value entries = rt::Value::array();
    // The atlas names the container may draw on. An entry that names an atlas outside this list is
    // skipped, even when the store holds that atlas.
    static inline std::vector<std::string> names = {"LobbyContainer"};
    explicit LobbyContainer(bool flag) : UIContainerGpu(flag, QUALIFIED_NAME) {}
    std::vector<std::string> atlases() const override { return names; }
    rt::Value composition() const override { return entries; }
};

// An empty container that has a placement row. The counter goes up with each call of
// initialized(), which tells a fresh build from a repeated show().
class GameContainer : public EmptyUIContainerGpu {
public:
    static constexpr const char* QUALIFIED_NAME = "view.gui.game.slots::GameContainer";
    explicit GameContainer(bool flag) : EmptyUIContainerGpu(flag, QUALIFIED_NAME) {}
    int builds = 0;
    void initialized() override { ++builds; }
};

// Has no placement row for its short name, so its constructor throws. Two tests below rely on
// that.
class NoRowContainer : public EmptyUIContainerGpu {
public:
    static constexpr const char* QUALIFIED_NAME = "view.gui::NoRowContainer";
    explicit NoRowContainer(bool flag) : EmptyUIContainerGpu(flag, QUALIFIED_NAME) {}
};

// An atlas of square and wide pictures and the four pictures of a close button.
rt::TextureAtlasPtr atlas(const std::string& name) {
    // The picture is 400 x 100 and the regions lie side by side without overlap: square takes x 0
    // to 100, wide 100 to 300, and the four button states 20 pixels each from 300 to 380.
    auto texture = rt::Texture::fromColor(400, 100, 0xff336699);
    std::string xml = R"(<TextureAtlas imagePath="a.png">)"
                      R"(<SubTexture name="square" x="0" y="0" width="100" height="100"/>)"
                      R"(<SubTexture name="wide" x="100" y="0" width="200" height="50"/>)"
                      R"(<SubTexture name="btnClose_up" x="300" y="0" width="20" height="20"/>)"
                      R"(<SubTexture name="btnClose_over" x="320" y="0" width="20" height="20"/>)"
                      R"(<SubTexture name="btnClose_down" x="340" y="0" width="20" height="20"/>)"
                      R"(<SubTexture name="btnClose_dragged" x="360" y="0" width="20" height="20"/>)"
                      R"(</TextureAtlas>)";
    return std::make_shared<rt::TextureAtlas>(texture, xml, name);
}

rt::Value entry(std::initializer_list<rt::Member> members) { return rt::Value::object(members); }

class UIContainerGpuTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Static state outlives a single test, so the resets come before the settings, links and
        // listeners that the test needs.
        rt::StaticState::resetAll();
        resetCoreState();
        EventDispatcherFW::reset();
        Debug::setEcho(false);
        Settings::setSetting("APP_WIDTH", 854);
        Settings::setSetting("APP_HEIGHT", 640);
        stage = std::make_shared<rt::RuntimeStage>(854, 640);
        testsupport::frameworkLinks();  // the framework's hooks, as the program wires them
        Framework::setStage(stage);
        Framework::dimensions().capture(stage.get()).rulesAny();
        rt::Engine::Options o;
        o.width = 854;
        o.height = 640;
        engine = std::make_unique<rt::Engine>(run, o);
        engine->stage().addChild(SceneGpu::createRoot());
        // Both atlases hold the same pictures, so an entry that asks for Other differs from the
        // rest in the atlas name alone.
        store->addTextureAtlas("LobbyContainer", atlas("LobbyContainer"));
        store->addTextureAtlas("Other", atlas("Other"));
        // The hook captures the fixture, so it may be called just as long as the test object
        // lives.
        GpuInputLinks::textureStore = [this] { return store; };
        LobbyContainer::entries = rt::Value::array();
        LobbyContainer::names = {"LobbyContainer"};
        EventDispatcherFW::addEventListener(FwEventType::DIALOG_SHOW_EVENT, [this](const FwEvent&) { ++shows; });
    }
    void TearDown() override {
        // The engine goes first, while the static state it was set up with is still in place; the
        // resets come after it.
        engine.reset();
        rt::StaticState::resetAll();
        resetCoreState();
    }

    // Declared before the engine that is built on it. Members are destroyed in reverse order, so
    // the runtime outlives the engine.
    rt::Runtime run{testsupport::virtualClock()};
    std::shared_ptr<rt::RuntimeStage> stage;
    std::unique_ptr<rt::Engine> engine;
    std::shared_ptr<rt::AssetManager> store = std::make_shared<rt::AssetManager>(1);
    // Number of show events heard since SetUp, counted by the listener registered there.
    int shows = 0;
};

TEST_F(UIContainerGpuTest, EntriesArePlacedProportionallyOrAsGiven) {
    // With the proportional key the picture is scaled by the smaller of the two ratios and centred
    // in the box. For wide, 200 x 50, in a 100 x 100 box the ratios are 0.5 and 2, so it becomes
    // 100 x 25 with y (100 - 25) / 2 = 37.5. In the 400 x 400 box they are 2 and 8, which gives
    // 400 x 100 and y 150.
    struct Case {
        const char* texture;
        bool proportional;
        double x, y, width, height;  // the entry
        double ex, ey, ew, eh;       // the object made
    };
    // The first and the last row use the same box of 200 x 100. With the key the ratios are 2 and
    // 1, so square keeps 100 x 100 and gets x (200 - 100) / 2 = 50; without it the entry's four
    // numbers are taken as they stand.
    const Case cases[] = {
        {"square", true, 30, 40, 200, 100, 50, 0, 100, 100},    // the entry's x and y do not count
        {"square", true, 0, 0, 100, 300, 0, 100, 100, 100},     // taller box: centred vertically
        {"wide", true, 0, 0, 100, 100, 0, 37.5, 100, 25},       // a wide picture in a square box
        {"wide", true, 0, 0, 400, 400, 0, 150, 400, 100},       // grown as well as shrunk
        {"square", false, 30, 40, 200, 100, 30, 40, 200, 100},  // stretched without the key
    };
    // One instance serves all the cases, so they also show that nothing of an earlier build stays
    // behind.
    auto container = UIContainerGpu::getInstance<LobbyContainer>();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.texture) + (c.proportional ? " proportional" : " stretched"));
        rt::Value e = entry(
            {{"type", "image"}, {"name", c.texture}, {"x", c.x}, {"y", c.y}, {"width", c.width}, {"height", c.height}});
        if (c.proportional) e.set("proportional", false);  // present is enough, whatever the value
        LobbyContainer::entries = rt::Value::array({e});
        container->show();  // built anew on every show
        // Stops the test when the part is missing, since operator[] below would insert a null
        // pointer and the dereference would crash.
        ASSERT_EQ(container->parts.count(c.texture), 1u);
        auto& o = *container->parts[c.texture];
        EXPECT_DOUBLE_EQ(o.x(), c.ex);
        EXPECT_DOUBLE_EQ(o.y(), c.ey);
        EXPECT_DOUBLE_EQ(o.width(), c.ew);
        EXPECT_DOUBLE_EQ(o.height(), c.eh);
        // Hiding drops the parts, so the next pass, which may use the same name, cannot read an
        // object left over from this one.
        container->hide();
    }
}

TEST_F(UIContainerGpuTest, EntriesOfMissingArtAreSkippedAndTheRestIsBuilt) {
    // Absent is listed but not stored, while Unlisted is stored but not listed, so the two reasons
    // for skipping an atlas are tested apart.
    LobbyContainer::names = {"LobbyContainer", "Other", "Absent"};
    // Three entries share the name wide and each fails for a different reason, so that name must
    // not turn up among the parts at all.
    LobbyContainer::entries = rt::Value::array({
        entry({{"type", "image"}, {"name", "square"}, {"rotation", 0.5}}),
        entry({{"type", "image"}, {"name", "nothing"}}),                      // no such texture
        entry({{"type", "image"}, {"name", "wide"}, {"atlas", "Absent"}}),    // atlas not in the store
        entry({{"type", "image"}, {"name", "wide"}, {"atlas", "Unlisted"}}),  // not among atlases()
        entry({{"type", "movie"}, {"name", "wide"}}),                         // unknown type
        entry({{"type", "textField"},
               {"name", "title"},
               {"atlas", "Other"},
               {"width", 120},
               {"height", 30},
               {"fontSize", 18},
               {"color", 0xffcc00},
               {"text", "Hello"}}),
        entry({{"type", "button"}, {"name", "btnClose"}}),
    });
    // With the atlas in the store, its absence from atlases() is the one reason left to skip the
    // entry.
    store->addTextureAtlas("Unlisted", atlas("Unlisted"));
    auto container = UIContainerGpu::getInstance<LobbyContainer>();
    container->show();
    ASSERT_TRUE(container->MC.gpu);
    EXPECT_EQ(container->MC.gpu->name(), "MC");
    // The parts come out in name order, not in the order of the entries: square, title and
    // btnClose go in, and btnClose, square and title come out.
    std::vector<std::string> made;
    for (auto& [name, object] : container->parts) made.push_back(name);
    EXPECT_EQ(made, (std::vector<std::string>{"btnClose", "square", "title"}));
    EXPECT_DOUBLE_EQ(container->parts["square"]->rotation(), 0.5);
    // The cast proves that the entry became a text field and not some other display object; its
    // values are then compared with those of the entry.
    auto title = std::dynamic_pointer_cast<rt::TextField>(container->parts["title"]);
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), "Hello");
    EXPECT_DOUBLE_EQ(title->width(), 120);
    EXPECT_EQ(title->format().color, 0xffcc00u);
    EXPECT_DOUBLE_EQ(title->format().size, 18);
    // A missing atlas and a missing texture are each logged by name, so a mistake in a composition
    // can be traced.
    std::string log = Debug::getAllLog("\n");
    EXPECT_NE(log.find("UIContainerGpu::startInitialize - not found atlas Absent"), std::string::npos);
    EXPECT_NE(log.find("UIContainerGpu::startInitialize - not found texture nothing in atlas LobbyContainer"),
              std::string::npos);
    EXPECT_EQ(log.find("Unlisted"), std::string::npos);  // skipped without a message
}

TEST_F(UIContainerGpuTest, ADirectCloseButtonHidesTheContainerANestedOneDoesNot) {
    LobbyContainer::entries = rt::Value::array({entry({{"type", "button"}, {"name", "btnClose"}})});
    int defaults = 0;
    // Replaces the hook that gives a button its default listeners. Building the one button must
    // call it once, before any click.
    UIContainerGpu::addDefaultMouseListeners = [&](const rt::DisplayObjectPtr&) { ++defaults; };
    auto container = UIContainerGpu::getInstance<LobbyContainer>();
    container->show();
    EXPECT_EQ(defaults, 1);
    // Same name and art as the container's own button, but it hangs in a sprite inside MC and not
    // directly on MC, so the name alone must not be enough to close the container.
    auto nested = SimpleButtonGpu::create("btnClose", "LobbyContainer");
    auto inner = rt::make<rt::Sprite>();
    inner->addChild(nested);
    std::static_pointer_cast<rt::Sprite>(container->MC.gpu)->addChild(inner);
    nested->dispatchEventWith(SimpleButtonGpu::CLICK);
    EXPECT_TRUE(container->isVisible());
    // The container's own button does hide it, and the hide also lets go of MC and of the parts.
    container->parts["btnClose"]->dispatchEventWith(SimpleButtonGpu::CLICK);
    EXPECT_FALSE(container->isVisible());
    EXPECT_FALSE(container->MC.gpu);
    EXPECT_TRUE(container->parts.empty());
}

TEST_F(UIContainerGpuTest, AnEmptyContainerIsBuiltOnceAndKeepsWhatItsUsersAdded) {
    auto container = UIContainerGpu::getInstance<GameContainer>();
    ASSERT_TRUE(container);
    // Instances are kept under the qualified name, so the second request finds the first object
    // and the map holds one entry for the class.
    EXPECT_EQ(container, UIContainerGpu::getInstance<GameContainer>());
    EXPECT_EQ(UIContainer::instances().count(GameContainer::QUALIFIED_NAME), 1u);
    EXPECT_EQ(container->dialogGpu->name(), "dialog_view.gui.game.slots::GameContainer");
    // Construction makes the element but does not show it.
    EXPECT_FALSE(container->isVisible());
    // The view goes on the element, beside MC and not inside it, which is why it survives when
    // hide() takes MC away.
    auto view = rt::make<rt::Quad>(10, 10);
    view->setName("gameView");
    container->dialogGpu->addChild(view);

    // The second show() finds the container already shown: it raises the event again but neither
    // builds nor adds MC a second time.
    container->show();
    container->show();
    EXPECT_EQ(container->builds, 1);
    EXPECT_EQ(shows, 2);  // the show event each time, the build and the placement once
    // The two children are the user's view and MC, and MC itself has nothing in it.
    EXPECT_EQ(container->dialogGpu->numChildren(), 2);
    ASSERT_TRUE(container->MC.gpu);
    EXPECT_EQ(std::static_pointer_cast<rt::Sprite>(container->MC.gpu)->numChildren(), 0);

    // Hiding removes MC and clears mpAdded but leaves the view where it was. The next show()
    // therefore builds again, which takes the count from 1 to 2.
    container->hide();
    EXPECT_FALSE(container->isVisible());
    EXPECT_FALSE(container->mpAdded);
    EXPECT_EQ(container->dialogGpu->numChildren(), 1);
    EXPECT_EQ(container->dialogGpu->getChildAt(0), view);
    container->hide();  // hidden: nothing

    container->show();
    EXPECT_EQ(container->builds, 2);
    EXPECT_EQ(container->dialogGpu->getChildByName("gameView"), view);
}

TEST_F(UIContainerGpuTest, AClassWithoutAPlacementRowCannotBeConstructed) {
    try {
        UIContainerGpu::getInstance<NoRowContainer>();
        // Reached when nothing is thrown; without it a missing exception would pass unnoticed.
        FAIL() << "constructed without a row";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(),
                     "UIContainerGpu::__constructor - not found dialog parameters for |NoRowContainer| in "
                     "ResourcesConfig");
    }
    // The exception comes before the instance is stored, so no half-made container stays in the
    // map.
    EXPECT_EQ(UIContainer::instances().count(NoRowContainer::QUALIFIED_NAME), 0u);
}

TEST_F(UIContainerGpuTest, AContainerIsReachedByItsShortNameOnceConstructed) {
    Framework::ClassMethods methods;
    // The framework handles instances as void pointers. The one handed out here points to a
    // GameContainer, so the cast back in the show method has to name the same type.
    methods.getInstance = [] { return std::static_pointer_cast<void>(UIContainerGpu::getInstance<GameContainer>()); };
    methods.methods["show"] = [](const std::shared_ptr<void>& self, const Framework::CallArgs&) {
        static_cast<GameContainer*>(self.get())->show();
        return rt::Value();
    };
    Framework::defineClassMethods(GameContainer::QUALIFIED_NAME, methods);
    // Defining the methods does not enter the alias. The first construction does, and until then
    // the short name leads nowhere.
    EXPECT_EQ(Framework::classByAlias("GameContainer"), "");
    auto container = UIContainerGpu::getInstance<GameContainer>();
    EXPECT_EQ(Framework::classByAlias("GameContainer"), GameContainer::QUALIFIED_NAME);
    // The call goes from the short name to the qualified name, then to the instance and its show
    // method, so a visible container proves the whole chain.
    Framework::applyDialogFunctionForInstance("GameContainer", "show");
    EXPECT_TRUE(container->isVisible());
    // A class that cannot be constructed gets no alias.
    EXPECT_THROW(UIContainerGpu::getInstance<NoRowContainer>(), std::runtime_error);
    EXPECT_EQ(Framework::classByAlias("NoRowContainer"), "");
}

TEST_F(UIContainerGpuTest, EnableSwitchesTheElementsTouches) {
    auto container = UIContainerGpu::getInstance<GameContainer>();
    EXPECT_TRUE(container->dialogGpu->touchable());
    // The switch works on the element itself, which is touchable from the start; enable() without
    // an argument turns touches on again.
    container->enable(false);
    EXPECT_FALSE(container->dialogGpu->touchable());
    container->enable();
    EXPECT_TRUE(container->dialogGpu->touchable());
}

}  // namespace
