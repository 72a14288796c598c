#pragma once
// One reel on the GPU tree: six symbol places (two above and one below the
// three visible rows), the start with a pull-back, the endless motion at a
// whole number of pixels per frame with blurred symbols and a shaking
// background, the stop at the next place boundary with an elastic settle,
// the rewind shake, the one-place slide and the anticipation speed-up. A
// settled stop or slide raises STOP_REEL {id} on the game controller.

#include <functional>
#include <memory>
#include <vector>

#include "rt/scene/Sprite.h"
#include "rt/time/FrameClock.h"
#include "slots/core/LineResult.h"
#include "slots/game/gamefield/reel/ReelModel.h"
#include "slots/game/gamefield/symbol/SymbolPool.h"

class GameController;

class ReelController {
public:
    static constexpr double SHAKE_DISTANCE = 2;
    static constexpr double SHAKE_LEG = 1 / 2.5;
    static constexpr int PLACES = 6;

    ReelController(GameController& game, ReelModel model, rt::SpritePtr reelView, SymbolPool& pool,
                   rt::SpritePtr blurSprite);
    ~ReelController();
    ReelController(const ReelController&) = delete;
    ReelController& operator=(const ReelController&) = delete;

    void spin(double delay);
    void stop(int resultPos);
    void startRewind();
    void startSlide(int direction = 1);
    void startIntrigue();
    void showWinLSymbols(const std::vector<LineResult>& lines);
    void showWinArray(const std::vector<int>& cells);
    void removeSlotsFilters();
    void destroy();

    const ReelModel& model() const { return model_; }
    // The types of the three visible rows, top down.
    std::vector<int> visibleTypes() const;
    const std::vector<SlotSymbolPtr>& slots() const { return slots_; }
    const std::vector<int>& slotsIdForCheckWin() const { return cellIds_; }
    int moveSpeed() const { return moveSpeed_; }
    bool moving() const { return motionId_ != 0; }
    const rt::SpritePtr& strip() const { return strip_; }
    const rt::SpritePtr& blurSprite() const { return blurSprite_; }
    double startViewY() const { return startViewY_; }
    double distance() const { return distance_; }

private:
    class Motion;

    rt::FrameClock& clock() const;
    void redraw();
    void place(const SlotSymbolPtr& s, int index);
    void onStarted();
    void onFrame();
    void stopSlotsBG();
    // Tweens the strip to y; at the end, unless the reel is gone, `land` puts
    // it in its final place and the stop is reported.
    void settleStrip(double seconds, double y, const char* transition, std::function<void()> land);
    void addBlur(bool on);
    void stopStripTweens();
    void setLook(const SlotSymbolPtr& s, const char* look, int place, bool lift);
    void putBack(const SlotSymbolPtr& s, int place);
    bool liftsSymbols() const;
    void reportStop();

    GameController& game_;
    ReelModel model_;
    SymbolPool& pool_;
    rt::SpritePtr view_, strip_, stripContainer_, blurSprite_;
    rt::Sprite* home_ = nullptr;
    double shakeStartX_ = 0;
    double startViewY_ = 0;
    double distance_ = 0;
    double symbolsSize_ = 0;
    std::vector<rt::Point> places_;
    std::vector<int> cellIds_;
    std::vector<SlotSymbolPtr> slots_;
    int moveSpeed_ = 0;
    bool needRedraw_ = false;
    uint32_t motionId_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
