#pragma once
// The reel field's controller: one reel per machine reel over one symbol
// pool, a press on the reels forces the stop, a downward swipe of more than
// SWIPE_PX starts a spin, and the win display shows every winning line for
// the machine's all-lines time, then (after a manual spin with two or more)
// one line after another until the next start.

#include <memory>
#include <vector>

#include "rt/core/Runtime.h"
#include "rt/event/Event.h"
#include "slots/core/LineResult.h"
#include "slots/game/gamefield/FieldView.h"
#include "slots/game/gamefield/reel/ReelController.h"
#include "slots/game/gamefield/symbol/SymbolPool.h"

class GameController;

class FieldController {
public:
    static constexpr const char* FAST_ANIM_END_EVENT = "FIELD::FAST_ANIM_END_EVENT";
    static constexpr double SWIPE_PX = 50;
    static constexpr double START_STEP = 0.1;  // seconds between the starts of two reels

    FieldController(std::shared_ptr<FieldView> view, GameController& game);
    ~FieldController();
    FieldController(const FieldController&) = delete;
    FieldController& operator=(const FieldController&) = delete;

    void startReels();
    void startRespin();
    void startRewind();
    void startSlide(int reel, int direction);
    void startIntrigue();
    void stopReels(int reel, int position);
    void showWinLines(const std::vector<LineResult>& records, bool animated);
    void showWinArray(const std::vector<int>& cells);
    void destroy();

    int reelCount() const { return static_cast<int>(reels_.size()); }
    ReelController* reel(int i) const;
    const std::vector<LineResult>& winLines() const { return winLines_; }
    const SymbolPool& pool() const { return *pool_; }
    const std::shared_ptr<FieldView>& view() const { return view_; }
    const rt::SpritePtr& reelsContainer() const { return reelsContainer_; }

private:
    void onTouch(rt::Event& e);
    void nextLine();
    void cancelTimer();

    std::shared_ptr<FieldView> view_;
    GameController& game_;
    std::unique_ptr<SymbolPool> pool_;
    std::vector<std::unique_ptr<ReelController>> reels_;
    rt::SpritePtr reelsContainer_;
    double startMoveY_ = 0;
    std::vector<LineResult> winLines_;
    rt::TimerId timer_ = 0;
    bool destroyed_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
