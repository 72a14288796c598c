#pragma once
// The gamble card: a sprite whose children "shirt" (the back), "black" and
// "red" are its faces. A flip narrows the card to nothing in 0.25 s, turns
// the face and widens it again in 0.25 s on the engine's frame clock.

#include <functional>
#include <memory>
#include <string>

#include "rt/scene/Sprite.h"
#include "rt/time/FrameClock.h"

class GambleGameSymbol {
public:
    static constexpr const char* STATE_SHIRT = "shirt";
    static constexpr double HALF_FLIP = 0.25;

    explicit GambleGameSymbol(rt::DisplayObjectPtr view);
    ~GambleGameSymbol();

    // Shows the child named like the state, hides the other two.
    void changeState(const std::string& state = STATE_SHIRT);
    // Flips to the state and then calls done; ignored while a flip runs.
    void showCard(const std::string& state, std::function<void()> done);
    bool flipping() const { return flipping_; }
    const rt::DisplayObjectPtr& view() const { return view_; }
    void dispose();

private:
    rt::DisplayObjectPtr view_;
    std::shared_ptr<rt::FrameClock> clock_;
    double fullScaleX_ = 1;
    bool flipping_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
