#include "view/popups/game/slots/rewards/RewardStates.h"

#include <algorithm>

#include "Framework.h"
#include "IFwApplication.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "model/common/Project.h"
#include "rt/core/Log.h"
#include "rt/time/Easing.h"
#include "rt/vector/MovieClip.h"

using rt::tween::TweenVars;
using rt::vector::Container;
using rt::vector::DisplayObjectPtr;

namespace {
std::string pictureFor(const std::string& base, int count) {
    const int used = std::clamp(count, 1, 4);
    if (used != count)
        rt::Log::warn(base + ": no picture for " + std::to_string(count) + ", showing " + std::to_string(used));
    return base + std::to_string(used);
}

void hideIn(const DisplayObjectPtr& from, const char* name) {
    if (auto o = BaseState::child(from, name)) o->setVisible(false);
}

void playClip(const DisplayObjectPtr& o) {
    if (auto* clip = dynamic_cast<rt::vector::MovieClip*>(o.get())) clip->play();
}

void endClip(const DisplayObjectPtr& o) {
    if (auto* clip = dynamic_cast<rt::vector::MovieClip*>(o.get())) clip->gotoAndStop(clip->totalFrames());
}

void detach(const DisplayObjectPtr& o) {
    if (o)
        if (auto* p = o->parent()) p->removeChild(o.get());
}
}  // namespace

// ---- rewards ----

std::string RewardsState::cardsSymbol(int count) { return pictureFor("cl_rewardsCard", count); }

RewardsState::RewardsState(std::shared_ptr<Container> content) : BaseState(std::move(content)) {
    for (const char* name : {"rewardsLeftTitle", "rewardsRightTitle", "collectionItems"})
        if (auto o = child(MC, name)) o->setAlpha(0);
}

void RewardsState::show() {
    award->currentCredits += award->rewardsCredits;
    award->currentCoins += award->rewardsCoins;
    if (auto cards = symbol(cardsSymbol(award->cardsCount))) {
        for (const char* marker : {"startPointCredit", "startPointCoin", "startPointRating"}) hideIn(cards, marker);
        cards->setName("cards");
        playClip(cards);
        MC->addChild(cards);
    }
    if (auto bar = symbol("cl_rewardsStatusBar")) {
        bar->setName("statusBar");
        bar->setAlpha(0);
        setText(bar, "creditsValue", "0");
        setText(bar, "coinsValue", "0");
        MC->addChild(bar);
    }
    updateXP();
    for (const char* name : {"rewardsLeftTitle", "rewardsRightTitle", "collectionItems", "statusBar"})
        if (auto o = child(MC, name)) {
            o->setVisible(true);
            tweens_.push_back(rt::tween::Tweens::to(o, 0.5, TweenVars().alpha(1)));
        }
    start_ = later(3, [this] { startFlights(); });
}

void RewardsState::startFlights() {
    auto cards = child(MC, "cards");
    const bool coins = award->rewardsCoins > 0;
    if (award->rewardsCredits <= 0) {
        if (coins) flyObject("coins", child(cards, "startPointCoin"), {0, 0});
        if (coins)
            refresh_ = later(0.8, [this] { refresh(); });
        else
            refresh();
        return;
    }
    flyObject("credits", child(cards, "startPointCredit"), {0, 0});
    if (coins) coinFlight_ = later(0.4, [this, cards] { flyObject("coins", child(cards, "startPointCoin"), {0, 0}); });
    refresh_ = later(coins ? 1.2 : 0.4, [this] { refresh(); });
}

void RewardsState::refresh() {
    if (refreshStarted_) return;
    refreshStarted_ = true;
    auto token = std::make_shared<EventToken>();
    std::weak_ptr<BaseState> weak = weak_from_this();
    *token = EventDispatcherFW::addEventListener(FwEventType::USER_DATA_UPDATED, [weak, token](const FwEvent&) {
        EventDispatcherFW::removeEventListener(FwEventType::USER_DATA_UPDATED, *token);
        if (auto self = std::static_pointer_cast<RewardsState>(weak.lock())) self->onRefreshed();
    });
    if (IFwApplication* app = Framework::application()) app->updateUserData();
}

void RewardsState::onRefreshed() {
    if (skipped) return afterStar();
    flyObject("rating", child(child(MC, "cards"), "startPointRating"), {0, 0}, guarded([this] { afterStar(); }));
}

bool RewardsState::nextIsLevelUp() const { return dynamic_cast<LevelUpState*>(nextState.get()) != nullptr; }

void RewardsState::afterStar() {
    if (nextIsLevelUp()) return complete();
    updateXP();
    if (skipped) return complete();
    later(PAUSE_BETWEEN_STATES, [this] { complete(); });
}

void RewardsState::skip() {
    if (skipped) return;
    skipped = true;
    for (auto* t : {&start_, &coinFlight_, &refresh_})
        if (*t) (*t)->kill();
    if (!refreshStarted_) {
        updateMoney();
        refresh();
    }
}

void RewardsState::hide() {
    if (nextIsLevelUp()) return;
    if (auto o = child(MC, "rewardsRightTitle")) tweens_.push_back(rt::tween::Tweens::to(o, 0.2, TweenVars().scale(0)));
    for (const char* name : {"rewardsLeftTitle", "cards"})
        if (auto o = child(MC, name)) tweens_.push_back(rt::tween::Tweens::to(o, 0.2, TweenVars().alpha(0)));
}

// ---- level up ----

void LevelUpState::show() {
    award->currentCredits += award->levelReachedCredits;
    xp = std::dynamic_pointer_cast<Container>(child(MC, "statusBar/xp"));
    auto line = child(xp, "line");
    auto restart = [this] {
        if (auto l = child(xp, "line")) l->setScaleX(0);
        updateXP();
        playClip(xp);
    };
    if (line) {
        fill_ = rt::tween::Tweens::to(line, 0.5, TweenVars().scaleX(1).then(guarded(restart)));
        tweens_.push_back(fill_);
    } else {
        restart();
    }
    if (skipped) return;
    titles_ = timeline([this] { leftSide(); });
    if (auto cards = child(MC, "cards")) titles_->to(cards, 0.5, TweenVars().alpha(0));
    if (auto right = child(MC, "rewardsRightTitle")) {
        titles_->to(right, 0.5, TweenVars().scale(0), -titles_->duration());
        titles_->set(right, TweenVars().set("visible", 0));
    }
    if (auto up = child(MC, "levelUpRightTitle")) {
        up->setVisible(true);
        up->setScale(0);
        titles_->to(up, 0.5, TweenVars().scale(1).withEase(rt::Easing::easeOutBack));
    }
}

void LevelUpState::leftSide() {
    left_ = symbol("cl_rewardsLevelUp");
    if (!left_) return;
    hideIn(left_, "startPointCredit");
    setText(left_, "reward", amount(award->levelReachedCredits));
    MC->addChild(left_);
    if (Project::isA(Project::VELMARAN)) {
        if (auto reward = child(left_, "reward")) {
            reward->setScale(0);
            tweens_.push_back(rt::tween::Tweens::to(
                reward, 0.2, TweenVars().scale(1).transformAroundCenter().withEase(rt::Easing::easeOutBack)));
        }
        if (auto rays = child(left_, "rays"))
            tweens_.push_back(
                rt::tween::Tweens::to(rays, 10, TweenVars().rotation(360).withEase(rt::Easing::linear).repeating(-1)));
    }
    for (const char* name : {"rewardsLeftTitle", "cards"})
        if (auto o = child(MC, name)) tweens_.push_back(rt::tween::Tweens::to(o, 0.2, TweenVars().alpha(0)));
    if (auto o = child(MC, "levelUpLeftTitle")) {
        o->setVisible(true);
        o->setAlpha(0);
        tweens_.push_back(rt::tween::Tweens::to(o, 0.2, TweenVars().alpha(1)));
    }
    endClip(left_);
    if (skipped) return;
    flyObject("credits", child(left_, "startPointCredit"), {0, 0}, guarded([this] {
                  if (!skipped) pending_ = later(PAUSE_BETWEEN_STATES, [this] { complete(); });
              }));
}

void LevelUpState::skip() {
    if (skipped) return;
    skipped = true;
    if (fill_) fill_->kill();
    if (titles_) titles_->kill();
    for (const char* name : {"cards", "rewardsLeftTitle", "rewardsRightTitle"}) hideIn(MC, name);
    if (left_) endClip(left_);
    if (pending_) pending_->kill();
    updateXP();
    complete();
}

void LevelUpState::hide() {
    if (auto up = child(MC, "levelUpRightTitle"))
        tweens_.push_back(rt::tween::Tweens::to(up, 0.3, TweenVars().scale(0)));
    if (left_ && child(left_, "rays")) {
        if (auto rays = child(left_, "rays")) rt::tween::Tweens::killTweensOf(rays.get());
        tweens_.push_back(
            rt::tween::Tweens::to(left_, 0.3, TweenVars().alpha(0).then(guarded([this] { hideComplete(); }))));
    } else {
        later(0.3, [this] { hideComplete(); });
    }
}

void LevelUpState::hideComplete() {
    detach(left_);
    left_.reset();
    hideIn(MC, "levelUpLeftTitle");
    hideIn(MC, "levelUpRightTitle");
}

// ---- win bingo ----

std::string WinBingoState::placesSymbol(int count) { return pictureFor("cl_rewardsWinBingo", count); }

void WinBingoState::show() {
    if (auto left = child(MC, "winBingoLeftTitle")) {
        left->setVisible(true);
        left->setAlpha(0);
        tweens_.push_back(rt::tween::Tweens::to(left, 0.3, TweenVars().alpha(1)));
    }
    places_ = symbol(placesSymbol(static_cast<int>(award->places.size())));
    if (places_) {
        places_->setName("winBingo");
        for (size_t i = 0; i < award->places.size(); ++i)
            setText(places_, "bingo" + std::to_string(i + 1) + "/txtPlaceValue", std::to_string(award->places[i]));
        MC->addChild(places_);
        playClip(places_);
    }
    if (auto cards = child(MC, "cards"); cards && cards->visible()) {
        tweens_.push_back(rt::tween::Tweens::to(cards, 0.2, TweenVars().alpha(0)));
        hideIn(MC, "rewardsLeftTitle");
    }
    titles_ = timeline();
    auto right = child(MC, "winBingoRightTitle");
    if (right) titles_->set(right, TweenVars().scale(0));
    bool first = true;
    for (const char* name : {"rewardsRightTitle", "levelUpRightTitle"})
        if (auto o = child(MC, name)) {
            // The two titles shrink together.
            titles_->to(o, 0.5, TweenVars().scale(0), first ? 0 : -0.5);
            first = false;
            titles_->set(o, TweenVars().set("visible", 0));
        }
    if (right) {
        titles_->set(right, TweenVars().set("visible", 1));
        titles_->to(right, 0.5, TweenVars().scale(1));
    }
    titles_->pause(PAUSE_BETWEEN_STATES);
    titles_->call(guarded([this] { complete(); }));
}

void WinBingoState::removePlaces() {
    detach(places_);
    places_.reset();
}

void WinBingoState::skip() {
    if (skipped) return;
    skipped = true;
    removePlaces();
    if (titles_) titles_->complete();
}

void WinBingoState::hide() { removePlaces(); }
