/*
 * Fills the strip's library art with the model's numbers and animates changes to them. Showing the
 * panel first puts it in a blank state with a fresh patterns button; the update methods then read
 * the model on demand and write into text fields found by name. The bingo count runs through one
 * shared tweened value, so a new target takes over from the number on display. Delayed work is
 * recorded in a timer set that hiding and destruction empty, and callbacks hold the panel and the
 * coins weakly, so a late one finds nothing instead of a dead object.
 */
#include "view/gui/game/slots/CounterPanel.h"

#include <cmath>

#include "GameFacade.h"
#include "engine/classes/Locale.h"
#include "engine/debug/Debug.h"
#include "engine/display/DialogArt.h"
#include "engine/managers/MouseManager.h"
#include "engine/managers/PopupManager.h"
#include "engine/managers/ResourceManager.h"
#include "engine/utils/GraphicUtils.h"
#include "model/common/Settings.h"
#include "model/game/slots/GameModel.h"
#include "rt/time/Easing.h"
#include "rt/time/Tweenable.h"
#include "rt/tween/Tweens.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/MovieClip.h"
#include "rt/vector/Sprite.h"
#include "rt/vector/TextField.h"
#include "view/gui/common/AnimationsPrimary.h"
#include "view/popups/game/slots/Patterns.h"

namespace {
using rt::tween::Tweens;
using rt::tween::TweenVars;
using rt::vector::Container;
using rt::vector::DisplayObjectPtr;

// The layer is shared and may not exist yet, in which case nothing happens. Switching it off with
// the panel keeps leftover coins from reacting to the mouse.
void setAnimationLayerMouse(bool on) {
    if (AnimationsPrimary::container) AnimationsPrimary::container->setMouseChildren(on);
}
}  // namespace

CounterPanel::CounterPanel(bool flag, std::string qualifiedName)
    : UIContainerDisplayList(flag, std::move(qualifiedName)), count_(std::make_shared<rt::TweenableValue>()) {}

// The tween is keyed by the address of count_, so it has to be killed while that value still
// exists.
CounterPanel::~CounterPanel() {
    Tweens::killTweensOf(count_.get());
    cancelTimers();
}

// Looks the part up by name on each call and caches nothing, so callers test for null wherever the
// art may lack it.
DisplayObjectPtr CounterPanel::part(const std::string& name) const { return DialogArt::child(counterPanelMC, name); }

void CounterPanel::initialize(const DisplayObjectPtr& mc, const std::shared_ptr<Container>& customSprite) {
    UIContainerDisplayList::initialize(mc, customSprite);
    counterPanelMC = DialogArt::child(MC.list, "counterPanelMC");
    // The timer set stays: a roll-over started while hidden must still be cancelled by the next hide.
    wirePatternsButton();
    setCacheAsBitmap(true);
}

// The listeners sit on the holder and not on the button inside it, so they survive
// showClearState() replacing the button. The panel must already be owned by a shared_ptr here:
// otherwise the weak pointer is empty and the handlers do nothing.
void CounterPanel::wirePatternsButton() {
    auto holder = part("iconPatternsContainer");
    if (!holder) return;
    GraphicUtils::stopAllAnimation(holder);
    if (auto* s = dynamic_cast<rt::vector::Sprite*>(holder.get())) {
        s->setButtonMode(true);
        s->setUseHandCursor(true);
    }
    MouseManager::addDefaultMouseListenersForButton(holder, {rt::vector::MouseEvent::CLICK});
    std::weak_ptr<UIContainer> weak = weak_from_this();
    auto self = [weak] { return std::static_pointer_cast<CounterPanel>(weak.lock()); };
    // MC.list is tested as well as the pointer, because the panel can outlive its art.
    holder->addEventListener(rt::vector::MouseEvent::ROLL_OUT, [self](rt::Event&) {
        if (auto p = self(); p && p->MC.list) p->setButtonFrame(1);
    });
    holder->addEventListener(rt::vector::MouseEvent::ROLL_OVER, [self](rt::Event&) {
        if (auto p = self(); p && p->MC.list) p->setButtonFrame(3);
    });
    holder->addEventListener(rt::vector::MouseEvent::CLICK, [self](rt::Event&) {
        auto p = self();
        if (!p || !p->MC.list) return;
        p->setButtonFrame(3);
        PopupManager::showPopup(*Patterns::getInstance());
    });
}

// Switches the first child of the holder, which is the button showClearState() put there. Frame 1
// is used for roll-out, frame 3 for roll-over and click; an empty holder is left alone.
void CounterPanel::setButtonFrame(int frame) {
    auto* holder = dynamic_cast<Container*>(part("iconPatternsContainer").get());
    if (!holder || holder->numChildren() == 0) return;
    if (auto* button = dynamic_cast<rt::vector::MovieClip*>(holder->getChildAt(0).get())) button->gotoAndStop(frame);
}

void CounterPanel::show(bool fromPopupManager) {
    UIContainerDisplayList::show(fromPopupManager);
    showClearState();
    updatePosition();
    setAnimationLayerMouse(true);
}

// Timers go first, so no tracked callback can fire into a panel that is being taken down.
void CounterPanel::hide(bool fromPopupManager) {
    cancelTimers();
    UIContainerDisplayList::hide(fromPopupManager);
    setAnimationLayerMouse(false);
}

void CounterPanel::showClearState() {
    clearBingoLeftText();
    if (!counterPanelMC) return;
    clearTextCardsCounter();
    DialogArt::setMouse(part("playersCounter"), false);
    DialogArt::setMouse(part("cardsCounter"), false);
    auto holder = std::dynamic_pointer_cast<Container>(part("iconPatternsContainer"));
    if (!holder) return;
    // Emptying the holder first keeps repeated shows from stacking buttons on top of each other.
    holder->removeChildren();
    if (auto button = ResourceManager::getInstance().getSourceByClass(PATTERNS_BUTTON, LIBRARY)) {
        if (auto* clip = dynamic_cast<rt::vector::MovieClip*>(button.get())) {
            // The inner clip plays by itself while the outer one is held on frame 1, since the
            // outer frame is what setButtonFrame() changes.
            if (clip->numChildren() > 0)
                if (auto* inner = dynamic_cast<rt::vector::MovieClip*>(clip->getChildAt(0).get()))
                    inner->gotoAndPlay(1);
            clip->gotoAndStop(1);
        }
        holder->addChild(button);
    }
    // The scale is set, not multiplied, so calling this again leaves it at 0.8.
    holder->setScaleX(0.8);
    holder->setScaleY(0.8);
}

void CounterPanel::updatePlayersAndCardCountText() {
    if (!part("playersCounter") || !part("cardsCounter")) return;
    GameModel* model = GameFacade::model();
    const int32_t players = model ? model->usersCount : 0, cards = model ? model->cardsCount : 0;
    // The two numbers appear together or not at all: 12 players with 0 cards blanks both fields.
    if (players == 0 || cards == 0) {
        clearTextCardsCounter();
        return;
    }
    DialogArt::setText(part("playersCounter"), std::to_string(players));
    DialogArt::setText(part("cardsCounter"), std::to_string(cards));
}

void CounterPanel::clearTextCardsCounter() {
    DialogArt::setText(part("playersCounter"), "");
    DialogArt::setText(part("cardsCounter"), "");
}

// The text field lies inside a clip of the same name, hence the double lookup.
void CounterPanel::clearBingoLeftText() { DialogArt::setText(DialogArt::child(part("bingosLeft"), "bingosLeft"), ""); }

void CounterPanel::showBingosLeft() {
    auto field = std::dynamic_pointer_cast<rt::vector::TextField>(DialogArt::child(part("bingosLeft"), "bingosLeft"));
    // Passes a text key with the number as its argument, for example "tex|bingosLeft^7" when
    // tweenValue is 7.
    if (field) Locale::applyText(field, rt::Value::array({"tex|bingosLeft^" + std::to_string(tweenValue)}));
}

// Counts linearly over one second from the number last shown to the model's value. From 10 to 7, a
// tween value of 8.6 shows 8. A target of 0, or no model, stops the count and blanks the text at
// once; tweenValue is kept, so the next count starts from it.
void CounterPanel::updateBingoLeftText() {
    if (!MC.list) return;
    GameModel* model = GameFacade::model();
    const int32_t target = model ? model->bingosLeft : 0;
    if (target == 0) {
        Tweens::killTweensOf(count_.get());
        clearBingoLeftText();
        return;
    }
    // The running count must end before the start value is rewritten, or two tweens would write to
    // the same value.
    Tweens::killTweensOf(count_.get());
    count_->value = tweenValue;
    std::weak_ptr<UIContainer> weak = weak_from_this();
    count_->onChange = [weak](double v) {
        auto self = std::static_pointer_cast<CounterPanel>(weak.lock());
        if (!self) return;
        self->tweenValue = static_cast<int32_t>(std::trunc(v));
        self->showBingosLeft();
    };
    Tweens::to(count_, 1, TweenVars().set("value", target).withEase(rt::Easing::linear));
    if (auto clip = part("bingosLeft"))
        Tweens::fromTo(clip, 0.6, TweenVars().scaleX(1.4).scaleY(1.4), TweenVars().scaleX(1).scaleY(1));
}

// Starts a delayed call that hide() can cancel. The id is known only after setTimeout returns, so
// the callback reads it through a shared holder. It removes its own id before running fn, leaving
// only pending calls in the set.
rt::TimerId CounterPanel::track(double ms, std::function<void()> fn) {
    auto holder = std::make_shared<rt::TimerId>(0);
    std::weak_ptr<UIContainer> weak = weak_from_this();
    *holder = rt::Runtime::current().setTimeout(ms, [weak, holder, fn = std::move(fn)] {
        if (auto self = std::static_pointer_cast<CounterPanel>(weak.lock())) self->timers_.erase(*holder);
        fn();
    });
    timers_.insert(*holder);
    return *holder;
}

// Without a current runtime there is nothing to cancel the ids on, so they are just forgotten.
void CounterPanel::cancelTimers() {
    if (!rt::Runtime::hasCurrent()) return timers_.clear();
    for (auto id : timers_) rt::Runtime::current().clearTimer(id);
    timers_.clear();
}

void CounterPanel::showAnimationCoins(const std::string& animationName, const rt::Point& point) {
    auto layer = AnimationsPrimary::container;
    auto anim = std::dynamic_pointer_cast<Container>(
        ResourceManager::getInstance().getSourceByClass("cl_anim_" + animationName, LIBRARY));
    if (!anim || !layer) {
        Debug::error("CounterPanel - no coin animation ", animationName, layer ? "" : " (no animation layer)");
        return;
    }
    GameModel* model = GameFacade::model();
    // Several cards in play shrink the animation to 0.5; one card, none or no model gives 0.75.
    const double scale = model && model->cardsIds().size() > 1 ? 0.5 : 0.75;
    DialogArt::setMouse(anim, true);
    anim->setScaleX(scale);
    anim->setScaleY(scale);
    anim->setAlpha(1);
    anim->setPosition(point.x, point.y);
    // The running number keeps names apart when animations overlap: animCoins0, animCoins1 and so
    // on.
    anim->setName("animCoins" + std::to_string(animCoinsCounter++));
    layer->addChild(anim);

    std::vector<DisplayObjectPtr> coins;
    // Art with fewer than four coins works too, as missing names are skipped.
    for (int i = 1; i <= 4; ++i)
        if (auto coin = anim->getChildByName("coin" + std::to_string(i))) coins.push_back(coin);
    auto* clip = dynamic_cast<rt::vector::MovieClip*>(anim.get());
    if (Settings::DISABLE_ANIMATION) {
        for (const auto& coin : coins)
            if (auto* c = dynamic_cast<rt::vector::MovieClip*>(coin.get()); c && c->frameOfLabel("frameEnd") > 0)
                c->gotoAndStop(std::string("frameEnd"));
    } else {
        Tweens::from(anim, 0.3, TweenVars().alpha(0));
        for (const auto& coin : coins)
            if (auto* c = dynamic_cast<rt::vector::MovieClip*>(coin.get())) c->gotoAndPlay(1);
    }
    // The outer clip is parked on its end label with animation on or off; the coins run on their
    // own timelines.
    if (clip && clip->frameOfLabel("frameEnd") > 0) clip->gotoAndStop(std::string("frameEnd"));

    std::weak_ptr<UIContainer> weak = weak_from_this();
    for (const auto& coin : coins) {
        DialogArt::setMouse(coin, true);
        std::weak_ptr<rt::vector::DisplayObject> weakCoin = coin;
        // Each coin has its own flag, shared by the real roll-over and the timed one, so it flies
        // up only once.
        auto touched = std::make_shared<bool>(false);
        coin->addEventListener(rt::vector::MouseEvent::ROLL_OVER, [weak, weakCoin, touched](rt::Event&) {
            auto c = weakCoin.lock();
            if (*touched || !c) return;
            *touched = true;
            if (auto* m = dynamic_cast<rt::vector::MovieClip*>(c.get())) m->gotoAndPlay(1);
            // The coin rises 20 units in one second and is then removed, directly from its parent
            // if the panel has gone by then.
            Tweens::to(c, 1, TweenVars().y(c->y() - 20).then([weak, weakCoin] {
                auto coin = weakCoin.lock();
                if (!coin) return;
                if (auto self = std::static_pointer_cast<CounterPanel>(weak.lock()))
                    self->firstCompleteAnim(coin);
                else if (auto* parent = coin->parent())
                    parent->removeChild(coin.get());
            }));
        });
    }
    std::vector<std::weak_ptr<rt::vector::DisplayObject>> weakCoins(coins.begin(), coins.end());
    // Coins still on stage get a made-up roll-over after 1000 ms. Their flight ends at about 2000
    // ms, ahead of the removal of the whole animation at 3000 ms. Hiding the panel cancels this
    // step.
    track(COINS_ROLL_OVER_MS, [weakCoins] {
        for (const auto& w : weakCoins)
            if (auto coin = w.lock(); coin && coin->parent()) {
                rt::Event over(rt::vector::MouseEvent::ROLL_OVER);
                coin->dispatchEvent(over);
            }
    });
    std::weak_ptr<rt::vector::DisplayObject> weakAnim = anim;
    // Not tracked: the animation goes even when the panel was hidden meanwhile.
    rt::Runtime::current().setTimeout(COINS_REMOVE_MS, [weakAnim] {
        if (auto a = weakAnim.lock())
            if (auto* parent = a->parent()) parent->removeChild(a.get());
    });
}

// Ends a coin's flight; one that has already lost its parent is only hidden.
void CounterPanel::firstCompleteAnim(const DisplayObjectPtr& coin) {
    if (!coin) return;
    coin->setVisible(false);
    if (auto* parent = coin->parent()) parent->removeChild(coin.get());
}
