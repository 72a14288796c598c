#pragma once
// The big win: the model's last win divided by its stake reaches the
// machine's factor (10 unless its configuration sets another). The
// controller shows the splash; the panels hold their counts back for it.

class GameModel;

class BigWin {
public:
    // From the splash's start until its number begins to count.
    static constexpr double DELAY = 0.8333333333333334;

    static double factorOf(int gameId);
    static bool is(const GameModel& model);
};
