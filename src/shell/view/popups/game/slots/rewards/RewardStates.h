#pragma once
// The scenes of the rewards popup: the round's credits, coins and experience
// (always first), a level-up, the places of the player's bingos, a sticker
// found for the album with the completion of its episode, and new
// achievements.

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/classes/achievements/Achievement.h"
#include "view/popups/game/slots/rewards/BaseState.h"
#include "view/popups/game/slots/rewards/RewardCollection.h"

class RewardsState : public BaseState {
public:
    explicit RewardsState(std::shared_ptr<rt::vector::Container> content);
    void show() override;
    void hide() override;
    void skip() override;

    // The cards picture for a count: counts outside 1..4 take the nearest one.
    static std::string cardsSymbol(int count);

    // Receives the album panel the scene makes (the dialog keeps it).
    std::function<void(std::shared_ptr<RewardCollection>)> onPanel;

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

class GotCollectionItemState : public BaseState {
public:
    GotCollectionItemState(std::shared_ptr<rt::vector::Container> content, std::shared_ptr<RewardCollection> panel);
    void show() override;
    void hide() override;
    void skip() override;

    // The found sticker's caption token: the token-table entry of the episode code, "_", the number and "_title".
    static std::string titleToken(const std::string& collectionCode, int sticker);

private:
    void startMove();
    std::shared_ptr<RewardCollection> panel_;
    std::shared_ptr<rt::vector::Container> item_;
    rt::tween::TimelinePtr titles_, move_;
    rt::tween::TweenPtr moveStart_;
    bool moveBegun_ = false;
};

class CompleteCollectionState : public BaseState {
public:
    CompleteCollectionState(std::shared_ptr<rt::vector::Container> content, std::shared_ptr<RewardCollection> panel);
    void show() override;
    void hide() override;
    void skip() override;

private:
    void ended();
    std::shared_ptr<RewardCollection> panel_;
    std::shared_ptr<rt::vector::Container> symbol_;
    rt::tween::TweenPtr pending_;
};

class AchievementsState : public BaseState {
public:
    explicit AchievementsState(std::shared_ptr<rt::vector::Container> content);
    void show() override;
    void hide() override;
    void skip() override;

    // The texts of one achievement: the title and the description with its value.
    static std::string titleOf(const Achievement& a);
    static std::string descriptionOf(const Achievement& a);

private:
    void showNext();
    void step();
    std::deque<std::shared_ptr<Achievement>> list_;
    std::shared_ptr<rt::vector::Container> symbol_;
    rt::tween::TweenPtr pending_;
    double titleY_ = 0, descriptionY_ = 0;
};
