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
        game->addEventListener(IGameController::STOP_REEL, [this](const FwEvent& e) { stops.push_back(e.data["id"].toInt()); });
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
    for (int k = 2; k < 5; ++k) onScreen.push_back(reel(1).slots()[static_cast<size_t>(k + GetParam().direction)]->type());
    EXPECT_EQ(onScreen, stripRows(at));
    run.advance(400);
    EXPECT_EQ(stops, (std::vector<int>{1}));
    EXPECT_EQ(reel(1).strip()->y(), reel(1).startViewY());
    EXPECT_EQ(reel(1).visibleTypes(), stripRows(at + GetParam().shift + static_cast<int>(testStrip().size())));
    EXPECT_EQ(reel(0).visibleTypes(), stripRows(at));  // the others stand
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "play slide_sound_2"), sounds.end());
}

INSTANTIATE_TEST_SUITE_P(Direction, ReelSlide,
                         ::testing::Values(SlideCase{"down", 1, -1}, SlideCase{"up", -1, 1}),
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
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "play rewind_sound"), sounds.end());
    EXPECT_EQ(screen->animations().back(), "rewind slot_1");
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
    // The first boundary after the order lands next to the stop: the settle starts at once.
    frames(3);
    EXPECT_FALSE(reel(0).moving());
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
