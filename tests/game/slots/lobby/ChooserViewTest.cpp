/*
 * Runs the slot chooser's view on the headless stage and checks its overlays, taps, layout,
 * carried scroll position, frame-rate report and picture. A test sets the player's level, the
 * recorded packs or the service hooks first and calls showView() after, because a tile takes its
 * overlays from that state only in an update. Taps go in as real touches and come out as machine
 * ids in started. The scroll position, pack records and frame-rate flags outlive a view, so tests
 * that build several views either reset them in between or check that they carry over.
 */
#include <cmath>

#include "ChooserFixture.h"
#include "engine/classes/Locale.h"
#include "engine/debug/Debug.h"
#include "engine/managers/assetsloader/SourcesManager.h"
#include "engine/mobile/Statistic.h"
#include "model/game/slots/HallModel.h"
#include "slots/game/GameView.h"
#include "support/GameLinks.h"
#include "support/ReferenceImage.h"

namespace {

using Overlays = std::vector<std::string>;

TEST_F(ChooserFixture, EachTileShowsTheOverlayOfItsMachinesState) {
    // Machines 1, 2 and 6 ship with the application; 4 and 5 are downloaded.
    struct Case {
        const char* what;
        int hall;
        int level;
        bool packRecorded;
        Overlays shown;
    };
    // At most one overlay shows at a time, and the order decides which: disabled comes before
    // locked, and locked before a missing pack. Machine 5 at level 3 shows only the lock although
    // its pack is missing too.
    const Case cases[] = {
        {"disabled", 2, 9, false, {"comingSoon"}},
        {"disabled and above the level: only coming soon", 2, 1, false, {"comingSoon"}},
        {"locked until its level", 5, 3, false, {"lock"}},
        {"open, pack neither local nor recorded", 4, 3, false, {"download"}},
        {"open, pack recorded", 4, 3, true, {}},
        {"open, pack shipped with the application", 1, 1, false, {}},
        {"open at a level above its own", 6, 9, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Framework::user().setLevel(c.level);
        // Recorded before the view is made, since showView() runs the update that reads it.
        if (c.packRecorded) SourcesManager::getInstance().setPackLoaded("Slot4", 1, rt::Value::array());
        auto view = showView();
        auto tile = tileOf(*view, c.hall);
        ASSERT_TRUE(tile);
        EXPECT_EQ(visibleOverlays(*tile), c.shown);
        view->dispose();
        // The pack record belongs to the singleton and not to the view, so it is dropped here to
        // keep it out of the next case.
        SourcesManager::getInstance().unloadPack("Slot4", 1);
    }
}

TEST_F(ChooserFixture, TheLockSaysItsLevelAndGoesAtTheNextUpdateAfterALevelUp) {
    Framework::user().setLevel(4);
    auto view = showView();
    auto tile = tileOf(*view, 5);
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->text("lock|tf1")->text(), Locale::T("unlockAt"));
    EXPECT_EQ(tile->text("lock|tf2")->text(), Locale::T("L_E_V_E_L"));
    EXPECT_EQ(tile->text("lock|tf3")->text(), "5");
    EXPECT_EQ(tile->text("vip|tf2")->text(), Locale::T("SUPPHIRE"));
    EXPECT_EQ(tile->text("comingSoon|txt")->text(), Locale::T("COMING_SOON"));
    EXPECT_EQ(visibleOverlays(*tile), Overlays{"lock"});
    // Level 5 is exactly the machine's own level, which is enough to unlock it. The next update
    // then uncovers the download mark that the lock had kept back.
    Framework::user().setLevel(5);
    EXPECT_EQ(visibleOverlays(*tile), Overlays{"lock"});  // only an update changes the overlays
    view->update();
    EXPECT_EQ(visibleOverlays(*tile), Overlays{"download"});
    // The background download finishes; the controller's update takes the mark off.
    SourcesManager::getInstance().setPackLoaded("Slot5", 1, rt::Value::array());
    view->update();
    EXPECT_TRUE(visibleOverlays(*tile).empty());
}

TEST_F(ChooserFixture, AMachineWithoutConfigurationOrIconIsLoggedAndCannotBeTapped) {
    // The hall is enabled and asks only for level 1, so neither a lock nor a coming-soon state can
    // be what stops the tap. Only the absent configuration and icon are left.
    auto hall = std::make_shared<HallModel>(rt::Value::object(
        {{"id", 99}, {"order_id", 99}, {"allowed_level", 1}, {"enabled", 1}, {"code", 199}, {"settings", "{}"}}));
    auto tile = rt::make<LobbyChooseGameItem>(hall);
    engine->stage().addChild(tile);
    tile->update();
    EXPECT_NE(Debug::getAllLog().find("LobbyChooseGameItem::update - Missed config for hall id: 99"),
              std::string::npos);
    EXPECT_TRUE(visibleOverlays(*tile).empty());
    EXPECT_FALSE(tile->image());  // no texture "icon99": no picture
    engine->touches().begin(1, 20, 20);
    engine->touches().end(1, 20, 20);
    EXPECT_TRUE(started.empty());
}

TEST_F(ChooserFixture, ATapIsAPressThatTravelsLessThanFiftyPixelsAndEndsOnTheTile) {
    struct Case {
        const char* what;
        double dx, dy;
        bool opens;
    };
    // The limit is strict and the same both ways: 49 pixels still open the machine, 50 scroll. In
    // the last case the press moves 200 down from the centre of a tile 220 high, so it ends well
    // past the lower edge, 110 away.
    const Case cases[] = {
        {"a tap", 0, 0, true},
        {"a drag of 49 to the left", -49, 0, true},
        {"a drag of 49 to the right", 49, 0, true},
        {"a drag of 50 to the left scrolls", -50, 0, false},
        {"a drag of 50 to the right scrolls", 50, 0, false},
        {"a press that ends below the tile", 0, 200, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        started.clear();
        auto view = showView();
        auto tile = tileOf(*view, 4);
        drag(*tile, c.dx, c.dy);
        EXPECT_EQ(started, c.opens ? std::vector<int>{4} : std::vector<int>{});
        if (c.opens) {
            EXPECT_EQ(HallManager::openHallId, 4);
        }
        view->dispose();
        view->removeFromParent();
        // Disposing a view stores its scroll position, so this reset has to come after dispose().
        // Otherwise the view of the case after a scrolling drag would start scrolled.
        LobbyChooseGameView::HORIZONTAL_SCROLL_POS = 0;
    }
}

TEST_F(ChooserFixture, ATapOnALockedOrComingSoonTileDoesNothing) {
    // Below machine 5's level but enough for machine 4, whose tap at the end shows that touches do
    // reach the tiles in this view.
    Framework::user().setLevel(3);
    auto view = showView();
    drag(*tileOf(*view, 5), 0);  // locked until 5
    drag(*tileOf(*view, 2), 0);  // disabled
    EXPECT_TRUE(started.empty());
    drag(*tileOf(*view, 4), 0);
    EXPECT_EQ(started, std::vector<int>{4});
}

TEST_F(ChooserFixture, OfflineATapOpensAMachineWhosePackIsOnTheDeviceAndOffersTheRetryOtherwise) {
    std::vector<std::string> boxes;
    auto& s = SlotOpenServices::get();
    // Replaces the open gate of the fixture, so the pack on the device alone decides between a
    // start and the retry box.
    s.connectionAvailable = [] { return false; };
    s.showMessageYesNo = [&](const SlotOpenServices::YesNo& b) { boxes.push_back(b.message); };
    struct Case {
        const char* what;
        bool packOnDevice;
    };
    for (const Case& c : {Case{"pack missing", false}, Case{"pack recorded on the device", true}}) {
        SCOPED_TRACE(c.what);
        started.clear();
        boxes.clear();
        if (c.packOnDevice) SourcesManager::getInstance().setPackLoaded("Slot4", 1, rt::Value::array());
        auto view = showView();
        drag(*tileOf(*view, 4), 0);
        run.advance(50);
        EXPECT_EQ(started, c.packOnDevice ? std::vector<int>{4} : std::vector<int>{});
        // The two outcomes exclude each other: a recorded pack gives one start and no box, a
        // missing one gives one box and no start.
        EXPECT_EQ(boxes.size(), c.packOnDevice ? 0u : 1u);
        view->dispose();
        view->removeFromParent();
        SourcesManager::getInstance().unloadPack("Slot4", 1);
    }
}

TEST_F(ChooserFixture, OneTileAMachineInTwoRowsRightOfTheEventCenter) {
    ChooserLinks::get().eventCenterWidth = [] { return std::optional<double>(120); };
    auto view = showView();
    // Lobby order: by unlock level; every machine once, none repeated.
    std::vector<int> ids;
    for (const auto& r : view->rooms()) ids.push_back(r->hall()->id());
    EXPECT_EQ(ids, (std::vector<int>{1, 3, 4, 7, 2, 5, 8, 9, 6, 10, 11, 12, 13, 14, 15, 17, 19, 25}));
    // Lays the slider out now, because the places and sizes below are read without a frame in
    // between.
    view->slider()->validate();
    const auto& r = view->rooms();
    // The tiles at 0.8 (200 x 220): the rows between the status bar and the
    // buttons panel, 12 apart.
    EXPECT_DOUBLE_EQ(r[0]->y(), 84);
    // The second row starts at 316 and ends at 536, which keeps it above the limit of 540 checked
    // next.
    EXPECT_DOUBLE_EQ(r[1]->y(), 84 + 220 + 12);
    EXPECT_LE(r[1]->y() + 220, 540);
    EXPECT_DOUBLE_EQ(r[1]->x(), r[0]->x());  // top, then bottom, then the next column
    // Columns are 224 apart, a tile of 200 and a gap of 24, so with the first at 120 the second
    // stands at 344.
    EXPECT_DOUBLE_EQ(r[2]->x(), r[0]->x() + 200 + 24);
    EXPECT_DOUBLE_EQ(r[0]->x(), 120);  // the event-center layer's width (scale 1)
    EXPECT_DOUBLE_EQ(view->slider()->viewportWidth(), 1138);
    EXPECT_DOUBLE_EQ(view->slider()->viewportHeight(), 600);
}

TEST_F(ChooserFixture, TheScrollPositionCarriesOverToTheNextViewToTheWholePixel) {
    auto view = showView();
    // The fraction is dropped when the view is disposed: 333.4 is stored as 333, and the next view
    // starts from there.
    view->slider()->setHorizontalScrollPosition(333.4);
    view->dispose();
    EXPECT_EQ(LobbyChooseGameView::HORIZONTAL_SCROLL_POS, 333);
    auto next = showView();
    EXPECT_DOUBLE_EQ(next->slider()->horizontalScrollPosition(), 333);
}

// Counts the queued frame-rate reports and, if asked, copies the parameters of the latest one.
// Without a report, last stays untouched, so callers assert the count before they read the row.
int fpsRows(rt::Value* last = nullptr) {
    int n = 0;
    for (const auto& row : Statistic::queue())
        if (row.method == "user.fps") {
            ++n;
            if (last) *last = row.param;
        }
    return n;
}

TEST_F(ChooserFixture, ANewPlayersFrameRateIsReportedOnceAfterAMinute) {
    Framework::user().set("registration", true);
    Framework::user().setExternalID("fb_4711");
    // The engine has to run for the clock to produce the frames that are measured.
    engine->start();
    auto view = showView();
    view->setVisible(false);  // counted all the same; not drawn, which keeps the minute short
    EXPECT_TRUE(LobbyChooseGameView::fpsCounterInishialized);
    EXPECT_TRUE(GameView::lobbyFpsCounterStarted);  // the game view may measure now
    // Samples come once a second, and the extra 10 ms put the clock safely past the 60th. The
    // report goes out only with the second after that.
    run.advance(60 * 1000 + 10);
    EXPECT_EQ(fpsRows(), 0);  // 60 samples so far
    run.advance(1000);
    rt::Value row;
    ASSERT_EQ(fpsRows(&row), 1);
    EXPECT_EQ(row["type"].toString(), "lobby");
    EXPECT_EQ(row["eid"].toString(), Framework::user().externalIDClean());
    EXPECT_GE(row["minValue"].asNumber(), 16);
    EXPECT_GE(row["maxValue"].asNumber(), row["minValue"].asNumber());
    EXPECT_GT(row["avgValue"].asNumber(), 0);
    // Once per run: the next view measures nothing.
    view->dispose();
    auto next = showView();
    next->setVisible(false);
    // Long enough for a whole second report, and the dispose after it would send a partial one, so
    // an unchanged count rules out both.
    run.advance(62 * 1000);
    next->dispose();
    EXPECT_EQ(fpsRows(), 1);
}

TEST_F(ChooserFixture, AViewLeftEarlySendsTheSamplesSoFarAndOldPlayersSendNone) {
    Framework::user().set("registration", true);
    engine->start();
    auto view = showView();
    view->setVisible(false);
    // Three full seconds give the three samples counted below.
    run.advance(3 * 1000 + 10);
    view->dispose();  // a machine opened within the first minute
    rt::Value row;
    ASSERT_EQ(fpsRows(&row), 1);
    EXPECT_EQ(view->fpsCounter().size(), 3u);

    // Stands for a new start of the application: the static flags are cleared first, then game
    // data, engines and facade are set up again in the fixture's order. Without it the flag
    // checked below would still be set by the first view.
    rt::StaticState::resetAll();
    resetCoreState();
    EventDispatcherFW::reset();
    gamedatafx::useGameData(gamedatafx::serverGameData());
    testsupport::engines();
    GameFacade::initialize();
    // Taken after the reset, so the comparison at the end covers only what the second view adds.
    auto before = fpsRows();
    auto old = showView();  // not registered by this start
    old->setVisible(false);
    run.advance(62 * 1000);
    EXPECT_FALSE(LobbyChooseGameView::fpsCounterInishialized);
    old->dispose();
    EXPECT_EQ(fpsRows(), before);
}

TEST_F(ChooserFixture, WithoutSamplesTheReportHasItsFallbacks) {
    Framework::user().set("registration", true);
    auto view = showView();
    // The engine was not started and the clock did not move, so the view goes without a single
    // sample. The report is still sent, with a minimum of 1000 above a maximum of 0, which marks
    // it as empty.
    view->dispose();
    rt::Value row;
    ASSERT_EQ(fpsRows(&row), 1);
    EXPECT_EQ(row["minValue"].asNumber(), 1000);
    EXPECT_EQ(row["maxValue"].asNumber(), 0);
    EXPECT_EQ(row["avgValue"].asNumber(), 0);
}

// The chooser as a player at level 3 sees it, scrolled to its start: open,
// locked, coming-soon and download tiles over the background.
TEST_F(ChooserFixture, ScreenOfTheChooser) {
    // At this level machine 4 is open with its pack missing, machine 5 is locked and machine 2 is
    // disabled, so one picture holds all three overlays.
    Framework::user().setLevel(3);
    ChooserLinks::get().eventCenterWidth = [] { return std::optional<double>(40); };
    auto view = showView();
    view->slider()->validate();
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "slot_chooser"));
}

}  // namespace
