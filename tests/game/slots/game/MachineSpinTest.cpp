/*
 * Plays whole spins on a slot machine opened through the shared fixture and checks what the
 * controller, model, view and sounds show at set moments. A test opens a machine, may fix the next
 * stops with nextShows(), and starts a spin by touch or by tryStartSpin(). Time moves only when
 * the test calls frames(), run.advance() or advanceUntil(), so the checks between those calls see
 * exact points of a spin. The counters clicks, reports and promoSpinCounter() tell a press, a
 * finished spin and a started spin apart. The stops have to be fixed before the spin starts.
 */
#include <filesystem>
#include <optional>

#include "MachineFixture.h"
#include "content/BigWinBundle.h"
#include "rt/core/Json.h"
#include "rt/io/Storage.h"
#include "slots/animation/skeletal/utils/SkeletalParser.h"
#include "support/NetWait.h"
#include "support/Tap.h"
#include "support/TempDir.h"

using namespace machine_test;

namespace {

// Base of the machine tests here. It adds only helpers to the fixture, so a derived struct can put
// its own preparation into SetUp().
struct MachineSpin : Fixture {
    void openPlain() { open(machine({{rowsOf(3, {5}), 2}}, middleLine(3))); }
    // One whole spin from its start: the reels stop, the report is answered, the machine waits again.
    void finishSpin() {
        // Returns at once when the machine already waits, which lets the swipe cases without a
        // spin call it too. A failed ASSERT leaves only this helper, and the calling test runs on.
        ASSERT_TRUE(advanceUntil([&] { return waiting(); }));
    }
};

}  // namespace

// Follows one spin through its three states: waiting, spinning with the button showing stop, and
// waiting again. Each flag is checked on both sides of the change, so a state that sticks is
// noticed.
TEST_F(MachineSpin, TheSpinButtonSpinsAndTheReelsStopOnTheDrawnGrid) {
    openPlain();
    ASSERT_TRUE(waiting());
    EXPECT_FALSE(showsStop());
    tapSpinButton();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(waiting());
    EXPECT_TRUE(showsStop());
    frames(30);
    EXPECT_TRUE(game->fieldController()->reel(0)->moving());
    finishSpin();
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(game->promoSpinCounter(), 1);
    EXPECT_FALSE(showsStop());
    EXPECT_FALSE(game->canStopReels());
    for (int c = 0; c < 3; ++c) EXPECT_FALSE(game->fieldController()->reel(c)->moving());
    // The picture on the reels is compared with the model's result, because the two are kept
    // separately: the model draws the grid and the reels have to arrive at it.
    EXPECT_EQ(shownGrid(), model->spinResultSymbolsIds());
    // One loop for all reels, stopped after the last reel's stop order.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "play spin_loop_1 restart"), 3);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "stop spin_loop_1"), 1);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "play reel_stop_1 restart"), 3);
}

// Odd rounds force the stops and even rounds leave the draw to the model, so both ways of getting
// a result are checked on the same machine, each spin starting from where the last one ended.
TEST_F(MachineSpin, EveryStopShowsTheDrawnGridAcrossSpins) {
    openPlain();
    for (int i = 0; i < 6; ++i) {
        // Round 1 stops at 1, 7, 22, round 3 at 3, 21, 22 and round 5 at 5, 12, 22, since 35 % 23
        // is 12. The remainder keeps the middle stop within 0 to 22.
        if (i % 2) nextShows({i, (i * 7) % 23, 22});  // forced, wrapping at the strip's end
        tapSpinButton();
        finishSpin();
        // The result is a pointer, so it is checked before the loop reads through it.
        const std::vector<int>* stops = model->currentSpinResult_1_line();
        ASSERT_TRUE(stops);
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(game->fieldController()->reel(c)->model().curPos(), (*stops)[static_cast<size_t>(c)]);
        EXPECT_EQ(shownGrid(), model->spinResultSymbolsIds()) << "spin " << i;
    }
    EXPECT_EQ(reports, 6);
}

struct SwipeCase {
    const char* name;
    // Distance of the first move in y; a positive value goes down the screen and a negative one
    // up.
    double down;
    int spins;
};

struct MachineSwipe : MachineSpin, ::testing::WithParamInterface<SwipeCase> {};

// A spin needs a move of more than 50: 50 starts none, 51 starts one, and 120 upwards starts none.
TEST_P(MachineSwipe, ASwipeDownOverTheThresholdStartsOneSpin) {
    openPlain();
    rt::Point p = onReels();
    engine.touches().begin(1, p.x, p.y);
    engine.touches().move(1, p.x, p.y + GetParam().down);
    // Further moves of a touch that started a spin start nothing more.
    if (GetParam().spins) engine.touches().move(1, p.x, p.y + GetParam().down + 100);
    // In the 50 case the finger is lifted 150 below its start without a move in between, and still
    // no spin may start: the place of the release does not count. A further move to 150 would
    // cross the threshold, so it is sent only where a spin is already expected.
    engine.touches().end(1, p.x, p.y + GetParam().down + 100);
    EXPECT_EQ(game->promoSpinCounter(), GetParam().spins);
    EXPECT_EQ(waiting(), GetParam().spins == 0);
    // With no spin expected this comes back immediately, and the next check then confirms that no
    // report was made.
    finishSpin();
    EXPECT_EQ(reports, GetParam().spins);
}

INSTANTIATE_TEST_SUITE_P(Threshold, MachineSwipe,
                         ::testing::Values(SwipeCase{"exactly50", 50, 0}, SwipeCase{"just51", 51, 1},
                                           SwipeCase{"upwards", -120, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct PressCase {
    const char* name;
    int frames;  // after the spin's start
};

struct MachinePress : MachineSpin, ::testing::WithParamInterface<PressCase> {};

// The press acts when the touch begins, not on release: the flags are checked before end() is
// sent. Auto play must be cleared completely, counter included, or further spins would follow and
// the single report at the end would not hold.
TEST_P(MachinePress, APressOnSpinningReelsStopsThemAtOnceAndEndsAutoPlay) {
    openPlain();
    // Auto play is set directly in the model, so the tap that follows starts the first spin with
    // five still on the counter.
    model->setIsAutoGame(true);
    model->setAutoSpinCounter(5);
    tapSpinButton();
    frames(GetParam().frames);
    ASSERT_TRUE(game->canStopReels());
    rt::Point p = onReels();
    engine.touches().begin(1, p.x, p.y);
    EXPECT_TRUE(game->forceStop());
    EXPECT_FALSE(model->isAutoGame());
    EXPECT_EQ(model->autoSpinCounter(), 0);
    engine.touches().end(1, p.x, p.y);
    // Every reel settles at the first boundary of its motion: within its start and one settle.
    ASSERT_TRUE(advanceUntil([&] { return !game->canStopReels(); }, 900));
    // forceStop() holds only while the reels are being brought to rest and must be false again
    // once canStopReels() is.
    EXPECT_FALSE(game->forceStop());
    EXPECT_EQ(shownGrid(), model->spinResultSymbolsIds());
    finishSpin();
    EXPECT_EQ(reports, 1);
}

INSTANTIATE_TEST_SUITE_P(When, MachinePress,
                         ::testing::Values(PressCase{"inTheStartTween", 6}, PressCase{"spinning", 30}),
                         [](const auto& info) { return std::string(info.param.name); });

// The hold takes exactly 1000 ms: nothing has changed after 999, and one more millisecond turns
// auto play on and starts the first spin while the finger is still down.
TEST_F(MachineSpin, HoldingTheSpinButtonStartsAutoPlay) {
    openPlain();
    rt::Point b = spinButtonPoint();
    engine.touches().begin(1, b.x, b.y);
    run.advance(999);
    EXPECT_FALSE(model->isAutoGame());
    run.advance(1);
    EXPECT_TRUE(model->isAutoGame());
    // The first spin has already started here, yet the counter still has its full value.
    EXPECT_EQ(model->autoSpinCounter(), GameController::AUTO_HOLD_SPINS);
    EXPECT_EQ(game->promoSpinCounter(), 1);
    // Letting go after the hold is no second spin.
    engine.touches().end(1, b.x, b.y);
    EXPECT_EQ(game->promoSpinCounter(), 1);
    EXPECT_EQ(clicks, 1);
}

// Pressing during a spin adds to clicks but not to promoSpinCounter(), so the two counters have to
// be read separately.
TEST_F(MachineSpin, ATapDuringTheSpinOnlyClicks) {
    openPlain();
    tapSpinButton();  // spin
    frames(5);
    // The button shows stop now: its tap is the stop, not a second spin.
    EXPECT_TRUE(showsStop());
    // Calls the controller directly instead of touching the button; the click is counted on this
    // path as well.
    game->tryStartSpin();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(game->promoSpinCounter(), 1);
    finishSpin();
    EXPECT_EQ(reports, 1);
}

// ---- win lines ----

struct MachineWins : MachineSpin {
    // Gives the numbers of the visible lines among 1 to 3 in rising order, so results can be
    // compared with a plain list and an empty list means that none of the three is shown.
    std::vector<int> lineStates() const {
        std::vector<int> shown;
        for (int n = 1; n <= 3; ++n)
            if (game->fieldView()->isLineVisible(n)) shown.push_back(n);
        return shown;
    }
    // Opens the three-row machine where the stops showing 5,5,5 win every row.
    void openThreeWins() { open(machine({{rowsOf(3, {4}), 1}, {rowsOf(3, {5}), 1}, {rowsOf(3, {6}), 1}}, kThreeRows)); }
};

// Times count from the moment the win lines appear. All three lines stand together for about two
// seconds, FAST_ANIM_END_EVENT comes once between 1900 and 2050 ms, and then single lines take
// turns.
TEST_F(MachineWins, AllWinningLinesShowThenOneByOneUntilTheNextSpin) {
    openThreeWins();
    int fastEnds = 0;
    Framework::addEventListener(FieldController::FAST_ANIM_END_EVENT, [&](const FwEvent&) { ++fastEnds; });
    nextShows({5, 5, 5});
    tapSpinButton();
    ASSERT_TRUE(advanceUntil([&] { return !game->fieldController()->winLines().empty(); }));
    EXPECT_EQ(lineStates(), (std::vector<int>{1, 2, 3}));
    // Every visible cell wins; the hidden places are foggy.
    for (int c = 0; c < 3; ++c) {
        // A reel has six places, 0 to 5. Places 2, 3 and 4 are the visible rows; 0, 1 and 5 lie
        // outside the window.
        const auto& slots = game->fieldController()->reel(c)->slots();
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(slots[static_cast<size_t>(k)]->look(), k >= 2 && k <= 4 ? "win" : "foggy") << c << "/" << k;
    }
    run.advance(1900);
    EXPECT_EQ(lineStates(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(fastEnds, 0);
    run.advance(150);  // the all-lines time is over
    EXPECT_EQ(fastEnds, 1);
    std::vector<std::vector<int>> cycle;
    for (int i = 0; i < 4; ++i) {
        run.advance(1000);
        cycle.push_back(lineStates());
    }
    EXPECT_EQ(cycle, (std::vector<std::vector<int>>{{1}, {2}, {3}, {1}}));
    // In the cycle only the line's own cells win.
    const auto& mid = game->fieldController()->reel(1)->slots();
    EXPECT_EQ(mid[2]->look(), "win");
    EXPECT_EQ(mid[3]->look(), "foggy");
    // The next spin ends the cycle and hides the lines.
    tapSpinButton();
    // No time has passed since the tap: the lines must be hidden as the spin starts, not when its
    // reels first move.
    EXPECT_TRUE(lineStates().empty());
    run.advance(3000);
    EXPECT_EQ(fastEnds, 1);
    finishSpin();
}

// The way of showing wins is chosen when the lines appear, so turning auto play off afterwards
// must not bring the cycle in.
TEST_F(MachineWins, InAutoPlayTheLinesShowTogetherWithoutACycle) {
    openThreeWins();
    model->setIsAutoGame(true);
    model->setAutoSpinCounter(5);
    nextShows({5, 5, 5});
    game->tryStartSpin();
    ASSERT_TRUE(advanceUntil([&] { return !game->fieldController()->winLines().empty(); }));
    // Auto play ends here, so no next spin comes: the display asked for stays as it was.
    model->setIsAutoGame(false);
    // At 2050 ms the display outside auto play has ended its time with all lines, and the 3000 ms
    // after that would be enough to show single lines.
    run.advance(2050);
    EXPECT_EQ(lineStates(), (std::vector<int>{1, 2, 3}));
    run.advance(3000);
    EXPECT_EQ(lineStates(), (std::vector<int>{1, 2, 3}));  // never one by one
}

TEST_F(MachineWins, OneWinningLineNeverCycles) {
    open(machine({{rowsOf(3, {5}), 1}}, kThreeRows));
    nextShows({5, 5, 5});
    tapSpinButton();
    ASSERT_TRUE(advanceUntil([&] { return !game->fieldController()->winLines().empty(); }));
    EXPECT_EQ(lineStates(), (std::vector<int>{2}));
    run.advance(5000);
    EXPECT_EQ(lineStates(), (std::vector<int>{2}));
}

TEST_F(MachineWins, ALinesUpdateShowsTheSelectedLines) {
    openThreeWins();
    model->setCurrentLines(2);
    EXPECT_EQ(lineStates(), (std::vector<int>{1, 2}));
}

// ---- line buttons ----

namespace {

// The shared field layout's node of that name, depth first.
rt::Value layoutNode(const rt::Value& node, const std::string& name) {
    // The node itself is tested before its children, so the first match in depth-first order wins.
    // If nothing matches, a nil value comes back, which the recursion also uses to go on to the
    // next child.
    if (node.get("params").get("name").toString() == name) return node;
    rt::Value children = node.get("children");
    for (size_t i = 0; i < children.size(); ++i)
        if (rt::Value found = layoutNode(children.at(i), name); !found.isNil()) return found;
    return rt::Value();
}

// Builds a line button as the layout file would hold it. The 200 step puts button 1 at x 0 and
// button 3 at x 400, so a touch can be aimed at one of them.
rt::Value lineButtonNode(int n) {
    auto texture = rt::Value::object({{"cls", "rt.res::Texture"}, {"textureName", "reel_bg"}});
    auto image = rt::Value::object({{"cls", "rt.scene::Image"},
                                    {"params", rt::Value::object({{"name", "face"}})},
                                    {"constructorParams", rt::Value::array({texture})}});
    // The label is left without text on purpose of the check: the number read later has to come
    // from the view.
    auto label = rt::Value::object({{"cls", "rt.text::TextField"}, {"params", rt::Value::object({{"name", "label"}})}});
    return rt::Value::object(
        {{"cls", "rt.scene::Sprite"},
         {"params", rt::Value::object({{"name", "buttonLine" + std::to_string(n)}, {"x", (n - 1) * 200}, {"y", 0}})},
         {"children", rt::Value::array({image, label})}});
}

}  // namespace

TEST_F(MachineSpin, LineButtonsShowTheirNumbersAndSelectLinesOnlyWhereTheyTakeTouches) {
    // An installation whose shared field layout has the buttons of lines 1 and 3 in "WinLines".
    namespace fs = std::filesystem;
    // Builds a content directory in which only slot3.json differs. Everything else is linked, and
    // "layouts" is made as a real directory, because writing through a link to it would change the
    // source content.
    TempDir install;
    const fs::path content = testsupport::contentDir();
    for (const auto& e : fs::directory_iterator(content))
        if (e.path().filename() != "layouts") fs::create_symlink(e.path(), install.file(e.path().filename().string()));
    fs::create_directories(install.file("layouts"));
    for (const auto& e : fs::directory_iterator(content / "layouts"))
        if (e.path().filename() != "slot3.json")
            fs::create_symlink(e.path(), install.file("layouts/" + e.path().filename().string()));
    auto parsed = rt::json::parse(rt::Storage::readText((content / "layouts" / "slot3.json").string()).value_or(""));
    ASSERT_TRUE(parsed.ok) << parsed.error;
    rt::Value winLines = layoutNode(parsed.value.get("layout"), "WinLines");
    ASSERT_FALSE(winLines.isNil());
    // The buttons are added through winLines but parsed.value is what gets written, so this needs
    // both to refer to the same node and not to copies.
    for (int n : {1, 3}) winLines.get("children").push(lineButtonNode(n));
    ASSERT_TRUE(rt::Storage::writeFileAtomic(install.file("layouts/slot3.json"), rt::json::stringify(parsed.value)));
    // Has to come before open(), which reads the layout from the directory set here.
    rt::Storage::setInstallDir(install.path());

    open(machine({{rowsOf(3, {5}), 2}}, kThreeRows));
    auto view = game->fieldView();
    // Guards the rest of the test: without a view built from the layout file the added buttons
    // would not exist.
    ASSERT_TRUE(view->fromLayoutFile());
    for (int n : {1, 3}) {
        auto label = std::dynamic_pointer_cast<rt::TextField>(
            view->getDialogElement("root|WinLines|buttonLine" + std::to_string(n) + "|label"));
        ASSERT_TRUE(label) << n;
        EXPECT_EQ(label->text(), std::to_string(n));
    }
    auto button = view->getDialogElement("root|WinLines|buttonLine1");
    ASSERT_TRUE(button);
    rt::Rect r = button->getBounds(nullptr);
    // Starts from three lines so that a selection by button 1 would show as a change.
    model->setCurrentLines(3);
    // In play "WinLines" takes no touches, so the button only shows its number.
    tap(r.x + r.width / 2, r.y + r.height / 2);
    frames(1);
    EXPECT_EQ(model->currentLines(), 3);
    // Where it takes touches, a touch that begins on it selects its number of lines.
    view->getDialogElement("root|WinLines")->setTouchable(true);
    tap(r.x + r.width / 2, r.y + r.height / 2);
    frames(1);
    EXPECT_EQ(model->currentLines(), 1);
    // The install directory is static state shared by the tests of this program, so the real
    // content is put back at the end.
    rt::Storage::setInstallDir(testsupport::contentDir());
}

// ---- the big win ----

struct BigWinCase {
    const char* name;
    double pay;  // multiples of the stake
    bool big;
};

struct MachineBigWin : MachineSpin, ::testing::WithParamInterface<BigWinCase> {
    void SetUp() override {
        MachineSpin::SetUp();
        // The splash skeleton is converted over time. The pump runs until no conversion is
        // pending, because a big win shown earlier would find no skeleton to play.
        SkeletalParser::parse(content::BigWinBundle::NAME, content::BigWinBundle::zip(), true);
        ASSERT_TRUE(pumpUntil(run, [] { return SkeletalParser::pendingConversions() == 0; }));
    }
};

// Times again count from the appearance of the win lines. A win below ten stakes gets the small
// glow and ends the test early; from ten on, the splash, its number and their removal are
// followed.
TEST_P(MachineBigWin, AWinOfTenStakesOrMoreShowsTheBigWin) {
    open(machine({{rowsOf(3, {5}), GetParam().pay}}, middleLine(3)));
    nextShows({5, 5, 5});
    tapSpinButton();
    ASSERT_TRUE(advanceUntil([&] { return !game->fieldController()->winLines().empty(); }));
    double win = GetParam().pay * model->currentBet();
    // Compared exactly, without a tolerance, which asks the model to reach the very same double as
    // pay times stake.
    EXPECT_EQ(model->lastWin(), win);
    EXPECT_EQ(screen->slotAnimationName(GameView::Reels), GetParam().big ? "reel_glow_win_big" : "reel_glow_win_small");
    EXPECT_EQ(game->bigWinAnim() != nullptr, GetParam().big);
    if (!GetParam().big) return;
    // The reels' glow and the splash.
    EXPECT_EQ(screen->animationLayer()->numChildren(), 2);
    run.advance(900);  // the number comes 0.8333 s after the splash
    ASSERT_TRUE(game->bigWinTf());
    // This is 2100 ms after the win lines; the next step of 1000 ms reaches 3100 ms, when splash
    // and number have to be gone.
    run.advance(1200);  // it has counted up to the win
    EXPECT_EQ(game->bigWinTf()->text(), TextFieldAnim::grouped(win)) << "grouped by thousands";
    run.advance(1000);  // the splash's one pass is over: both are gone
    EXPECT_FALSE(game->bigWinAnim());
    EXPECT_FALSE(game->bigWinTf());
    // The glow may still be running or may have ended by now, so the expected count follows
    // whether it exists. Anything beyond it would be a leftover of the splash.
    EXPECT_EQ(screen->animationLayer()->numChildren(), screen->slotAnimation(GameView::Reels) ? 1 : 0);
    finishSpin();
}

using MachineBigWinAuto = MachineBigWin;

// Ten stakes count as big and 9.99 do not, so the limit itself belongs to the big win.
INSTANTIATE_TEST_SUITE_P(Factor, MachineBigWin,
                         ::testing::Values(BigWinCase{"exactlyTen", 10, true}, BigWinCase{"justBelow", 9.99, false},
                                           BigWinCase{"twenty", 20, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- changes while spinning ----

TEST_F(MachineSpin, BetAndLineChangesDuringASpinApplyToTheNextSpin) {
    open(machine({{rowsOf(3, {5}), 2}}, kThreeRows));
    nextShows({5, 5, 5});
    double stake = model->currentBet();
    tapSpinButton();
    frames(10);
    // Both setters are called while the reels turn. Their values are held back, so the model keeps
    // the old stake and three lines until the machine waits again.
    game->setBetPos(2);
    game->setLines(1);
    EXPECT_EQ(model->currentBet(), stake);
    EXPECT_EQ(model->currentLines(), 3);
    finishSpin();
    // The report carries the stake from the start of the spin, and the win of 2 is multiplied by
    // that same stake.
    EXPECT_EQ(reportStakes, (std::vector<double>{stake}));
    EXPECT_EQ(model->lastWin(), 2 * stake);  // paid on the stake it took
    EXPECT_EQ(model->betPos(), 2);
    EXPECT_EQ(model->currentLines(), 1);
    // While waiting a change applies at once.
    game->setBetPos(0);
    EXPECT_EQ(model->betPos(), 0);
}

// In auto play the request is dropped, not kept for later: the position is still 1 until a second
// call outside auto play moves it to 2.
TEST_F(MachineSpin, MaxBetOnlyOutsideAutoPlay) {
    openPlain();
    model->setIsAutoGame(true);
    game->trySetMaxBet();
    EXPECT_EQ(model->betPos(), 1);
    model->setIsAutoGame(false);
    game->trySetMaxBet();
    EXPECT_EQ(model->betPos(), 2);
}

// ---- leaving ----

TEST_F(MachineSpin, LeavingWhileWaitingTearsDownAtOnce) {
    openPlain();
    std::vector<std::string> order;
    Framework::addEventListener(ApplicationEventType::BEFORE_GAME_DESTROYED,
                                [&](const FwEvent&) { order.push_back("before"); });
    // With no spin running, the event, the teardown and the callback are all done before this call
    // returns, in that order.
    game->stopAndDestroy([&] { order.push_back("cb"); });
    EXPECT_EQ(order, (std::vector<std::string>{"before", "cb"}));
    EXPECT_TRUE(game->destroyed());
    EXPECT_FALSE(game->taskmanager());
    EXPECT_FALSE(screen->parent());
    // Three more seconds show that nothing left over from the machine starts or reports a spin.
    run.advance(3000);
    EXPECT_EQ(reports, 0);
}

TEST_F(MachineSpin, LeavingDuringASpinWaitsForItsAward) {
    openPlain();
    bool done = false;
    tapSpinButton();
    frames(10);
    // During a spin the teardown is put off, so the callback must not have run when this returns.
    game->stopAndDestroy([&] { done = true; });
    EXPECT_FALSE(done);
    ASSERT_TRUE(advanceUntil([&] { return done; }, 5000));
    EXPECT_EQ(reports, 1);  // the spin completed, its report included
    EXPECT_TRUE(game->destroyed());
}

// The player starts at level 9 on a machine that needs 8. The report's answer lowers the level to
// 3 in the middle of the spin, and the lobby may be asked for only after that spin is complete.
TEST_F(MachineSpin, AFallenLevelInTheUserUpdateEndsTheMachineWhenTheWaitStarts) {
    player(1e6, 9);
    open(machine({{rowsOf(3, {5}), 2}}, middleLine(3), 8));
    answer.set("level", 3);  // the server's answer takes the player below the machine
    bool done = false;
    int lobby = 0;
    Framework::addEventListener(ApplicationEventType::LOBBY_REQUESTED, [&](const FwEvent&) {
        ++lobby;
        // The lobby leaves the machine through its container.
        game->stopAndDestroy([&] { done = true; });
    });
    tapSpinButton();
    ASSERT_TRUE(advanceUntil([&] { return done; }, 5000));
    EXPECT_EQ(lobby, 1);
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(game->destroyed());
}

TEST_F(MachineSpin, AFallenLevelWhileWaitingAsksForTheLobbyAtOnce) {
    player(1e6, 9);
    open(machine({{rowsOf(3, {5}), 2}}, middleLine(3), 8));
    int lobby = 0;
    Framework::addEventListener(ApplicationEventType::LOBBY_REQUESTED, [&](const FwEvent&) { ++lobby; });
    // Level 8 is just enough for this machine and must not ask for the lobby; 7 is the first level
    // below it.
    Framework::user().set("level", 8);
    EXPECT_EQ(lobby, 0);
    Framework::user().set("level", 7);
    EXPECT_EQ(lobby, 1);
}

// The event alone is enough, no dialog is opened, and both the flag and the remaining spins are
// cleared before the dispatch returns.
TEST_F(MachineSpin, ADialogShownEndsAutoPlay) {
    openPlain();
    model->setIsAutoGame(true);
    model->setAutoSpinCounter(9);
    Framework::dispatchEventWith(FwEventType::DIALOG_SHOW_EVENT);
    EXPECT_FALSE(model->isAutoGame());
    EXPECT_EQ(model->autoSpinCounter(), 0);
}

TEST_F(MachineSpin, ThePayoutSimulationRunsBesideTheQueueOneAtATime) {
    openPlain();
    int ended = 0;
    Framework::addEventListener(ApplicationEventType::TEST_SPINS_ENDED, [&](const FwEvent&) { ++ended; });
    rt::Value ask = rt::Value::object({{"spins", 600}, {"credits", 0}, {"bet", 100}});
    Framework::dispatchEventWith(ApplicationEventType::START_TEST_SPINS, ask);
    // If this second request were queued instead of dropped, the count of ended runs would go past
    // one.
    Framework::dispatchEventWith(ApplicationEventType::START_TEST_SPINS, ask);  // ignored: one runs
    frames(10);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(waiting());                                                     // the queue never saw it
    Framework::dispatchEventWith(ApplicationEventType::START_TEST_SPINS, ask);  // a new one after the end
    frames(10);
    EXPECT_EQ(ended, 2);
}

// A machine with its own layout gets "slot3_" and its number, as 14 gives "slot3_14". Others, an
// unlisted number such as 99 included, fall back to "slot3".
TEST(FieldLayoutName, MachinesWithTheirOwnLayoutUseItTheOthersTheCommonOne) {
    const std::vector<std::pair<int, std::string>> cases = {{1, "slot3"},  {2, "slot3_2"},   {14, "slot3_14"},
                                                            {15, "slot3"}, {17, "slot3_17"}, {25, "slot3_25"},
                                                            {99, "slot3"}};
    for (const auto& [id, name] : cases) EXPECT_EQ(FieldView::layoutFor(id), name) << id;
}

// MachineSpin does not load the splash bundle as MachineBigWin does. The missing skeleton must be
// logged and must not keep the number from appearing, counting and leaving.
TEST_F(MachineSpin, WithoutTheSplashBundleTheBigWinNumberShowsAlone) {
    open(machine({{rowsOf(3, {5}), 10}}, middleLine(3)));
    nextShows({5, 5, 5});
    tapSpinButton();
    ASSERT_TRUE(advanceUntil([&] { return !game->fieldController()->winLines().empty(); }));
    EXPECT_FALSE(game->bigWinAnim());
    EXPECT_NE(Debug::getAllLog().find("no skeleton \"big_win\""), std::string::npos);
    run.advance(900);
    ASSERT_TRUE(game->bigWinTf());
    // Reaches 3100 ms after the win lines, the same moment at which the number is gone when the
    // splash plays.
    run.advance(2200);  // grown, shrunk and gone
    EXPECT_FALSE(game->bigWinTf());
    EXPECT_EQ(screen->animationLayer()->numChildren(), screen->slotAnimation(GameView::Reels) ? 1 : 0);
}

// In auto play the next spin waits until the big win has counted up and gone;
// a tap on the auto-stop button then ends auto play.
TEST_F(MachineBigWinAuto, AutoPlayWaitsForTheBigWinAndItsStopEndsIt) {
    // The pay is written out as 20 because TEST_F supplies no parameter, so GetParam() cannot be
    // used in this test.
    open(machine({{rowsOf(3, {5}), 20}}, middleLine(3)));
    nextShows({5, 5, 5});
    model->setIsAutoGame(true);
    model->setAutoSpinCounter(5);
    game->tryStartSpin();
    ASSERT_TRUE(advanceUntil([&] { return game->bigWinAnim() != nullptr; }));
    const int spins = game->promoSpinCounter();
    // Past the 1.5 s pause of a won spin, while the number still counts: no new spin.
    ASSERT_TRUE(advanceUntil([&] { return waiting(); }));
    // 1600 ms is just past the usual 1500 ms pause, so only the big win can still be holding the
    // next spin back.
    run.advance(1600);
    EXPECT_EQ(game->promoSpinCounter(), spins) << "the next spin started during the big win";
    // The wait has to end by itself too: the next spin must come within three seconds, and the
    // number must be gone by then.
    ASSERT_TRUE(advanceUntil([&] { return game->promoSpinCounter() > spins; }, 3000));
    EXPECT_FALSE(game->bigWinTf()) << "the number ran into the next spin";
    ASSERT_TRUE(game->controlsPanel()->autostopBtn()->visible());
    ASSERT_TRUE(testsupport::tapOn(engine, game->controlsPanel()->autostopBtn()));
    EXPECT_FALSE(model->isAutoGame());
    finishSpin();
}
