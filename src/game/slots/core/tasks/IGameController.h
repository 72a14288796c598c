#pragma once
// What the tasks of a spin ask of the open machine's controller: the model,
// the scheduler, the reels, the win display and the feature animations. The
// controller is an event source: each reel raises STOP_REEL {id} on it when it
// comes to rest, and the controller raises ALL_REELS_STOP on itself when the
// reel with the highest index has, then clears `canStopReels` and `forceStop`.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/events/EventDispatcher.h"
#include "slots/core/LineResult.h"

class GameModel;
class TaskManager;
class IBonusView;

class IGameController : public EventDispatcher {
public:
    static constexpr std::string_view STOP_REEL = "STOP_REEL";
    static constexpr std::string_view ALL_REELS_STOP = "ALL_REELS_STOP";

    virtual ~IGameController() = default;

    virtual GameModel& gameModel() = 0;
    virtual TaskManager* taskmanager() = 0;
    // Spins started since the controller was created.
    virtual int promoSpinCounter() const = 0;
    // From the start of a spin until the last reel has stopped.
    virtual bool canStopReels() const = 0;
    // While a forced stop is under way.
    virtual bool forceStop() const = 0;

    // Counters up, reels start, outcome drawn (nextReward), machine animations stop.
    virtual void startSpin() = 0;
    // Draws the next outcome; a draw for the payout simulation takes no scenario substitute.
    virtual void nextReward(bool fromTaskStatistic = false) = 0;
    virtual void stopReel(int id, int resultPos) = 0;
    // The anticipation animation; the last reel speeds up.
    virtual void startIntrigue() = 0;
    // Removes the machine animations.
    virtual void stopAnimation() = 0;
    // Respin animation, then after the respin delay the outer reels spin.
    virtual void startRespin(bool firstTime) = 0;
    // Every reel rewinds; sound and rewind animation.
    virtual void startRewind() = 0;
    // Slides one reel one place: direct 1 down, -1 up; it reports STOP_REEL when settled.
    virtual void slideReel(int reelId, int direct) = 0;
    virtual void showWinRewards(const std::vector<LineResult>& lines, bool isAnimated, bool canShowBigWin = false) = 0;
    // Marks cells (cell index + 1) as winning.
    virtual void showWinArray(const std::vector<int>& cells) = 0;
    virtual void showSpinBtn() = 0;
    virtual void showStopBtn() = 0;

    // The bonus wheel for the drawn sector (null when it cannot be built), and
    // putting it on the game screen's dialog layer.
    virtual std::shared_ptr<IBonusView> createBonusView(int winSector) = 0;
    virtual void addBonusView(const std::shared_ptr<IBonusView>& view) = 0;

    // The wait task has started: the moment for what waits for a spin to end.
    virtual void waitStarted() {}
    // Seconds until the big win on show has counted up and gone (0 when none).
    virtual double bigWinSecondsLeft() const { return 0; }
};
