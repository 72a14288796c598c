#pragma once
// The scenes of the rewards popup: the round's credits, coins and experience
// (always first), a level-up, and the places of the player's bingos.

#include <memory>
#include <string>

#include "view/popups/game/slots/rewards/BaseState.h"

class RewardsState : public BaseState {
public:
    explicit RewardsState(std::shared_ptr<rt::vector::Container> content);
    void show() override;
    void hide() override;
    void skip() override;

    // The cards picture for a count: counts outside 1..4 take the nearest one.
    static std::string cardsSymbol(int count);

private:
    void startFlights();
    void refresh();
    void onRefreshed();
    void afterStar();
    bool nextIsLevelUp() const;

    rt::tween::TweenPtr start_, coinFlight_, refresh_;
    bool refreshStarted_ = false;
};

class LevelUpState : public BaseState {
public:
    using BaseState::BaseState;
    void show() override;
    void hide() override;
    void skip() override;

protected:
    void hideComplete() override;

private:
    void leftSide();
    rt::tween::TweenPtr fill_, pending_;
    rt::tween::TimelinePtr titles_;
    std::shared_ptr<rt::vector::Container> left_;
};

class WinBingoState : public BaseState {
public:
    using BaseState::BaseState;
    void show() override;
    void hide() override;
    void skip() override;

    // The places picture for a count: counts outside 1..4 take the nearest one.
    static std::string placesSymbol(int count);

private:
    void removePlaces();
    rt::tween::TimelinePtr titles_;
    std::shared_ptr<rt::vector::Container> places_;
};
