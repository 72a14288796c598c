/*
 * Plays the scenes of the rewards popup one after another on a shared content container. A scene's
 * show() fills in pictures and texts from the shared award data, starts tweens and timers, and
 * ends by calling complete(), directly or from the last callback of that chain. Scenes find what
 * earlier ones left behind by child name, such as "cards" or "statusBar", so those names tie the
 * scenes together. skip() raises `skipped` once, stops or shortens what is still running and
 * leaves the end picture; callbacks that can arrive late check the flag before going on.
 */
#include "view/popups/game/slots/rewards/RewardStates.h"

#include <algorithm>

#include "Framework.h"
#include "IFwApplication.h"
#include "engine/classes/Locale.h"
#include "engine/classes/Tokens.h"
#include "engine/classes/achievements/AchievementCounter.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/managers/MouseManager.h"
#include "engine/managers/assetsloader/SourcesManager.h"
#include "model/common/CommonVariables.h"
#include "model/common/Project.h"
#include "rt/core/Log.h"
#include "rt/time/Easing.h"
#include "rt/vector/InteractiveObject.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/MovieClip.h"
#include "view/popups/common/profile/Profile.h"

using rt::tween::TweenVars;
using rt::vector::Container;
using rt::vector::DisplayObjectPtr;

namespace {
// Clamps the count to the pictures that exist, 1 to 4, and logs when it had to. A count of 0 gives
// the base name with "1", a count of 6 the base name with "4".
std::string pictureFor(const std::string& base, int count) {
    const int used = std::clamp(count, 1, 4);
    if (used != count)
        rt::Log::warn(base + ": no picture for " + std::to_string(count) + ", showing " + std::to_string(used));
    return base + std::to_string(used);
}

// A child that is not found is passed over, so callers can list names that may be absent.
void hideIn(const DisplayObjectPtr& from, const char* name) {
    if (auto o = BaseState::child(from, name)) o->setVisible(false);
}

// The cast yields null for a null pointer as well as for a picture without a timeline, so both are
// ignored.
void playClip(const DisplayObjectPtr& o) {
    if (auto* clip = dynamic_cast<rt::vector::MovieClip*>(o.get())) clip->play();
}

// Frames count from 1, so totalFrames() is itself the number of the last frame.
void endClip(const DisplayObjectPtr& o) {
    if (auto* clip = dynamic_cast<rt::vector::MovieClip*>(o.get())) clip->gotoAndStop(clip->totalFrames());
}

// Accepts null and objects without a parent, so it can be called again on something already
// removed.
void detach(const DisplayObjectPtr& o) {
    if (o)
        if (auto* p = o->parent()) p->removeChild(o.get());
}

// Plays a clip's timeline and calls `done` at its last frame; a picture
// without a timeline is at its end already.
void playThen(const DisplayObjectPtr& o, std::function<void()> done) {
    // `done` runs before this returns when there is nothing to play, so a caller must have its own
    // fields ready beforehand.
    auto* clip = dynamic_cast<rt::vector::MovieClip*>(o.get());
    if (!clip || clip->totalFrames() <= 1) return done();
    const int last = clip->totalFrames();
    // The script stops the clip before calling `done`; otherwise the timeline would run on past
    // its last frame. It holds the clip by raw pointer, since a shared one would make the clip own
    // itself through its script.
    clip->setFrameScript(last, [clip, done] {
        clip->stop();
        done();
    });
    clip->gotoAndPlay(1);
}

void noMouse(const DisplayObjectPtr& o) {
    if (auto* io = dynamic_cast<rt::vector::InteractiveObject*>(o.get())) io->setMouseEnabled(false);
}
}  // namespace

// ---- rewards ----

std::string RewardsState::cardsSymbol(int count) { return pictureFor("cl_rewardsCard", count); }

// These children start transparent because show() fades them in together with the status bar.
RewardsState::RewardsState(std::shared_ptr<Container> content) : BaseState(std::move(content)) {
    for (const char* name : {"rewardsLeftTitle", "rewardsRightTitle", "collectionItems"})
        if (auto o = child(MC, name)) o->setAlpha(0);
}

// The balances are raised here, before any flight starts, and LevelUpState adds its own credits on
// top later. Calling show() twice would count the rewards twice.
void RewardsState::show() {
    award->currentCredits += award->rewardsCredits;
    award->currentCoins += award->rewardsCoins;
    if (auto cards = symbol(cardsSymbol(award->cardsCount))) {
        // The markers only give the flights their starting points. They are hidden, and
        // startFlights() still looks them up by name.
        for (const char* marker : {"startPointCredit", "startPointCoin", "startPointRating"}) hideIn(cards, marker);
        // Later scenes look this picture up as "cards" to fade or hide it.
        cards->setName("cards");
        playClip(cards);
        MC->addChild(cards);
    }
    if (auto bar = symbol("cl_rewardsStatusBar")) {
        bar->setName("statusBar");
        // The bar is attached transparent so that the loop below can fade it in with the titles.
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
    // The timer is kept so that skip() can cancel the flights before they begin.
    start_ = later(3, [this] { startFlights(); });
    // The scene keeps no reference to the panel; whoever sets onPanel has to hold it for the album
    // scenes.
    auto panel = std::make_shared<RewardCollection>(MC, award);
    if (onPanel) onPanel(panel);
}

// Sends the credits and coins off and times the data refresh after them. With both, credits leave
// at 0, coins at 0.4 and the refresh comes at 1.2; credits alone refresh at 0.4, coins alone at
// 0.8, and with neither the refresh starts at once.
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

// Both the flight timers and skip() lead here, and the flag lets just the first call through, so a
// single listener and a single request exist per scene. The listener is registered before the
// update is requested, so an answer that comes immediately is not missed.
void RewardsState::refresh() {
    if (refreshStarted_) return;
    refreshStarted_ = true;
    auto token = std::make_shared<EventToken>();
    std::weak_ptr<BaseState> weak = weak_from_this();
    *token = EventDispatcherFW::addEventListener(FwEventType::USER_DATA_UPDATED, [weak, token](const FwEvent&) {
        // The listener removes itself on the first event through the shared token, even when the
        // scene is already gone and there is nothing left to continue.
        EventDispatcherFW::stopListening(FwEventType::USER_DATA_UPDATED, *token);
        if (auto self = std::static_pointer_cast<RewardsState>(weak.lock())) self->onRefreshed();
    });
    if (IFwApplication* app = Framework::application()) app->updateUserData();
}

// The star flies only in an unskipped scene; its landing and the skipped path both go on in
// afterStar().
void RewardsState::onRefreshed() {
    if (skipped) return afterStar();
    flyObject("rating", child(child(MC, "cards"), "startPointRating"), {0, 0}, guarded([this] { afterStar(); }));
}

// A missing next state also gives false, because the cast of null is null.
bool RewardsState::nextIsLevelUp() const { return dynamic_cast<LevelUpState*>(nextState.get()) != nullptr; }

// Before a level-up the experience is left untouched, as LevelUpState fills the line to its end
// first and then updates it from zero. In that case and after a skip there is no pause before
// complete().
void RewardsState::afterStar() {
    if (nextIsLevelUp()) return complete();
    updateXP();
    if (skipped) return complete();
    later(PAUSE_BETWEEN_STATES, [this] { complete(); });
}

// Does not call complete() itself: the end still comes through refresh(), onRefreshed() and
// afterStar(). If the refresh is already under way, raising the flag is enough to shorten the rest
// of that path.
void RewardsState::skip() {
    if (skipped) return;
    skipped = true;
    // The timers are null until their step has been reached, hence the check on each one.
    for (auto* t : {&start_, &coinFlight_, &refresh_})
        if (*t) (*t)->kill();
    // With the flights cancelled the money in the bar is set directly. Once the refresh has
    // started this part is left out.
    if (!refreshStarted_) {
        updateMoney();
        refresh();
    }
}

// When a level-up follows, the cards and titles stay, because that scene fades and shrinks them
// itself.
void RewardsState::hide() {
    if (nextIsLevelUp()) return;
    if (auto o = child(MC, "rewardsRightTitle")) tweens_.push_back(rt::tween::Tweens::to(o, 0.2, TweenVars().scale(0)));
    for (const char* name : {"rewardsLeftTitle", "cards"})
        if (auto o = child(MC, name)) tweens_.push_back(rt::tween::Tweens::to(o, 0.2, TweenVars().alpha(0)));
}

// ---- level up ----

void LevelUpState::show() {
    // The experience line fills to full width over 0.5, then restarts at zero and is updated for
    // the new level, while a separate timeline exchanges the right titles and ends in leftSide().
    // Without a line the restart runs at once.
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
    // leftSide() is the timeline's end callback, so the left picture appears after the right
    // titles have changed.
    titles_ = timeline([this] { leftSide(); });
    if (auto cards = child(MC, "cards")) titles_->to(cards, 0.5, TweenVars().alpha(0));
    if (auto right = child(MC, "rewardsRightTitle")) {
        // The negative offset moves the start back by what the timeline holds so far. With cards
        // it is 0.5 long, so the title starts at 0 beside their fade; without cards the offset is
        // 0 and the start is the same.
        titles_->to(right, 0.5, TweenVars().scale(0), -titles_->duration());
        titles_->set(right, TweenVars().set("visible", 0));
    }
    if (auto up = child(MC, "levelUpRightTitle")) {
        up->setVisible(true);
        // Starts at zero size, so the title stays unseen until its turn in the timeline, although
        // it is already visible.
        up->setScale(0);
        titles_->to(up, 0.5, TweenVars().scale(1).withEase(rt::Easing::easeOutBack));
    }
}

// Shows the level's reward and sends its credits to the bar. The scene completes one pause after
// those credits have landed, not after a fixed time.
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
        // This rotation repeats without end, so hide() has to kill it before it fades the picture.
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
    // Between launch and landing the scene may have been skipped and completed, so the flag is
    // checked before another complete() is scheduled.
    flyObject("credits", child(left_, "startPointCredit"), {0, 0}, guarded([this] {
                  if (!skipped) pending_ = later(PAUSE_BETWEEN_STATES, [this] { complete(); });
              }));
}

// Unlike RewardsState, this scene has no outside answer to wait for and completes right here.
void LevelUpState::skip() {
    if (skipped) return;
    skipped = true;
    // Killing the fill and the titles also keeps their end callbacks, the restart of the line and
    // leftSide(), from running after the scene is over.
    if (fill_) fill_->kill();
    if (titles_) titles_->kill();
    // The killed timeline may have stopped halfway through a fade or a shrink, so these are hidden
    // outright.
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

// Dropping left_ after detaching it lets this run again without effect on the picture.
void LevelUpState::hideComplete() {
    detach(left_);
    left_.reset();
    hideIn(MC, "levelUpLeftTitle");
    hideIn(MC, "levelUpRightTitle");
}

// ---- win bingo ----

std::string WinBingoState::placesSymbol(int count) { return pictureFor("cl_rewardsWinBingo", count); }

// Changes the titles over to the bingo ones, for WinBingoState and for a sticker scene that did
// not follow one. The left title and the cards move at once through tweens_; the right titles go
// into the caller's timeline, so the caller can append steps that wait for them.
void BaseState::winTitlesInto(const rt::tween::TimelinePtr& titles) {
    if (auto left = child(MC, "winBingoLeftTitle")) {
        left->setVisible(true);
        left->setAlpha(0);
        tweens_.push_back(rt::tween::Tweens::to(left, 0.3, TweenVars().alpha(1)));
    }
    // Cards that an earlier scene has hidden need no second fade, so visibility is checked as well
    // as presence.
    if (auto cards = child(MC, "cards"); cards && cards->visible()) {
        tweens_.push_back(rt::tween::Tweens::to(cards, 0.2, TweenVars().alpha(0)));
        hideIn(MC, "rewardsLeftTitle");
    }
    auto right = child(MC, "winBingoRightTitle");
    // The new title is shrunk as the first step and shown once the old ones are gone: they shrink
    // from 0 to 0.5, and it grows from 0.5 to 1.
    if (right) titles->set(right, TweenVars().scale(0));
    // Turns false when a title has been found, not after the first name. If only
    // "levelUpRightTitle" exists it starts at offset 0; as the second of two it starts 0.5 back,
    // level with the first.
    bool first = true;
    for (const char* name : {"rewardsRightTitle", "levelUpRightTitle"})
        if (auto o = child(MC, name)) {
            // The two titles shrink together.
            titles->to(o, 0.5, TweenVars().scale(0), first ? 0 : -0.5);
            first = false;
            titles->set(o, TweenVars().set("visible", 0));
        }
    if (right) {
        titles->set(right, TweenVars().set("visible", 1));
        titles->to(right, 0.5, TweenVars().scale(1));
    }
}

// Fills the numbered fields of the picture, which count from 1: places 3 and 7 go to "bingo1" and
// "bingo2".
void WinBingoState::show() {
    places_ = symbol(placesSymbol(static_cast<int>(award->places.size())));
    if (places_) {
        places_->setName("winBingo");
        for (size_t i = 0; i < award->places.size(); ++i)
            setText(places_, "bingo" + std::to_string(i + 1) + "/txtPlaceValue", std::to_string(award->places[i]));
        MC->addChild(places_);
        playClip(places_);
    }
    titles_ = timeline();
    winTitlesInto(titles_);
    // The pause and the call to complete() are steps of the same timeline, which ties the end of
    // the scene to the titles.
    titles_->pause(PAUSE_BETWEEN_STATES);
    titles_->call(guarded([this] { complete(); }));
}

// Both skip() and hide() call this. After the first call places_ is null and detach() ignores it.
void WinBingoState::removePlaces() {
    detach(places_);
    places_.reset();
}

void WinBingoState::skip() {
    if (skipped) return;
    skipped = true;
    removePlaces();
    // The timeline is finished rather than killed, since its last step is what completes the scene
    // and the steps before it leave the titles in their end state.
    if (titles_) titles_->complete();
}

void WinBingoState::hide() { removePlaces(); }

// ---- sticker found ----

GotCollectionItemState::GotCollectionItemState(std::shared_ptr<Container> content,
                                               std::shared_ptr<RewardCollection> panel)
    : BaseState(std::move(content)), panel_(std::move(panel)) {}

// Takes the code's entry in the token table when that is a string, otherwise the code itself. For
// code "c1" and sticker 5, an entry "Sea" gives "Sea_5_title" and no entry gives "c1_5_title".
std::string GotCollectionItemState::titleToken(const std::string& collectionCode, int sticker) {
    const rt::Value entry = Tokens::items.isObject() ? Tokens::items.get(collectionCode) : rt::Value();
    return (entry.isString() ? entry.asString() : collectionCode) + "_" + std::to_string(sticker) + "_title";
}

void GotCollectionItemState::show() {
    // After a bingo scene the titles are already the right ones; otherwise this scene has to
    // change them. A previous state that is gone counts as no bingo scene.
    if (!dynamic_cast<WinBingoState*>(prevState.lock().get())) {
        titles_ = timeline();
        winTitlesInto(titles_);
    }
    item_ = symbol("cl_rewardsCollectionItem");
    if (!item_) {
        later(PAUSE_BETWEEN_STATES, [this] { complete(); });
        return;
    }
    item_->setName("rewardsCollectionItem");
    MC->addChild(item_);
    // The sticker is drawn into the clip before it plays, and the same "itemContainer" is what
    // startMove() later flies to the album.
    if (panel_) panel_->drawCollectedItemTo(child(item_, "itemContainer"));
    if (Project::isA(Project::VELMARAN))
        setText(item_, "txtCollectionItem/text",
                Locale::T(titleToken(award->collectionCode, award->collectionItemId)) + "\n" + Locale::T("found!"));
    // The sticker rests for 1.5 after the clip's end before it moves. The check keeps a late end
    // of the clip from starting the move after skip() has finished the scene.
    playThen(item_, guarded([this] {
                 if (!skipped) moveStart_ = later(1.5, [this] { startMove(); });
             }));
}

// Raising moveBegun_ first tells skip() which half of the scene it interrupts. When the target or
// the moving picture has no usable size, the flight is left out and the sticker counts as landed
// at once.
void GotCollectionItemState::startMove() {
    moveBegun_ = true;
    auto moving = child(item_, "itemContainer");
    const rt::Rect place = panel_ ? panel_->getRectItemByIndex(award->collectionItemId) : rt::Rect{};
    // On landing the flying picture is exchanged for the panel's own sticker, so the two are not
    // seen on top of each other.
    auto landed = [this, moving] {
        if (moving) moving->setVisible(false);
        if (panel_) panel_->showCollectedItem(award->collectionItemId);
        later(PAUSE_BETWEEN_STATES, [this] { complete(); });
    };
    auto* parent = moving ? moving->parent() : nullptr;
    if (!parent || place.width <= 0 || place.height <= 0) return landed();
    // The sticker's place in the moving picture's own parent.
    const rt::Point a = parent->globalToLocal(MC->localToGlobal({place.x, place.y}));
    // Converting both corners, instead of one corner and a size, brings the scale between the two
    // coordinate systems into the result.
    const rt::Point b = parent->globalToLocal(MC->localToGlobal({place.x + place.width, place.y + place.height}));
    const rt::Rect now = moving->getBounds(parent);
    // Both values are divisors below.
    if (now.width <= 0 || now.height <= 0) return landed();
    // The factors shrink the picture to its place, and the distance from its left edge to its
    // origin shrinks with it. With bounds from 0, 200 wide, origin at 100 and a place 50 wide at
    // 400, fx is 0.25 and x becomes 400 + 100 * 0.25 = 425, which puts the left edge at 400.
    const double fx = (b.x - a.x) / now.width, fy = (b.y - a.y) / now.height;
    // The dip to 0.8 returns to this scale around the centre, so the bounds measured above still
    // hold when the flight begins.
    const double scale = moving->scaleX();
    move_ = timeline(landed);
    move_->to(moving, 0.3, TweenVars().scale(scale * 0.8).transformAroundCenter())
        .to(moving, 0.2, TweenVars().scale(scale).transformAroundCenter())
        .to(moving, 0.7,
            TweenVars()
                .x(a.x + (moving->x() - now.x) * fx)
                .y(a.y + (moving->y() - now.y) * fy)
                .set("width", now.width * fx)
                .set("height", now.height * fy));
}

void GotCollectionItemState::skip() {
    if (skipped) return;
    skipped = true;
    // Finished, not killed, so that the new right title is not left half grown.
    if (titles_ && titles_->active()) titles_->complete();
    // During the flight the moving picture is taken away; before it, the clip jumps to its last
    // frame and keeps showing the sticker.
    if (moveBegun_) {
        if (move_) move_->kill();
        hideIn(item_, "itemContainer");
    } else if (item_) {
        if (moveStart_) moveStart_->kill();
        if (auto* clip = dynamic_cast<rt::vector::MovieClip*>(item_.get())) clip->stop();
        endClip(item_);
    }
    // Needed in both cases, since the landing that would have shown the sticker in the panel may
    // no longer happen.
    if (panel_) panel_->showCollectedItemFast(award->collectionItemId);
    complete();
}

void GotCollectionItemState::hide() {
    if (item_) tweens_.push_back(rt::tween::Tweens::to(item_, 0.3, TweenVars().alpha(0)));
}

// ---- episode completed ----

CompleteCollectionState::CompleteCollectionState(std::shared_ptr<Container> content,
                                                 std::shared_ptr<RewardCollection> panel)
    : BaseState(std::move(content)), panel_(std::move(panel)) {}

// Outside VELMARAN the panel plays its own animation and reports back to ended(). For VELMARAN the
// picture is prepared here but stays off the content until the glow has finished.
void CompleteCollectionState::show() {
    if (!Project::isA(Project::VELMARAN)) {
        if (panel_) return panel_->showCompleteCollectionAnimation(guarded([this] { ended(); }));
        return ended();
    }
    symbol_ = symbol("cl_rewardsCompleteCollection");
    if (symbol_) {
        const rt::Value row = CommonVariables::Collections.isObject()
                                  ? CommonVariables::Collections.get(award->collectionCode)
                                  : rt::Value();
        // An award of 50 reads "+50"; an episode without a row reads "+0".
        setText(symbol_, "txt/bonusValue", "+" + (row.isObject() ? row.get("award").toString() : std::string("0")));
        if (auto holder = std::dynamic_pointer_cast<Container>(child(symbol_, "itemContainer")))
            SourcesManager::getInstance().getImage(holder, "halls" + award->hallCode + ".png");
    }
    auto glow = child(MC, "glowCollection");
    auto tl = timeline([this] {
        if (symbol_) {
            MC->addChild(symbol_);
            playThen(symbol_, guarded([this] { ended(); }));
        } else {
            ended();
        }
        // The album and its glow fade away while the attached picture plays over them.
        for (const char* name : {"collectionItems", "glowCollection"})
            if (auto o = child(MC, name)) tweens_.push_back(rt::tween::Tweens::to(o, 1, TweenVars().alpha(0)));
    });
    // Two flashes: up to 0.8, down to 0 and up again, 0.45 in all. The glow then stays at 0.8
    // until the end callback fades it.
    if (glow) {
        glow->setVisible(true);
        tl->fromTo(glow, 0.15, TweenVars().alpha(0), TweenVars().alpha(0.8))
            .to(glow, 0.15, TweenVars().alpha(0))
            .to(glow, 0.15, TweenVars().alpha(0.8));
    }
}

// An animation may still report its end after skip() has completed the scene, so the flag is
// checked before the closing pause starts.
void CompleteCollectionState::ended() {
    if (!skipped) pending_ = later(PAUSE_BETWEEN_STATES, [this] { complete(); });
}

void CompleteCollectionState::skip() {
    if (skipped) return;
    skipped = true;
    // The glow's timeline would attach and play the symbol later.
    for (auto& t : timelines_) t->kill();
    // The picture may still be waiting for the glow, so it is attached if necessary and put
    // straight at its last frame.
    if (symbol_) {
        rt::tween::Tweens::killTweensOf(symbol_.get());
        if (!symbol_->parent()) MC->addChild(symbol_);
        if (auto* clip = dynamic_cast<rt::vector::MovieClip*>(symbol_.get())) clip->stop();
        endClip(symbol_);
    }
    for (const char* name : {"collectionItems", "glowCollection"})
        if (auto o = child(MC, name)) {
            // A fade still running would go on changing the alpha of something that is already
            // hidden.
            rt::tween::Tweens::killTweensOf(o.get());
            o->setVisible(false);
        }
    if (pending_) pending_->kill();
    complete();
}

// The sticker picture faded here was made and named by GotCollectionItemState.
void CompleteCollectionState::hide() {
    if (auto item = child(MC, "rewardsCollectionItem"))
        tweens_.push_back(rt::tween::Tweens::to(item, 0.3, TweenVars().alpha(0)));
}

// ---- achievements ----

namespace {
bool oneOf(const std::string& s, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (s == n) return true;
    return false;
}

// Without a counter the field is empty and matches none of the listed names, so both texts fall
// back to the achievement's code.
std::string fieldOf(const Achievement& a) { return a.relatedCounter ? a.relatedCounter->field() : std::string(); }
}  // namespace

AchievementsState::AchievementsState(std::shared_ptr<Container> content) : BaseState(std::move(content)) {
    // The list is a copy, so taking entries from it while showing them leaves the award's own list
    // whole.
    list_.assign(award->achievements.begin(), award->achievements.end());
}

// Achievements on the listed counters share one title per counter, as in "reachLevel_title"; the
// others are titled by their code.
std::string AchievementsState::titleOf(const Achievement& a) {
    const std::string field = fieldOf(a);
    const std::string name = oneOf(field, {"completeCollections", "consecutiveDays", "reachLevel"})
                                 ? Locale::T(field + "_title")
                                 : Locale::T(a.code);
    return Locale::T("YouHaveComplete") + ": " + name;
}

std::string AchievementsState::descriptionOf(const Achievement& a) {
    const std::string field = fieldOf(a);
    // A "greater" condition is first met one above its value, so greater than 9 is described as
    // 10, while other conditions show the value itself.
    const int value = a.value + (a.cond == "greater" ? 1 : 0);
    // The list differs from the one in titleOf(): the bingo counters share a description but are
    // titled by code, and "completeCollections" is the other way round.
    const std::string key = oneOf(field, {"winBingo", "consecutiveDays", "reachLevel", "winBingoOn"}) ? field : a.code;
    return Locale::TEx(key + "_description", value);
}

void AchievementsState::show() {
    symbol_ = symbol("cl_rewardsAchievements");
    if (!symbol_) return step();
    MC->addChild(symbol_);
    // A library picture takes no input by default: this one holds a button.
    symbol_->setMouseChildren(true);
    if (auto btn = child(symbol_, "btn")) {
        MouseManager::addDefaultMouseListenersForButton(btn, {rt::vector::MouseEvent::CLICK});
        // The button holds the listener, so a strong pointer here would tie the scene's life to
        // its own picture.
        std::weak_ptr<BaseState> weak = weak_from_this();
        btn->addEventListener(rt::vector::MouseEvent::CLICK, [weak](rt::Event&) {
            auto self = std::static_pointer_cast<AchievementsState>(weak.lock());
            if (!self) return;
            if (auto profile = Profile::getInstance()) profile->showProfilePage(Profile::PAGE_ACHIEVEMENTS);
            // The button and its labels go away after a click and showNext() does not bring them
            // back, so they stay hidden for the achievements that follow.
            for (const char* name : {"btn", "btnText", "btnTextColor"}) hideIn(self->symbol_, name);
        });
    }
    // The labels must not take the clicks meant for the button.
    for (const char* name : {"btnText", "btnTextColor"}) noMouse(child(symbol_, name));
    if (auto t = child(symbol_, "txtYouHaveComplete")) {
        t->setAlpha(0);
        // The resting heights are read once, before showNext() moves the texts; reading them
        // during an animation would let the texts drift.
        titleY_ = t->y();
    }
    if (auto t = child(symbol_, "txtAchivementsDescription")) {
        t->setAlpha(0);
        descriptionY_ = t->y();
    }
    showNext();
}

// Runs when an achievement's time is up. A list emptied by skip() ends the scene here as well.
void AchievementsState::step() {
    if (list_.empty()) return complete();
    showNext();
}

void AchievementsState::showNext() {
    if (list_.empty()) return complete();
    // The local pointer keeps the achievement alive after the list lets go of it.
    const std::shared_ptr<Achievement> a = list_.front();
    list_.pop_front();
    auto icon = child(symbol_, "icon");
    auto shadow = child(symbol_, "shadow");
    hideIn(icon, "source");
    if (shadow) shadow->setVisible(false);
    // The picture takes the holder's size and replaces what it holds.
    if (auto holder = std::dynamic_pointer_cast<Container>(child(icon, "container")))
        SourcesManager::getInstance().getImage(holder, "achievements" + a->code + ".png");
    setText(symbol_, "txtYouHaveComplete", titleOf(*a));
    setText(symbol_, "txtAchivementsDescription", descriptionOf(*a));
    // Size zero is set at once, so that neither picture shows during the 0.5 delay before it
    // grows.
    for (const auto& o : {icon, shadow})
        if (o) {
            o->setVisible(true);
            o->setScale(0);
            tweens_.push_back(rt::tween::Tweens::to(
                o, 0.6, TweenVars().scale(1).alpha(1).withEase(rt::Easing::easeOutBack).withDelay(0.5)));
        }
    const std::pair<const char*, double> texts[] = {{"txtYouHaveComplete", titleY_},
                                                    {"txtAchivementsDescription", descriptionY_}};
    // The title starts at 0 and the description 0.15 later, each rising 15 to its resting height:
    // a text that rests at 100 starts at 115.
    double delay = 0;
    for (const auto& [name, y] : texts) {
        if (auto t = child(symbol_, name)) {
            t->setY(y + 15);
            t->setAlpha(0);
            tweens_.push_back(rt::tween::Tweens::to(t, 0.3, TweenVars().y(y).alpha(1).withDelay(delay)));
        }
        delay += 0.15;
    }
    // The icon has finished by 1.1, its 0.5 delay and 0.6 growth, which leaves 1.4 to read before
    // the next step.
    pending_ = later(2.5, [this] { step(); });
}

// The achievement on screen keeps its remaining time; the running timer then finds the list empty
// and completes the scene.
void AchievementsState::skip() {
    if (skipped) return;
    skipped = true;
    list_.clear();
}

// The timer is killed so that it cannot call step(), and with it complete(), on a scene that is
// being hidden.
void AchievementsState::hide() {
    if (pending_) pending_->kill();
    list_.clear();
}
