#pragma once
// A bonus game's view. Once shown it plays to its end, removes itself and
// raises "ApplicationEventType::BONUS_GAME_OVER" on the bus.

class IBonusView {
public:
    virtual ~IBonusView() = default;
    virtual void show() = 0;
};
