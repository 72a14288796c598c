#include "MachineFixture.h"

using namespace machine_test;

namespace {

struct ReelMotion : Fixture {
    void SetUp() override {
        Fixture::SetUp();
        open(machine({{rowsOf(3, {5}), 2}}, middleLine(3)));
    }
    ReelController& reel(int i) { return *game->fieldController()->reel(i); }
    std::vector<int> stripRows(int center) const {
        const auto& s = testStrip();
        int n = static_cast<int>(s.size());
        return {s[static_cast<size_t>((center - 1 + n) % n)], s[static_cast<size_t>(center % n)],
                s[static_cast<size_t>((center + 1) % n)]};
    }
    std::vector<int> stops;
    void countStops() {
        game->addEventListener(IGameController::STOP_REEL,
                               [this](const FwEvent& e) { stops.push_back(e.data["id"].toInt()); });
    }
};

}  // namespace

TEST_F(ReelMotion, TheReelsOpenOnTheStartPositionsAndWrapAtTheStripEnds) {
    // No spin yet: every reel at 0, whose top row is the strip's last symbol.
    for (int c = 0; c < 3; ++c) EXPECT_EQ(reel(c).visibleTypes(), stripRows(0));
    const int last = static_cast<int>(testStrip().size()) - 1;
    EXPECT_EQ(reel(0).model().nextPos(0), last);
    EXPECT_EQ(reel(0).model().prevPos(last), 0);
    EXPECT_EQ(reel(1).slotsIdForCheckWin(), (std::vector<int>{2, 5, 8}));
}

struct SlideCase {
    const char* name;
    int direction;
    int shift;  // where the middle row's strip index goes
};

struct ReelSlide : ReelMotion, ::testing::WithParamInterface<SlideCase> {};

TEST_P(ReelSlide, ASlideMovesTheStripOnePlaceAndReportsOnce) {
    countStops();
    const int at = reel(1).model().curPos();
    game->slideReel(1, GetParam().direction);
    // The picture on screen is unchanged at the start of the slide: the strip is one place off.
    EXPECT_EQ(reel(1).strip()->y(), reel(1).startViewY() - reel(1).distance() * GetParam().direction);
    std::vector<int> onScreen;
    for (int k = 2; k < 5; ++k)
        onScreen.push_back(reel(1).slots()[static_cast<size_t>(k + GetParam().direction)]->type());
    EXPECT_EQ(onScreen, stripRows(at));
    run.advance(400);
    EXPECT_EQ(stops, (std::vector<int>{1}));
    EXPECT_EQ(reel(1).strip()->y(), reel(1).startViewY());
    EXPECT_EQ(reel(1).visibleTypes(), stripRows(at + GetParam().shift + static_cast<int>(testStrip().size())));
    EXPECT_EQ(reel(0).visibleTypes(), stripRows(at));  // the others stand
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "play slide_sound_2 restart"), sounds.end());
}

INSTANTIATE_TEST_SUITE_P(Direction, ReelSlide, ::testing::Values(SlideCase{"down", 1, -1}, SlideCase{"up", -1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReelMotion, ARewindShakesEachReelItsWayThenStopsOnTheGivenRows) {
    countStops();
    game->startRewind();
    run.advance(100);
    // Even reels lift first, odd ones drop.
    EXPECT_LT(reel(0).strip()->y(), reel(0).startViewY());
    EXPECT_GT(reel(1).strip()->y(), reel(1).startViewY());
    EXPECT_LT(reel(2).strip()->y(), reel(2).startViewY());
    run.advance(700);  // 0.75 s of shake, then they spin
    for (int c = 0; c < 3; ++c) EXPECT_TRUE(reel(c).moving()) << c;
    // The rewind stops the last reel first.
    const std::vector<int> targets = {4, 11, 22};
    for (int c = 2; c >= 0; --c) {
        game->stopReel(c, targets[static_cast<size_t>(c)]);
        run.advance(150);
    }
    run.advance(600);
    EXPECT_EQ(stops, (std::vector<int>{2, 1, 0}));
    for (int c = 0; c < 3; ++c) EXPECT_EQ(reel(c).visibleTypes(), stripRows(targets[static_cast<size_t>(c)])) << c;
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "play rewind_sound restart"), sounds.end());
    EXPECT_EQ(screen->slotAnimationName(GameView::Reels), "reel_glow_rewind");
}

TEST_F(ReelMotion, AStopSettlesAtTheNextBoundaryWithAnElasticOvershoot) {
    countStops();
    game->fieldController()->startReels();
    run.advance(700);
    ASSERT_TRUE(reel(0).moving());
    EXPECT_EQ(reel(0).moveSpeed(), 40);
    EXPECT_EQ(reel(0).strip()->parent(), reel(0).blurSprite().get());  // shaking with its background
    EXPECT_TRUE(reel(0).slots()[3]->blurred());
    game->stopReel(0, 9);
    // The first boundary after the order lands next to the stop: the settle starts within one place.
    EXPECT_TRUE(advanceUntil([&] { return !reel(0).moving(); }, 4 * kFrameMs));
    EXPECT_FALSE(reel(0).slots()[3]->blurred());
    double peak = 0;
    for (int i = 0; i < 24; ++i) {
        frames(1);
        peak = std::max(peak, reel(0).strip()->y() - reel(0).startViewY());
    }
    EXPECT_GT(peak, reel(0).distance());  // past the place, then back
    EXPECT_EQ(stops, (std::vector<int>{0}));
    EXPECT_EQ(reel(0).visibleTypes(), stripRows(9));
    EXPECT_EQ(reel(0).strip()->parent(), game->fieldView()->gameField().get());
    // Anticipation speeds the spinning last reel up by half, in whole pixels.
    game->startIntrigue();
    EXPECT_EQ(reel(2).moveSpeed(), 60);
}

TEST_F(ReelMotion, SymbolsComeFromThePoolAndGoBack) {
    EXPECT_EQ(game->fieldController()->pool().created(), 18u);  // six places on each of three reels
    game->fieldController()->startReels();
    run.advance(2000);  // more than a turn of the strip
    // At most every type on every reel at once; from then on the pool serves every step.
    const size_t made = game->fieldController()->pool().created();
    EXPECT_LE(made, 3 * testStrip().size());
    run.advance(2000);
    for (int c = 0; c < 3; ++c) game->stopReel(c, 3);
    run.advance(1000);
    EXPECT_EQ(game->fieldController()->pool().created(), made);
    size_t onStrips = 0;
    for (int c = 0; c < 3; ++c) onStrips += reel(c).slots().size();
    EXPECT_EQ(onStrips, 18u);
}

TEST_F(ReelMotion, ARespinSpinsTheOuterReelsAfterTheDelayAndLeavesTheMiddleStanding) {
    countStops();
    int allStops = 0;
    game->addEventListener(IGameController::ALL_REELS_STOP, [&](const FwEvent&) { ++allStops; });
    game->startRespin(true);
    EXPECT_EQ(screen->slotAnimationName(GameView::Reels), "reel_glow_start_freespin");
    run.advance(1990);
    EXPECT_FALSE(reel(0).moving());
    run.advance(20 + 300 + 50);  // the delay, then reel 0's pull-back
    EXPECT_TRUE(reel(0).moving());
    EXPECT_FALSE(reel(1).moving());
    EXPECT_FALSE(reel(2).moving());  // its start comes 0.2 s later
    run.advance(250);
    EXPECT_TRUE(reel(2).moving());
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "play respin_sound restart"), sounds.end());
    game->stopReel(0, 5);
    game->stopReel(2, 6);
    run.advance(250);
    EXPECT_EQ(sounds.back(), "stop spin_loop_1");  // 0.2 s after the request for reel 2
    run.advance(500);
    EXPECT_EQ(stops, (std::vector<int>{0, 2}));
    EXPECT_EQ(allStops, 1);
    EXPECT_EQ(reel(0).visibleTypes(), stripRows(5));
    EXPECT_EQ(reel(1).visibleTypes(), stripRows(0));
    EXPECT_EQ(reel(2).visibleTypes(), stripRows(6));
}

struct LiftCase {
    const char* name;
    int machineId;
    bool lifts;
};

struct WinLift : Fixture, ::testing::WithParamInterface<LiftCase> {};

TEST_P(WinLift, WinningSymbolsRiseAboveTheWindowOnlyOnMachinesFourAndFive) {
    open(machine({{rowsOf(3, {5}), 2}}, middleLine(3), 1, GetParam().machineId));
    LineResult rec;
    rec.id = 1;
    rec.line = std::vector<int>{4, 5, 6};  // the middle row
    const rt::Rect before = game->fieldController()->reel(1)->slots()[3]->getBounds(nullptr);
    game->fieldController()->showWinLines({rec}, false);
    const auto& layer = game->fieldLayer();
    for (int c = 0; c < 3; ++c) {
        const auto& slots = game->fieldController()->reel(c)->slots();
        EXPECT_EQ(slots[3]->look(), "win");
        EXPECT_EQ(slots[2]->look(), "foggy");
        EXPECT_EQ(slots[3]->parent() == layer.get(), GetParam().lifts) << c;
        EXPECT_EQ(slots[2]->parent(), game->fieldController()->reel(c)->strip().get());
    }
    // The lifted symbol keeps its place on screen.
    const auto& s = game->fieldController()->reel(1)->slots()[3];
    rt::Rect r = s->getBounds(nullptr);
    EXPECT_NEAR(r.x, before.x, 1e-9);
    EXPECT_NEAR(r.y, before.y, 1e-9);
    // The next start puts every symbol back into its strip.
    game->fieldController()->startReels();
    EXPECT_EQ(s->parent(), game->fieldController()->reel(1)->strip().get());
    EXPECT_EQ(s->look(), "normal");
}

INSTANTIATE_TEST_SUITE_P(Machines, WinLift,
                         ::testing::Values(LiftCase{"one", 1, false}, LiftCase{"four", 4, true},
                                           LiftCase{"five", 5, true}, LiftCase{"six", 6, false}),
                         [](const auto& info) { return std::string(info.param.name); });
