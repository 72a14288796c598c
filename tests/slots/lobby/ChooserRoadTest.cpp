#include "LoadFixture.h"
#include "slots/core/tasks/SpinServices.h"
#include "slots/game/controller/GameScreen.h"
#include "slots/game/controller/SoundHook.h"

namespace {

// The whole road with the game container's own stand-in: the list scrolled,
// a tap on a tile, the machine's controller on screen, a spin to its award,
// then the way back to the lobby's chooser at the same scroll position.
class ChooserRoadTest : public LoadFixture {
protected:
    void SetUp() override {
        LoadFixture::SetUp();
        ChooserLinks plain = ChooserLinks::get();  // a copy of the recorded links
        ChooserLinks::reset();
        auto& l = ChooserLinks::get();
        l.lobbyLayer = plain.lobbyLayer;
        l.lobbyShow = plain.lobbyShow;
        l.lobbyHide = plain.lobbyHide;
        l.startDownloadSlots = plain.startDownloadSlots;
        auto& s = SpinServices::get();
        s.showNextPromo = [](std::string_view) { return std::optional<std::string>(); };
        s.showPopup = [](std::string_view) {};
        s.addEventToQueue = [](const rt::Value&, std::string_view, std::string_view) {};
        s.connectionAvailable = [] { return true; };
        s.readPlayer = [](SpinServices::Answer cb, SpinServices::Answer) { cb(rt::Value::object()); };
        s.callGame = [this](const std::string&, const rt::Value&, SpinServices::Answer cb, SpinServices::Answer) {
            rt::Value a = rt::Value::object({{"spinResult", rt::Value::array({1, 2, 3})}, {"credits", 1e6}, {"level", 9}});
            run.setTimeout(50, [cb, a] { cb(a); });
        };
        SoundHook::install([](const std::string&, const std::string&, const std::string&, int, bool) {},
                           [](const std::string&, const std::string&) {});
        Framework::user().set("credits", 1e6);
        Framework::addEventListener(ApplicationEventType::SPIN_AWARD_RECEIVED, [this](const FwEvent&) { ++awards; });
        engine->start();
    }
    std::shared_ptr<GameScreen> screen() const {
        for (const auto& c : SceneGpu::scene()->children())
            if (auto s = std::dynamic_pointer_cast<GameScreen>(c)) return s;
        return nullptr;
    }
    void tapAt(const rt::DisplayObject& node) {
        rt::Rect b = node.getBounds(&engine->stage());
        engine->touches().begin(2, b.x + b.width / 2, b.y + b.height / 2);
        engine->touches().end(2, b.x + b.width / 2, b.y + b.height / 2);
    }
    int awards = 0;
};

TEST_F(ChooserRoadTest, ATapOpensTheMachineASpinRunsAndTheWayBackKeepsTheScroll) {
    auto view = controller().view();
    ASSERT_TRUE(view);
    // A scroll of the list: a drag of 150 to the left, thrown and come to rest.
    auto first = tileOf(*view, 1);
    drag(*first, -150);
    ASSERT_TRUE(waitFor([&] { return !view->slider()->isScrolling(); }));
    const double scrolled = view->slider()->horizontalScrollPosition();
    EXPECT_GT(scrolled, 100);
    EXPECT_TRUE(started.empty());

    tapAt(*tileOf(*view, 6));
    EXPECT_EQ(started, std::vector<int>{6});
    ASSERT_TRUE(waitFor([&] { return inGame() && screen(); }));
    auto spin = screen()->getChildByName("panelLayer");
    ASSERT_TRUE(spin);
    auto button = std::dynamic_pointer_cast<rt::Sprite>(spin)->getChildByName("spinButton");
    ASSERT_TRUE(button);
    tapAt(*button);
    ASSERT_TRUE(waitFor([&] { return awards == 1; }));

    Framework::dispatchEventWith(ApplicationEventType::LOBBY_REQUESTED);  // the back key in a machine
    ASSERT_TRUE(waitFor([&] { return controller().view() && !screen(); }));
    EXPECT_EQ(GameFacade::model()->state(), std::optional<std::string>(GameState::LOBBY));
    EXPECT_DOUBLE_EQ(controller().view()->slider()->horizontalScrollPosition(), std::round(scrolled));
}

}  // namespace
