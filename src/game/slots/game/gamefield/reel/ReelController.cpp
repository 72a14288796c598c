/*
 * Runs one reel as six pooled symbols on a strip that moves down by at most one place before it is
 * reset and its symbols shift. A spin goes from spin() through the start tween to onStarted(),
 * then onFrame() moves the strip until the position asked for by stop() is near, and stopSlotsBG()
 * tweens the last place. The model's current position is the link between these steps: redraw()
 * rebuilds the symbols from it, so it must be set first. Slides share the settling step and also
 * report STOP_REEL. Delayed callbacks check a weak copy of alive_ before they use the reel.
 */
#include "slots/game/gamefield/reel/ReelController.h"

#include <algorithm>
#include <cmath>

#include "model/game/slots/GameModel.h"
#include "model/game/slots/HallModel.h"
#include "rt/scene/Quad.h"
#include "slots/game/controller/GameController.h"
#include "slots/game/controller/SoundHook.h"

namespace {
// Moves a node into another parent at an index, keeping where it shows on screen.
void reparent(const rt::DisplayObjectPtr& node, rt::Sprite& to, int index = -1) {
    // Only the position is carried over, not scale or rotation. A node without a parent has its
    // own x and y taken as global.
    rt::Point g =
        node->parent() ? node->parent()->localToGlobal({node->x(), node->y()}) : rt::Point{node->x(), node->y()};
    rt::Point p = to.globalToLocal(g);
    if (index < 0)
        to.addChild(node);
    else
        to.addChildAt(node, index);
    node->setPosition(p.x, p.y);
}
}  // namespace

// The endless motion: one call per frame of the clock, until removed.
class ReelController::Motion : public rt::Animatable {
public:
    Motion(ReelController* reel, std::weak_ptr<bool> alive) : reel_(reel), alive_(std::move(alive)) {}
    // The elapsed time is ignored, so the reel's speed is in pixels per frame and not per second.
    void advanceTime(double) override {
        if (active() && !alive_.expired()) reel_->onFrame();
    }

private:
    ReelController* reel_;
    std::weak_ptr<bool> alive_;
};

// The game and the pool are kept by reference and must outlive the reel; destroy() still needs the
// game's clock.
ReelController::ReelController(GameController& game, ReelModel model, rt::SpritePtr reelView, SymbolPool& pool,
                               rt::SpritePtr blurSprite)
    : game_(game),
      model_(std::move(model)),
      pool_(pool),
      view_(std::move(reelView)),
      blurSprite_(std::move(blurSprite)) {
    // A plain reel view is both the strip and its container. If the layout nests "container" and
    // "view", the container holds the mask and stays still while the inner view moves behind it.
    strip_ = stripContainer_ = view_;
    if (auto c = std::dynamic_pointer_cast<rt::Sprite>(view_->getChildByName("container"))) {
        stripContainer_ = c;
        if (auto m = c->getChildByName("mask")) {
            // The layout's mask element only supplies the rectangle: a quad of the same size takes
            // over and the element is removed.
            auto rect = rt::make<rt::Quad>(m->width(), m->height());
            rect->setPosition(m->x(), m->y());
            c->setMask(rect);
            m->removeFromParent(true);
        }
        if (auto v = std::dynamic_pointer_cast<rt::Sprite>(c->getChildByName("view"))) strip_ = v;
    }
    if (blurSprite_) shakeStartX_ = blurSprite_->x();
    // The reel view must already have its parent here, since addBlur() later returns the container
    // to this one.
    home_ = stripContainer_->parent();

    if (auto first = strip_->getChildByName("slotContainer_1")) symbolsSize_ = first->width();
    for (int k = 0; k < PLACES; ++k) {
        auto p = strip_->getChildByName("slotContainer_" + std::to_string(k));
        // A place the layout lacks is worked out from the symbol size: place 0 lies two sizes
        // above the window's top, place 2 at the top. The placeholders go because pooled symbols
        // take their spots.
        places_.push_back(p ? rt::Point{p->x(), p->y()} : rt::Point{0, (k - 2) * symbolsSize_});
        if (p) p->removeFromParent(true);
    }
    startViewY_ = strip_->y();
    int reels = game_.gameModel().reelsCount();
    // Cells count from 1, row by row: with 5 reels and 3 rows, the reel with id 2 gets 3, 8 and
    // 13.
    for (int r = 0; r < model_.slotsShowedOnReel(); ++r)
        cellIds_.push_back(r * reels + static_cast<int>(model_.id()) + 1);
    distance_ = places_[2].y - places_[1].y;
    redraw();
}

ReelController::~ReelController() { destroy(); }

rt::FrameClock& ReelController::clock() const { return game_.clock(); }

void ReelController::place(const SlotSymbolPtr& s, int index) {
    s->setPosition(places_[static_cast<size_t>(index)].x, places_[static_cast<size_t>(index)].y);
}

// Place 3, the middle visible row, shows the current position. Place 0 is three steps next of it,
// and each place further down is one step prev, to two steps prev at place 5. Symbols come out
// unblurred, so blur has to be switched on after a redraw.
void ReelController::redraw() {
    for (auto& s : slots_) pool_.releaseObject(s);
    slots_.clear();
    int idx = model_.curPos();
    for (int i = 0; i < 3; ++i) idx = model_.nextPos(idx);
    for (int k = 0; k < PLACES; ++k) {
        SlotSymbolPtr s = pool_.getObjectByType(model_.symbolAt(idx));
        s->blurOn(false);
        place(s, k);
        if (!s->isEmpty() && symbolsSize_ > 0) {
            s->setWidth(symbolsSize_);
            s->setHeight(symbolsSize_);
        }
        strip_->addChild(s);
        slots_.push_back(s);
        idx = model_.prevPos(idx);
    }
}

void ReelController::stopStripTweens() {
    clock().removeTweens(strip_);
    if (motionId_) clock().removeByID(motionId_);
    motionId_ = 0;
}

void ReelController::spin(double delay) {
    removeSlotsFilters();
    // A stop request left over from the last spin would otherwise end the new motion early.
    model_.setNeedStop(false);
    stopStripTweens();
    strip_->setY(startViewY_);
    std::weak_ptr<bool> alive = alive_;
    rt::TweenOptions o;
    o.transition = "easeInBack";
    o.delay = delay;
    o.onComplete = [this, alive] {
        if (!alive.expired()) onStarted();
    };
    // The strip moves down exactly one place, after a short pull upwards from easeInBack. The
    // delay lets the caller stagger the reels.
    clock().tween(strip_, game_.gameModel().timeToStopAndStart(), {{"y", startViewY_ + distance_}}, o);
    // Every reel asks; the restart leaves one loop playing.
    clock().delayCall(0.2, [alive] {
        if (!alive.expired()) SoundHook::play("spin_loop_1", SoundHook::PARALLEL, SoundHook::LOOP_FOREVER, true);
    });
}

void ReelController::onStarted() {
    // After spin() the strip hangs one place low. Stepping the position by one and putting the
    // strip back shows the same picture, now ready for the endless motion.
    model_.setCurPos(model_.nextPos(model_.curPos()));
    strip_->setY(startViewY_);
    redraw();
    addBlur(true);
    // Any earlier motion is removed first, so that two never move the strip at once.
    stopStripTweens();
    const GameModel& m = game_.gameModel();
    moveSpeed_ = m.isGameWithoutUser() ? m.autoSpeed() : m.moveSpeed();
    motionId_ = clock().add(std::make_shared<Motion>(this, alive_));
}

void ReelController::onFrame() {
    strip_->setY(strip_->y() + moveSpeed_);
    if (strip_->y() < startViewY_ + distance_) return;
    // The strip has moved a full place, so the bottom symbol is out of view. It leaves slots_ here
    // because a redraw() below releases whatever is still in the list.
    pool_.releaseObject(slots_.back());
    slots_.pop_back();
    model_.setCurPos(model_.nextPos(model_.curPos()));
    if (game_.forceStop()) {
        // A forced stop jumps to one step before the result, which meets the check at the end of
        // this method at once if stop() has been called.
        model_.setCurPos(model_.prevPos(model_.stopPosition()));
        redraw();
    } else if (needRedraw_) {
        redraw();
        needRedraw_ = false;
    } else {
        // The new top symbol is three steps next of the position, as in redraw(). The others shift
        // down one place while the strip goes back up, so the picture does not jump.
        int idx = model_.curPos();
        for (int i = 0; i < 3; ++i) idx = model_.nextPos(idx);
        SlotSymbolPtr s = pool_.getObjectByType(model_.symbolAt(idx));
        s->blurOn(true);
        if (!s->isEmpty() && symbolsSize_ > 0) {
            s->setWidth(symbolsSize_);
            s->setHeight(symbolsSize_);
        }
        // The overshoot beyond one place is dropped.
        strip_->setY(startViewY_);
        strip_->addChild(s);
        slots_.insert(slots_.begin(), s);
        for (int k = 0; k < PLACES; ++k) place(slots_[static_cast<size_t>(k)], k);
    }
    // The motion ends one step short of the result because the settling tween covers the last
    // place.
    if (model_.needStop() && model_.curPos() == model_.prevPos(model_.stopPosition())) stopSlotsBG();
}

void ReelController::stop(int resultPos) {
    model_.setNeedStop(true);
    model_.setIsFreeGame(game_.gameModel().isFreeGame());
    if (!game_.forceStop()) {
        int p = resultPos;
        // The position is set back so that only a few symbols pass before the result. If a step is
        // 1, the result 12 and the count 3, it becomes 9; the next two places passed make it 10
        // and 11, and 11 is one short of 12. The count must be at least 2, or the check in
        // onFrame() is overshot.
        for (int i = 0; i < game_.gameModel().moveSymbolsForStop(); ++i) p = model_.prevPos(p);
        model_.setCurPos(p);
        needRedraw_ = true;
    }
    model_.setStopPosition(resultPos);
    SoundHook::play("reel_stop_1", SoundHook::PARALLEL, 0, true);
    // Ids start at 0, so this is the last reel. The loop sound ends 0.2 s after its stop is
    // requested, not when it lands.
    if (static_cast<int>(model_.id()) == game_.gameModel().reelsCount() - 1) {
        std::weak_ptr<bool> alive = alive_;
        clock().delayCall(0.2, [alive] {
            if (!alive.expired()) SoundHook::stop("spin_loop_1");
        });
    }
}

void ReelController::stopSlotsBG() {
    addBlur(false);
    stopStripTweens();
    strip_->setY(startViewY_);
    redraw();
    settleStrip(game_.gameModel().timeToStopAndStart(), startViewY_ + distance_, "easeOutElastic", [this] {
        model_.setCurPos(model_.stopPosition());
        strip_->setY(startViewY_);
    });
}

// Shared end of a stop and a slide. The land callback runs before redraw() because it may change
// the position that redraw() reads, and the report goes out last, when the final symbols are in
// place.
void ReelController::settleStrip(double seconds, double y, const char* transition, std::function<void()> land) {
    std::weak_ptr<bool> alive = alive_;
    rt::TweenOptions o;
    o.transition = transition;
    o.onComplete = [this, alive, land = std::move(land)] {
        if (alive.expired()) return;
        stopStripTweens();
        if (land) land();
        redraw();
        reportStop();
    };
    clock().tween(strip_, seconds, {{"y", y}}, o);
}

void ReelController::reportStop() {
    game_.dispatchEventWith(IGameController::STOP_REEL, rt::Value::object({{"id", static_cast<int>(model_.id())}}));
}

void ReelController::addBlur(bool on) {
    if (!blurSprite_) {
        for (auto& s : slots_) s->blurOn(on);
        return;
    }
    clock().removeTweens(blurSprite_);
    for (auto& s : slots_) s->blurOn(on);
    if (on) {
        // The whole container moves into the blur sprite, so shaking that sprite sideways leaves
        // the strip's own vertical motion alone.
        if (stripContainer_->parent() != blurSprite_.get()) reparent(stripContainer_, *blurSprite_);
        rt::TweenOptions first;
        first.transition = "easeIn";
        clock().tween(blurSprite_, SHAKE_LEG, {{"x", shakeStartX_ - SHAKE_DISTANCE}}, first);
        rt::TweenOptions sway;
        sway.delay = SHAKE_LEG;
        sway.repeatCount = 0;
        sway.reverse = true;
        clock().tween(blurSprite_, SHAKE_LEG, {{"x", shakeStartX_ + SHAKE_DISTANCE}}, sway);
    } else {
        if (home_ && stripContainer_->parent() != home_) {
            reparent(stripContainer_, *home_);
            // reparent() keeps the place on screen, including the sway of that moment. With the
            // sprite at 103 and its start at 100, the container would stay 3 pixels off, so that
            // offset is taken out.
            stripContainer_->setX(stripContainer_->x() - blurSprite_->x() + shakeStartX_);
        }
        rt::TweenOptions back;
        back.transition = "easeOut";
        clock().tween(blurSprite_, SHAKE_LEG, {{"x", shakeStartX_}}, back);
    }
}

void ReelController::startRewind() {
    removeSlotsFilters();
    model_.setNeedStop(false);
    stopStripTweens();
    double y0 = strip_->y();
    double d = std::trunc(distance_ / 5);
    // Neighbouring reels shake in opposite directions. With a distance of 100, reel 0 first goes
    // up 20 and then swings to 40 below its start; reel 1 does the reverse.
    if (model_.id() % 2 == 0) d = -d;
    std::weak_ptr<bool> alive = alive_;
    auto settle = [this, alive, y0] {
        if (alive.expired()) return;
        rt::TweenOptions o;
        o.onComplete = [this, alive] {
            if (!alive.expired()) onStarted();
        };
        clock().tween(strip_, 0.05, {{"y", y0}}, o);
    };
    auto shake = [this, alive, y0, d, settle] {
        if (alive.expired()) return;
        rt::TweenOptions o;
        o.repeatCount = 4;
        o.reverse = true;
        o.onComplete = settle;
        clock().tween(strip_, 0.1, {{"y", y0 - 2 * d}}, o);
    };
    rt::TweenOptions o;
    o.transition = "easeIn";
    o.onComplete = shake;
    clock().tween(strip_, 0.3, {{"y", y0 + d}}, o);
}

void ReelController::startSlide(int direction) {
    stopStripTweens();
    model_.setCurPos(direction == 1 ? model_.nextPos(model_.curPos()) : model_.prevPos(model_.curPos()));
    // The direction must be 1 or -1. For 1 the position steps next and the strip starts one place
    // higher, so the old picture is still in the window and slides down into the new one; -1
    // slides up.
    strip_->setY(startViewY_ - distance_ * direction);
    redraw();
    settleStrip(0.3, startViewY_, "easeOutBack", {});
}

// The speed is cut to a whole number, so 25 becomes 37, and a second call makes it 55. The next
// onStarted() sets it afresh.
void ReelController::startIntrigue() { moveSpeed_ = static_cast<int>(moveSpeed_ * 1.5); }

std::vector<int> ReelController::visibleTypes() const {
    std::vector<int> out;
    for (int k = 2; k < 5 && k < static_cast<int>(slots_.size()); ++k)
        out.push_back(slots_[static_cast<size_t>(k)]->type());
    return out;
}

bool ReelController::liftsSymbols() const {
    const auto& hall = game_.gameModel().currentHallModel();
    return hall && (hall->id() == 4 || hall->id() == 5);
}

void ReelController::putBack(const SlotSymbolPtr& s, int place) {
    if (s->parent() == strip_.get()) return;
    // The index is capped because other symbols may still be out of the strip. Going through the
    // places in rising order, as removeSlotsFilters() does, restores the drawing order.
    reparent(s, *strip_, std::min(strip_->numChildren(), place));
}

void ReelController::setLook(const SlotSymbolPtr& s, const char* look, int place, bool lift) {
    s->changeType(look);
    if (!lift) {
        putBack(s, place);
        return;
    }
    // A symbol already lifted for another line is not moved again. In other halls, or without a
    // field layer, it only changes its look.
    if (!liftsSymbols() || s->parent() != strip_.get()) return;
    const rt::SpritePtr& layer = game_.fieldLayer();
    if (layer) reparent(s, *layer, std::min(layer->numChildren(), place));
}

void ReelController::showWinLSymbols(const std::vector<LineResult>& lines) {
    // Half of the hidden places, rounded up, lie above the window: 3 hidden give a = 2, so places
    // 2 to 4 are the rows and place 3 takes the second cell id.
    const int a = (model_.countHidSlots() + 1) / 2;
    for (int k = 0; k < static_cast<int>(slots_.size()); ++k) {
        const SlotSymbolPtr& s = slots_[static_cast<size_t>(k)];
        if (k < a || k >= a + model_.slotsShowedOnReel()) {
            setLook(s, SlotSymbol::TYPE_FOGGY, k, false);
            continue;
        }
        int cell = cellIds_[static_cast<size_t>(k - a)];
        bool wins = false;
        for (const auto& rec : lines) {
            if (std::find(rec.line.begin(), rec.line.end(), cell) == rec.line.end()) continue;
            // A cell on several lines restarts its blink for each.
            setLook(s, SlotSymbol::TYPE_WIN, k, true);
            wins = true;
        }
        if (!wins) setLook(s, SlotSymbol::TYPE_FOGGY, k, false);
    }
}

void ReelController::showWinArray(const std::vector<int>& cells) {
    // Unlike showWinLSymbols(), this leaves losing symbols in their normal look and lifts none, so
    // earlier looks must be cleared first.
    removeSlotsFilters();
    const int a = (model_.countHidSlots() + 1) / 2;
    for (int r = 0; r < model_.slotsShowedOnReel(); ++r) {
        size_t k = static_cast<size_t>(a + r);
        if (k >= slots_.size()) break;
        if (std::find(cells.begin(), cells.end(), cellIds_[static_cast<size_t>(r)]) != cells.end())
            slots_[k]->changeType(SlotSymbol::TYPE_WIN);
    }
}

void ReelController::removeSlotsFilters() {
    for (int k = 0; k < static_cast<int>(slots_.size()); ++k)
        setLook(slots_[static_cast<size_t>(k)], SlotSymbol::TYPE_NORMAL, k, false);
}

void ReelController::destroy() {
    // Makes a second call harmless, since the destructor calls this again after an explicit
    // destroy().
    if (!alive_) return;
    // Dropping the only lasting owner expires the weak copies, so callbacks still waiting on the
    // clock do nothing.
    alive_.reset();
    if (strip_) clock().removeTweens(strip_);
    if (motionId_) clock().removeByID(motionId_);
    motionId_ = 0;
    if (blurSprite_) clock().removeTweens(blurSprite_);
    slots_.clear();
    cellIds_.clear();
}
