// The start-up listeners' full-screen row and the web build's payment rows,
// and the desktop full-screen handling of both scene roots they reach.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ApplicationLinks.h"
#include "ApplicationListeners.h"
#include "Framework.h"
#include "engine/display/scene/Scene.h"
#include "engine/display/scene/SceneGpu.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "framework/ApplicationDimensions.h"
#include "model/common/Settings.h"
#include "rt/core/Runtime.h"
#include "rt/core/StaticState.h"
#include "rt/engine/Engine.h"
#include "rt/engine/RuntimeStage.h"
#include "rt/platform/HostPage.h"
#include "rt/scene/Sprite.h"
#include "rt/vector/Stage.h"
#include "support/CoreState.h"
#include "support/VirtualRuntime.h"
#include "view/gui/common/FullScreenBackground.h"
#include "wiring/CoreWiring.h"

namespace {

// A web page that keeps the callbacks the program registers.
class Page : public rt::HostPage {
public:
    // Every call into the page answers with an empty value, so nothing here can rest on what a
    // page function returns.
    rt::Value call(const std::string&, const std::vector<rt::Value>&) override { return rt::Value(); }
    // Registering a name again replaces the earlier callback.
    void addCallback(const std::string& name, Callback fn) override { callbacks[name] = std::move(fn); }
    std::map<std::string, Callback> callbacks;
};

// Builds an engine with both scene roots at 854 x 640. A test calls desktop() before it uses
// `stage`, which SetUp leaves null.
class ApplicationListenersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Settings and singletons are static, so they are cleared before the test as well as after
        // it.
        rt::StaticState::resetAll();
        resetCoreState();
        Settings::setSetting("APP_WIDTH", 854);
        Settings::setSetting("APP_HEIGHT", 640);
        rt::Engine::Options o;
        o.width = 854;
        o.height = 640;
        engine = std::make_unique<rt::Engine>(run, o);
        engine->stage().addChild(SceneGpu::createRoot());
        list = std::make_shared<rt::vector::Stage>(854, 640);
        Scene::setStage(list);
        // The engine gets a raw pointer; `list` keeps the object alive.
        engine->setVectorLayer(list.get());
    }
    void TearDown() override {
        // The engine goes first, while the `list` it points to still exists. Left to the
        // destructor, `list` would go before it, since members are destroyed in reverse order.
        engine.reset();
        rt::StaticState::resetAll();
        resetCoreState();
    }
    // A desktop window whose full screen is `w` x `h`.
    void desktop(int w, int h) {
        Settings::MOBILE = false;
        stage = std::make_shared<rt::RuntimeStage>(854, 640, w, h);
        CoreWiring::framework();
        Framework::setStage(stage);
        Framework::dimensions().capture(stage.get()).rulesAny();
    }
    // The extra 0.001 carries the clock just past the nth frame, so rounding cannot leave that
    // frame out.
    void frames(int n) { run.advance(run.frameIntervalMs() * n + 0.001); }
    // The window's display state changes; the framework passes the change on to the bus.
    void displayState(const std::string& state) {
        // The stage changes before the event goes out, so a listener that reads the stage finds
        // the new state.
        stage->setDisplayState(state);
        EventDispatcherFW::dispatchEventWith(
            "fullScreen", rt::Value::object({{"fullScreen", state != rt::RuntimeStage::NORMAL},
                                             {"interactive", state == rt::RuntimeStage::FULL_SCREEN_INTERACTIVE}}));
    }

    // Declared before the engine, which is built on it, and so destroyed after it.
    rt::Runtime run{testsupport::virtualClock()};
    std::unique_ptr<rt::Engine> engine;
    rt::vector::StagePtr list;
    std::shared_ptr<rt::RuntimeStage> stage;
};

// Shrinking takes 0.05 * 1.41 = 0.0705 off the scale, leaving 0.9295, and moves x by half the lost
// width to keep the picture centred: 1000 * 0.0705 / 2 = 35.25. The rows place the limit by height
// over width: 0.8 shrinks, while exactly 0.75 and 1080 / 1920 = 0.5625 do not.
TEST(FullScreenScale, TheToggleShrinksATallFullScreenAndComesBack) {
    rt::StaticState::resetAll();
    Settings::setSetting("APP_WIDTH", 1000);
    struct Case {
        const char* name;
        double scaleNow, width, height;
        bool changes;
        double scale, x;
    } cases[] = {
        {"4:5, at scale 1", 1, 1000, 800, true, 1 - 0.05 * 1.41, 1000 * 0.05 * 1.41 / 2},
        {"3:4, at scale 1: nothing", 1, 1000, 750, false, 0, 0},
        {"16:9, at scale 1: nothing", 1, 1920, 1080, false, 0, 0},
        {"no size: nothing", 1, 0, 0, false, 0, 0},
        {"already shrunk: back to 1 and 0", 0.9295, 1000, 800, true, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto next = Scene::toggledScale(c.scaleNow, c.width, c.height);
        ASSERT_EQ(next.has_value(), c.changes);
        // Rows without a change stop here, so their zero scale and x are never compared.
        if (!next) continue;
        EXPECT_NEAR(next->first, c.scale, 1e-12);
        EXPECT_NEAR(next->second, c.x, 1e-9);
    }
    rt::StaticState::resetAll();
}

TEST_F(ApplicationListenersTest, TheFullScreenEventReachesTheSceneOnDesktopsOnly) {
    desktop(1000, 800);
    auto background = UIContainer::getInstance<FullScreenBackground>();
    ApplicationListeners::addListeners();
    // Interactive full screen: the background shows and the display list's root shrinks.
    displayState(rt::RuntimeStage::FULL_SCREEN_INTERACTIVE);
    frames(1);
    EXPECT_TRUE(background->isVisible());
    EXPECT_NEAR(list->scaleX(), 0.9295, 1e-12);
    EXPECT_NEAR(list->scaleY(), 0.9295, 1e-12);
    // The offset comes from APP_WIDTH, 854, and not from the full screen's 1000: 854 * 0.03525 is
    // about 30.1.
    EXPECT_NEAR(list->x(), 854 * 0.03525, 1e-9);
    // Back to the window: scale 1 at once, the background a second later.
    displayState(rt::RuntimeStage::NORMAL);
    EXPECT_EQ(list->scaleX(), 1);
    EXPECT_EQ(list->x(), 0);
    // The two checks stand on either side of the one-second delay, at 900 and 1100 ms after the
    // return to the window.
    run.advance(900);
    EXPECT_TRUE(background->isVisible());
    run.advance(200);
    EXPECT_FALSE(background->isVisible());
    // Plain full screen shows no background.
    displayState(rt::RuntimeStage::FULL_SCREEN_STATE);
    frames(1);
    EXPECT_FALSE(background->isVisible());
    EXPECT_NEAR(list->scaleX(), 0.9295, 1e-12);
}

TEST_F(ApplicationListenersTest, APhoneIgnoresFullScreen) {
    desktop(1000, 800);
    // Set after desktop(), which turns MOBILE off. The 1000 x 800 screen is one that shrinks the
    // scene on a desktop.
    Settings::MOBILE = true;
    auto background = UIContainer::getInstance<FullScreenBackground>();
    ApplicationListeners::addListeners();
    EventDispatcherFW::dispatchEventWith("fullScreen", rt::Value::object({{"fullScreen", true}}));
    // Called directly too, so the check does not rest on the event's path alone.
    Scene::updateScale();
    SceneGpu::updateScale();
    frames(1);
    EXPECT_FALSE(background->isVisible());
    EXPECT_EQ(list->scaleX(), 1);
    EXPECT_EQ(SceneGpu::scene()->scaleX(), 1);
}

TEST_F(ApplicationListenersTest, TheGpuRootTogglesByTheGpuStagesShape) {
    desktop(1000, 800);
    // The stage starts at 640 / 854, just under 0.75, which would not shrink; 800 / 1000 = 0.8
    // does.
    engine->stage().setSize(1000, 800);
    SceneGpu::updateScale();
    EXPECT_NEAR(SceneGpu::scene()->scaleX(), 0.9295, 1e-12);
    EXPECT_NEAR(SceneGpu::scene()->x(), 854 * 0.03525, 1e-9);
    // The shape is the same as before; the second call goes back because the root is already
    // shrunk.
    SceneGpu::updateScale();
    EXPECT_EQ(SceneGpu::scene()->scaleX(), 1);
    EXPECT_EQ(SceneGpu::scene()->x(), 0);
}

TEST_F(ApplicationListenersTest, AFacebookPlayersWebPaymentsReachTheirSeam) {
    desktop(854, 640);
    auto page = std::make_shared<Page>();
    // The page must be in place before addListeners(), which registers its callbacks on it.
    rt::HostPage::install(page);
    std::vector<std::string> heard;
    auto& pay = ApplicationLinks::get().webPayments;
    pay.onTransactTrialpay = [&](const rt::Value& offer) { heard.push_back("transact " + offer["id"].toString()); };
    pay.onCloseTrialpay = [&] { heard.push_back("close"); };
    pay.mobilePricepointsLoaded = [&] { heard.push_back("pricepoints"); };
    struct Case {
        const char* network;
        std::vector<std::string> expected;
    } cases[] = {{"fb", {"transact 7", "close", "pricepoints"}}, {"gst", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.network);
        // Drops the listeners of the row before. Otherwise the "fb" row's price-point listener
        // would still answer in the "gst" row.
        EventDispatcherFW::reset();
        page->callbacks.clear();
        heard.clear();
        // Set before addListeners(), since the network decides which payment rows are registered.
        Settings::setSetting("NETWORK", c.network);
        ApplicationListeners::addListeners();
        // Asked with count() first, because operator[] would insert an empty callback for a name
        // that was never registered.
        if (page->callbacks.count("onTransactTrialpay"))
            page->callbacks["onTransactTrialpay"]({rt::Value::object({{"id", "7"}})});
        if (page->callbacks.count("onCloseTrialpay")) page->callbacks["onCloseTrialpay"]({});
        // Sent for both networks, so the "gst" row shows that nothing passes the event on there.
        EventDispatcherFW::dispatchEventWith(FwEventType::BILLING_MOBILE_PRICEPOINTS_LOADED);
        EXPECT_EQ(heard, c.expected);
        // Registered on either network, which shows that the empty "gst" result does not come from
        // a page the listeners never reached.
        EXPECT_TRUE(page->callbacks.count("doAuthUser"));
    }
}

}  // namespace
