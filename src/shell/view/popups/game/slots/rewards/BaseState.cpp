/*
 * Gives the reward scenes their common tools: finding and filling parts of the art, timers, the
 * status bar and the flight of a currency picture into it. Timers made through later() and
 * timeline() are kept in tweens_ and timelines_, so stopTimers() can end them together, and their
 * callbacks run only while the scene is alive. That check uses weak_from_this(), so a scene must
 * already be owned by a shared_ptr when it starts a timer; otherwise the callback is silently
 * dropped. The scenes read the same award record from the game model, and complete() reports the
 * end of a scene once.
 */
#include "view/popups/game/slots/rewards/BaseState.h"

#include <algorithm>
#include <cmath>

#include "Framework.h"
#include "GameFacade.h"
#include "engine/display/DialogArt.h"
#include "engine/managers/ResourceManager.h"
#include "engine/user/User.h"
#include "model/game/slots/GameModel.h"
#include "model/game/slots/levels/LevelsModel.h"
#include "rt/vector/MovieClip.h"
#include "rt/vector/TextField.h"

using rt::tween::Tweens;
using rt::tween::TweenVars;
using rt::vector::Container;
using rt::vector::DisplayObjectPtr;

namespace {
// Stops a whole tree at its first frames. A clip that is also a container passes both tests, so it
// is stopped itself and its children are visited too; a null node fails both.
void stopClips(const DisplayObjectPtr& at) {
    if (auto* clip = dynamic_cast<rt::vector::MovieClip*>(at.get())) clip->gotoAndStop(1);
    if (auto* c = dynamic_cast<Container*>(at.get()))
        for (int i = 0; i < c->numChildren(); ++i) stopClips(c->getChildAt(i));
}
}  // namespace

BaseState::BaseState(std::shared_ptr<Container> content) : MC(std::move(content)) {
    GameModel* model = GameFacade::model();
    // The first scene to find no award creates it in the model, and later scenes then share it.
    // Without a model the scene gets a blank record of its own.
    if (model && !model->currentAward) model->currentAward = std::make_shared<CurrentAwardData>();
    award = model ? model->currentAward : std::make_shared<CurrentAwardData>();
}

BaseState::~BaseState() { stopTimers(); }

void BaseState::stopTimers() {
    for (auto& t : tweens_) t->kill();
    for (auto& t : timelines_) t->kill();
    tweens_.clear();
    timelines_.clear();
}

DisplayObjectPtr BaseState::child(const DisplayObjectPtr& from, const std::string& path) {
    return DialogArt::path(from, path, '/');
}

void BaseState::setText(const DisplayObjectPtr& from, const std::string& path, const std::string& text) {
    DialogArt::setText(child(from, path), text);
}

// Null when the library has no such symbol or it is not a container, so callers have to check.
std::shared_ptr<Container> BaseState::symbol(const std::string& name, const std::string& library) {
    auto made = std::dynamic_pointer_cast<Container>(ResourceManager::getInstance().getSourceByClass(name, library));
    if (made) stopClips(made);
    return made;
}

// Rounds down, so 12.9 becomes "12". The cast to an integer keeps to_string from adding decimals.
std::string BaseState::amount(double value) {
    const double whole = std::floor(value);
    return std::to_string(static_cast<long long>(whole));
}

std::shared_ptr<Container> BaseState::statusBar() const {
    return std::dynamic_pointer_cast<Container>(child(MC, "statusBar"));
}

// Wraps a callback so that it may use a raw this. The locked pointer is held during the call, so
// the scene survives even if fn releases the last other reference to it.
std::function<void()> BaseState::guarded(std::function<void()> fn) {
    std::weak_ptr<BaseState> weak = weak_from_this();
    return [weak, fn = std::move(fn)] {
        if (auto self = weak.lock()) fn();
    };
}

rt::tween::TweenPtr BaseState::later(double seconds, std::function<void()> fn) {
    auto t = Tweens::delayedCall(seconds, guarded(std::move(fn)));
    tweens_.push_back(t);
    return t;
}

rt::tween::TimelinePtr BaseState::timeline(std::function<void()> onComplete) {
    // An empty onComplete is passed on as null; wrapping it would produce a callable that throws
    // when it is run.
    auto t = Tweens::timeline(0, 0, onComplete ? guarded(std::move(onComplete)) : nullptr);
    timelines_.push_back(t);
    return t;
}

void BaseState::complete() {
    if (completed_) return;
    // Set before the call, so an onComplete that leads back here does not fire again.
    completed_ = true;
    if (onComplete) onComplete();
}

void BaseState::updateXP() {
    auto bar = statusBar();
    xp = std::dynamic_pointer_cast<Container>(child(bar, "xp"));
    if (!xp) return;
    if (auto* clip = dynamic_cast<rt::vector::MovieClip*>(xp.get())) clip->gotoAndStop(1);
    User& own = Framework::user();
    const LevelVO* row = LevelsModel::getInstance().row(own.level());
    // Equal limits would divide by zero below, so such a level keeps the texts and bar of the art.
    if (!row || row->ratingLowerLimit() == row->ratingUpperLimit()) return;
    const double lower = row->ratingLowerLimit(), upper = row->ratingUpperLimit();
    // With limits 1000 and 3000 and a rating of 1500 the fill is 25, the text reads "500/2000" and
    // the line goes to scaleX 0.25.
    double fill = (own.rating() - lower) / (upper - lower) * 100;
    // A sliver too thin to see would read as an empty bar.
    if (fill < 3) fill = 3;
    setText(xp, "userLevel", std::to_string(own.level()));
    setText(xp, "txt", amount(own.rating() - lower) + "/" + amount(upper - lower));
    if (auto line = child(xp, "line")) {
        auto t = Tweens::to(line, 0.5, TweenVars().scaleX(fill / 100));
        tweens_.push_back(t);
    }
}

void BaseState::updateMoney() {
    auto bar = statusBar();
    setText(bar, "creditsValue", amount(award->currentCredits));
    setText(bar, "coinsValue", amount(award->currentCoins));
}

// Flies a currency picture to its icon in the status bar, then calls done. A currency other than
// credits or coins takes the XP symbol and star, and has no number to update.
void BaseState::flyObject(const std::string& currency, const DisplayObjectPtr& from, rt::Point at,
                          std::function<void()> done) {
    auto bar = statusBar();
    const char* sym = currency == "credits" ? "cl_animCredits_toStatusBar"
                      : currency == "coins" ? "cl_animCoins_toStatusBar"
                                            : "cl_animXP_toStatusBar";
    DisplayObjectPtr target = currency == "credits" ? child(bar, "creditsIcon")
                              : currency == "coins" ? child(bar, "coinsIcon")
                                                    : child(bar, "xp/star");
    DisplayObjectPtr value = currency == "credits" ? child(bar, "creditsValue")
                             : currency == "coins" ? child(bar, "coinsValue")
                                                   : nullptr;
    const double sum = currency == "credits" ? award->currentCredits : currency == "coins" ? award->currentCoins : 0;
    auto fly = symbol(sym, "Dialogs");
    // With nothing to fly or nowhere to land, done still runs, so a caller waiting for it is not
    // left hanging.
    if (!fly || !target || !MC) {
        if (done) done();
        return;
    }
    auto picture = child(fly, "flyMC1");
    for (const char* hidden : {"flyMC2", "bangAnim"})
        if (auto o = child(fly, hidden)) o->setVisible(false);
    // Goes through global coordinates because the source and the status bar can sit under
    // different parents. A given source replaces the point passed in.
    if (from) at = MC->globalToLocal(from->localToGlobal({0, 0}));
    const rt::Point end = MC->globalToLocal(target->localToGlobal({0, 0}));
    // The picture's width at scale 1, from which both scales follow: 50 wide at scale 0.5 gives
    // 100, so a source 80 wide starts at 0.8 and a target 30 wide ends at 0.3. The tiny minimum
    // prevents a division by zero.
    const double own = picture ? picture->width() / std::max(1e-9, std::abs(picture->scaleX())) : 1;
    const double startScale = from ? from->width() / std::max(1e-9, own) : 1;
    const double endScale = target->width() / std::max(1e-9, own);
    fly->setPosition(at.x, at.y);
    MC->addChild(fly);
    if (picture) picture->setScale(startScale);
    // Weak, so the callback does not keep the picture alive after it has left the stage.
    std::weak_ptr<Container> weakFly = fly;
    auto land = [this, weakFly, value, target, sum, currency, done] {
        if (auto f = weakFly.lock())
            if (auto* p = f->parent()) p->removeChild(f.get());
        // The number changes only as the picture lands, with a short bounce; a total of 0 leaves
        // the text alone.
        if (value && sum > 0) {
            if (auto* t = dynamic_cast<rt::vector::TextField*>(value.get())) t->setText(amount(sum));
            auto tl = timeline();
            tl->fromTo(value, 0.8, TweenVars().scale(1.5).transformAroundCenter(),
                       TweenVars().scale(1).transformAroundCenter());
        }
        if (done) done();
        if (currency != "rating") {
            auto tl = timeline();
            tl->to(target, 0.3, TweenVars().scale(1.2)).to(target, 0.3, TweenVars().scale(1));
        }
    };
    auto tl = timeline(land);
    if (picture)
        tl->to(picture, 0.3, TweenVars().scale(startScale * 1.2)).to(picture, 0.3, TweenVars().scale(startScale));
    tl->pause(0.5);
    // The curve passes halfway across and 30 less than the target's y: from (100, 400) to (300,
    // 50) it goes through (200, 20).
    const rt::Point mid{(at.x + end.x) / 2, end.y - 30};
    tl->to(fly, 0.5, TweenVars().curveThrough({{mid.x, mid.y}, {end.x, end.y}}));
    // The offset of -0.5 starts this step half a second before the timeline's end, so the picture
    // changes size during the flight rather than after it.
    if (picture) tl->to(picture, 0.5, TweenVars().scale(endScale), -0.5);
}
