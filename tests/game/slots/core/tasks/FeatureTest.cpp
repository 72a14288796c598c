// Feature tasks run on their own in a scheduler: rewinds, respins, slides,
// the bonus wheel without a view and the start of free play.

#include "support/SpinFixture.h"

using namespace slotfx;

namespace {

// Runs one feature task at a time on simulated milliseconds; the fake game controller keeps the
// calls made to it and their times, which the tests compare with exact values.
class Feature : public SpinFixture {
protected:
    // A machine open without its spin cycle; `task` runs alone.
    void runAlone(int machine, std::shared_ptr<ITask> task, std::vector<int> stops = {3, 4, 5}) {
        // The stops must be set before nextSpinResult, which takes them as the spin's result. At
        // bet position 1 a reward of 1 is worth 100 of win. start runs the task's first step at
        // once, so a test can read the first pay as soon as this returns.
        player(100000);
        hall = lineMachine(machine, 3, {{rowsOf(3, {5}), 10}});
        model = modelOn(hall);
        model->setBetPos(1);
        model->setNextResult(std::move(stops));
        model->nextSpinResult(false);
        game = std::make_unique<FakeGameController>(*model);
        game->taskmanager()->addTask(std::move(task), 30);
        game->taskmanager()->start();
    }
    // Holds once the task has left the queue, as nothing else is queued to follow it.
    bool done() const { return game->taskmanager()->currentTask() == nullptr; }
};

// The reward of 6 is 600, split over the first showing and two rewinds: 200 each. The listener is
// added after the first share is paid, so it sees the totals 400 and 600.
TEST_F(Feature, RewindPaysInEqualSharesAndStopsTheLastReelFirst) {
    LineResult r;
    r.id = 1;
    r.rew = 6;
    r.rewindCount = 2;
    std::vector<double> wins;
    runAlone(6, std::make_shared<TaskRewind>(r));
    Framework::addEventListener(ApplicationEventType::WIN_UPDATE,
                                [&](const FwEvent&) { wins.push_back(model->lastWin()); });
    EXPECT_EQ(model->lastWin(), 200);
    run.advance(2000);
    double rewindAt = game->timeOf("startRewind");
    EXPECT_EQ(rewindAt, 2000);
    run.advance(2700);  // 1.8 s run, then stops 0.3 s apart from the last reel
    auto stops = game->callsStarting("stopReel");
    EXPECT_EQ(stops, (std::vector<std::string>{"stopReel 2 5", "stopReel 1 4", "stopReel 0 3"}));
    // 1800 ms of run and 300 for each reel: reel 2 at 2100, reel 1 at 2400, reel 0 at 2700 after
    // the rewind began.
    EXPECT_EQ(game->timeOf("stopReel 2 5"), rewindAt + 2100);
    EXPECT_EQ(game->timeOf("stopReel 0 3"), rewindAt + 2700);
    run.advance(10000);
    EXPECT_TRUE(done());
    EXPECT_EQ(wins, (std::vector<double>{400, 600}));
    EXPECT_EQ(game->callsStarting("startRewind").size(), 2u);
    EXPECT_EQ(game->callsStarting("showWinRewards").size(), 2u);  // at the start and after the first rewind
}

TEST_F(Feature, RespinsSpinTheOuterReelsAndHoldTheMiddleOne) {
    LineResult r;
    r.id = 1;
    r.rew = 2;
    r.respinCount = 2;
    // The middle stop, 4, is the one runAlone sets, so the held reel already shows it. The first
    // respin pays nothing and the second 5, which shows that a losing one does not end the series.
    for (int i = 0; i < 2; ++i) {
        LineResult e;
        e.rew = i == 0 ? 0 : 5;
        e.spinResult_1_line = {10 + i, 4, 20 + i};
        r.respins.push_back(e);
    }
    runAlone(3, std::make_shared<TaskRespin>(r));
    EXPECT_EQ(model->lastWin(), 200);
    // One millisecond short of 3700, then the last one, pins the moment of the first stop.
    run.advance(3699);
    EXPECT_TRUE(game->callsStarting("stopReel").empty());
    run.advance(1);
    EXPECT_EQ(game->callsStarting("stopReel"), (std::vector<std::string>{"stopReel 0 10"}));
    run.advance(300 + 1000);  // reel 0 reports, reel 2 one second later
    EXPECT_EQ(game->timeOf("stopReel 2 20"), 3700 + 300 + 1000);
    run.advance(20000);
    EXPECT_TRUE(done());
    EXPECT_EQ(game->callsStarting("stopReel"),
              (std::vector<std::string>{"stopReel 0 10", "stopReel 2 20", "stopReel 0 11", "stopReel 2 21"}));
    EXPECT_EQ(game->callsStarting("startRespin"), (std::vector<std::string>{"startRespin first", "startRespin"}));
    EXPECT_EQ(model->lastWin(), 200 + 0 + 500);
}

// Each expected entry names a reel and a signed step; a reel without an entry must stay still.
// Machine 12 comes twice because its symbols decide which reels move: the first two for 32, 58,
// 35, but the last for 102, 8, 12.
TEST_F(Feature, SlideSymbolsByMachine) {
    struct Case {
        int machine;
        std::vector<int> line;
        std::vector<std::string> slides;
    } cases[] = {
        {8, {102, 101, 200}, {"slideReel 0 1", "slideReel 1 -1"}},
        {17, {5, 203, 100}, {"slideReel 1 -1"}},
        {12, {32, 58, 35}, {"slideReel 0 1", "slideReel 1 -1"}},
        {12, {102, 8, 12}, {"slideReel 2 1"}},
    };
    for (const auto& c : cases) {
        fresh();
        runAlone(c.machine, std::make_shared<TaskSlider>(0, middleGrid(c.line)));
        run.advance(5000);
        EXPECT_EQ(game->callsStarting("slideReel"), c.slides) << c.machine << " " << c.line[0];
        EXPECT_TRUE(done());
    }
}

// Without a view there is no wheel to wait for, but the task must still hold the queue until the
// event that ends the line animation; then it logs the lack and finishes within the dispatch.
TEST_F(Feature, BonusWithoutAViewEndsAfterTheLines) {
    struct NoView : FakeGameController {
        using FakeGameController::FakeGameController;
        std::shared_ptr<IBonusView> createBonusView(int) override { return nullptr; }
    };
    LineResult r;
    r.id = 1;
    r.bonus = true;
    r.winSector = 3;
    player(1000);
    hall = lineMachine(5, 3, {});
    model = modelOn(hall);
    // Set up by hand, because runAlone would make the plain controller, not this one.
    game = std::make_unique<NoView>(*model);
    game->taskmanager()->addTask(std::make_shared<TaskBonusGame>(r), 30);
    game->taskmanager()->start();
    EXPECT_FALSE(done());
    Framework::dispatchEventWith(TaskBonusGame::FAST_ANIM_END_EVENT);
    EXPECT_TRUE(done());
    EXPECT_NE(Debug::getAllLog().find("no bonus view"), std::string::npos);
}

// Three scatter cells take the third entry of the paytable row, 10 spins. These start a new count,
// or add to the 3 left to make 13.
TEST_F(Feature, ScattersStartFreePlayOrAddSpins) {
    for (bool already : {false, true}) {
        fresh();
        player(1000);
        hall = lineMachine(1, 3, {});
        hall->setPaytable(rt::Value::object({{"997", rt::Value::array({0, 5, 10})}}));
        model = modelOn(hall);
        if (already) {
            model->setIsFreeGame(true);
            model->setFreeSpinCounter(3);
        }
        game = std::make_unique<FakeGameController>(*model);
        game->taskmanager()->addTask(std::make_shared<TaskFreeGameStart>(std::vector<int>{1, 5, 9}), 20);
        game->taskmanager()->start();
        EXPECT_EQ(game->callsStarting("showWinArray"), (std::vector<std::string>{"showWinArray 3"}));
        EXPECT_EQ(model->freeSpinCounter(), already ? 13 : 10);
        EXPECT_TRUE(model->isFreeGame());
        run.advance(999);
        EXPECT_FALSE(done());
        run.advance(1);
        // After exactly one second the added spins need nothing more, whereas a new free play
        // keeps the task open until tryStartFreeSpin is called.
        EXPECT_EQ(done(), already);
        if (!already) {
            game->tryStartFreeSpin();
            EXPECT_TRUE(done());
        }
    }
}

}  // namespace
