#pragma once
// The spin button on the GPU tree until the controls panel's buttons land:
// a tap spins (or, showing stop, stops the reels), a press held for
// HOLD_MS starts auto play.

#include "rt/core/Runtime.h"
#include "rt/scene/Quad.h"
#include "rt/scene/Sprite.h"

class GameController;

class SpinButton : public rt::Sprite {
public:
    static constexpr double WIDTH = 160;
    static constexpr double HEIGHT = 48;
    static constexpr double HOLD_MS = 1000;

    explicit SpinButton(GameController& game);
    ~SpinButton() override;

    void showSpin();
    void showStop();
    bool showsStop() const { return stop_; }
    // No more calls into the controller.
    void detach();

private:
    void onTouch(rt::Event& e);
    void cancelHold();

    GameController* game_;
    std::shared_ptr<rt::Quad> face_, mark_;
    bool stop_ = false;
    bool held_ = false;
    rt::TimerId hold_ = 0;
};
