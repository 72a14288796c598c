/*
 * Drives one round trip between the lobby and a slot machine on a real GameContainer, with the
 * outside services answered locally. The fixture keeps the lobby's own links, points the game
 * links at the container, and fills in SpinServices before the engine starts. The test then moves
 * on by waiting for conditions, so each step depends on the state the one before it left.
 */
#include "model/common/ApplicationAssetsConfig.h"
#include "model/common/ResourcesConfig.h"
#include "slots/core/tasks/SpinServices.h"
#include "slots/game/controller/GameController.h"
#include "slots/game/controller/SoundHook.h"
#include "slots/game/panels/control/ControlsPanelView.h"
#include "slots/lobby/LoadFixture.h"
#include "view/gui/game/slots/GameContainer.h"

namespace {

// The whole road with the slot screen's container: the list scrolled,
// a tap on a tile, the machine's controller on screen, a spin to its award,
// then the way back to the lobby's chooser at the same scroll position.
class ChooserRoadTest : public LoadFixture {
protected:
    void SetUp() override {
        LoadFixture::SetUp();
        // Must be a copy taken before reset(), because get() hands out the shared links and a
        // reference would see them after the reset.
        ChooserLinks plain = ChooserLinks::get();  // a copy of the recorded links
        ChooserLinks::reset();
        auto& l = ChooserLinks::get();
        l.lobbyLayer = plain.lobbyLayer;
        l.lobbyShow = plain.lobbyShow;
        l.lobbyHide = plain.lobbyHide;
        l.startDownloadSlots = plain.startDownloadSlots;
        config = std::make_unique<ResourcesConfig>();  // the container's placement row
        // The panels' atlases, as the lobby stages them.
        for (const auto* row : ApplicationAssetsConfig::rows()) {
            const std::string& path = row->path();
            if (row->type() != "atlas" || row->fileType() != "xml" || row->code() == "Lobby" ||
                path.find('/') == std::string::npos)
                continue;
            // Cuts the four characters of ".xml", so "a/b.xml" becomes "a/b", the common stem of
            // the image and its description.
            const std::string base = testsupport::contentDir() + "/sources/" + path.substr(0, path.size() - 4);
            std::string png = readFile(base + ".png"), xml = readFile(base + ".xml");
            // An atlas needs both halves; if either read comes back empty the row is skipped and
            // setup carries on.
            if (!png.empty() && !xml.empty())
                FrameworkGpu::assetManager->addTextureAtlas(row->code(), rt::Bytes(png.begin(), png.end()), xml);
        }
        l.setupGame = [](const std::shared_ptr<rt::AssetManager>& assets, GameModel& model) {
            GameContainer::getInstance()->setup(assets, model);
        };
        l.showGame = [] { GameContainer::getInstance()->show(); };
        l.stopAndDestroyGame = [] { GameContainer::getInstance()->stopAndDestroy(); };
        auto& s = SpinServices::get();
        s.showNextPromo = [](std::string_view) { return std::optional<std::string>(); };
        s.showPopup = [](std::string_view) {};
        s.addEventToQueue = [](const rt::Value&, std::string_view, std::string_view) {};
        s.connectionAvailable = [] { return true; };
        // Answers with an empty object before the call returns, unlike callGame below.
        s.readPlayer = [](SpinServices::Answer cb, SpinServices::Answer) { cb(rt::Value::object()); };
        // Gives the same reply whatever is asked. It arrives through a timer, after the caller has
        // returned, so the callback and the answer are captured by value.
        s.callGame = [this](const std::string&, const rt::Value&, SpinServices::Answer cb, SpinServices::Answer) {
            rt::Value a =
                rt::Value::object({{"spinResult", rt::Value::array({1, 2, 3})}, {"credits", 1e6}, {"level", 9}});
            run.setTimeout(50, [cb, a] { cb(a); });
        };
        SoundHook::install([](const std::string&, const std::string&, const std::string&, int, bool) {},
                           [](const std::string&, const std::string&) {});
        Framework::user().set("credits", 1e6);
        Framework::addEventListener(ApplicationEventType::SPIN_AWARD_RECEIVED, [this](const FwEvent&) { ++awards; });
        // Comes last, so that the links, services and award counter are in place when the engine
        // starts.
        engine->start();
    }
    // Null when no machine is open; the test waits on both states. The pointer is borrowed, so
    // fetch it again instead of keeping it.
    static GameController* game() { return GameContainer::getInstance()->gameController(); }
    // Touches the centre of the bounds in stage coordinates: x 100 and width 40 give 120. Begin
    // and end share one point, so there is no movement to read as a drag.
    void tapAt(const rt::DisplayObject& node) {
        rt::Rect b = node.getBounds(&engine->stage());
        engine->touches().begin(2, b.x + b.width / 2, b.y + b.height / 2);
        engine->touches().end(2, b.x + b.width / 2, b.y + b.height / 2);
    }
    std::unique_ptr<ResourcesConfig> config;
    int awards = 0;
};

TEST_F(ChooserRoadTest, ATapOpensTheMachineASpinRunsAndTheWayBackKeepsTheScroll) {
    auto view = controller().view();
    ASSERT_TRUE(view);
    // A scroll of the list: a drag of 150 to the left, thrown and come to rest.
    auto first = tileOf(*view, 1);
    drag(*first, -150);
    // The position is the reference for the last check, so it may be read only once the throw has
    // ended.
    ASSERT_TRUE(waitFor([&] { return !view->slider()->isScrolling(); }));
    const double scrolled = view->slider()->horizontalScrollPosition();
    EXPECT_GT(scrolled, 100);
    // The drag began on tile 1 and must not count as a tap on it.
    EXPECT_TRUE(started.empty());

    tapAt(*tileOf(*view, 6));
    EXPECT_EQ(started, std::vector<int>{6});
    ASSERT_TRUE(waitFor([&] { return inGame() && game(); }));
    auto button = game()->controlsPanel()->spinBtn();
    ASSERT_TRUE(button);
    tapAt(*button);
    ASSERT_TRUE(waitFor([&] { return awards == 1; }));

    Framework::dispatchEventWith(ApplicationEventType::LOBBY_REQUESTED);  // the back key in a machine
    // Waits for both halves of the change: the lobby's view is back and the machine's controller
    // is gone.
    ASSERT_TRUE(waitFor([&] { return controller().view() && !game(); }));
    EXPECT_EQ(GameFacade::model()->state(), std::optional<std::string>(GameState::LOBBY));
    // The position comes back as a whole number, so 140.4 would return as 140. The view is fetched
    // anew, not taken from the start of the test.
    EXPECT_DOUBLE_EQ(controller().view()->slider()->horizontalScrollPosition(), std::round(scrolled));
}

}  // namespace
