/*
 * Builds the bar from its layout, binds whichever elements that layout supplies, and keeps
 * credits, level and progress in step with the game model. update() and fakeUpdate() feed the same
 * three displays, the first from the model alone, the second with the amounts an event carries.
 * LEVEL_UP takes its own path through onLevelUp(), which compares the model's level with
 * levelShown_. Callbacks hold a weak reference to alive_, which expires with the object, while
 * disposed_ covers the time between dispose() and destruction.
 */
#include "slots/game/panels/status/StatusBarView.h"

#include <cmath>

#include "Framework.h"
#include "engine/classes/Locale.h"
#include "engine/display/layoutbuilder/LayoutFiles.h"
#include "engine/display/sb/SBButton.h"
#include "engine/events/ApplicationEventType.h"
#include "engine/managers/PopupManager.h"
#include "engine/mobile/Statistic.h"
#include "engine/user/User.h"
#include "engine/user/UserConsts.h"
#include "model/game/slots/GameModel.h"
#include "model/game/slots/levels/LevelsModel.h"
#include "rt/engine/Engine.h"
#include "rt/tween/Tweens.h"
#include "slots/core/tasks/SpinServices.h"
#include "slots/game/controller/BigWin.h"
#include "slots/game/controller/SoundHook.h"

namespace {
std::string barLayout() { return LayoutFiles::text(StatusBarView::LAYOUT).value_or(""); }
// Null while there is no current engine, so callers test the result before they schedule or remove
// anything.
rt::FrameClock* frameClock() {
    rt::Engine* e = rt::Engine::current();
    return e ? &e->clock() : nullptr;
}
}  // namespace

StatusBarView::StatusBarView(GameModel& model)
    : UISpriteSB(barLayout(), true, std::string(LAYOUT) + "_json"), model_(model) {
    setName("statusBar");
    // A layout that yields no root still gets an empty one, so the addChild below has an object to
    // add.
    if (!MC) MC = rt::make<rt::Sprite>();
    addChild(MC);
    bg_ = UISpriteSB::getDialogElement("statusPanelBg");
    buy_ = UISpriteSB::getDialogElement("buy");
    menu_ = UISpriteSB::getDialogElement("lobbyBtn");
    moneyBox_ = UISpriteSB::getDialogElement("moneyBoxBtn");
    progressBar_ = UISpriteSB::getDialogElement("progress");
    levelUp_ = UISpriteSB::getDialogElement("levelup");
    // The cast gives null both for a missing element and for one that is not a text field; later
    // uses test for either case at once.
    level_ = std::dynamic_pointer_cast<rt::TextField>(UISpriteSB::getDialogElement("userLevel"));
    coins_ =
        levelUp_ ? std::dynamic_pointer_cast<rt::TextField>(UISpriteSB::getDialogElement("coins", levelUp_)) : nullptr;
    if (auto label = std::dynamic_pointer_cast<rt::TextField>(UISpriteSB::getDialogElement("buy|label")))
        Locale::applyText(label, rt::Value::array({"t|BUY"}));

    std::weak_ptr<bool> alive = alive_;
    if (buy_) {
        buyTouch_ = SBButton::attach(buy_);
        buyTouch_->setUseHandCursor(true);
        // The behaviour raises its click on itself; disposing it ends the listening.
        buyTouch_->addEventListener(SBButton::CLICK, [alive](rt::Event&) {
            if (alive.expired()) return;
            PopupManager::showPopup(SHOP_DIALOG);
            Statistic::registerDepositRequestElementCode("in_slot_buy_button");
        });
    }
    if (menu_) {
        menuTouch_ = SBButton::attach(menu_);
        menuTouch_->setUseHandCursor(true);
        menuTouch_->addEventListener(SBButton::CLICK, [alive](rt::Event&) {
            if (!alive.expired()) PopupManager::showPopup(MENU_DIALOG);
        });
    }
    // The click only raises OPEN_MONEYBOX; StatusBarController listens for it and opens the
    // dialog. This listener sits on the layout element itself, so the element is stored with the
    // id for dispose() to remove it.
    if (moneyBox_)
        listeners_.emplace_back(moneyBox_, moneyBox_->addEventListener(rt::Event::TRIGGERED, [alive](rt::Event&) {
            if (!alive.expired()) Framework::dispatchEventWith(ApplicationEventType::OPEN_MONEYBOX);
        }));

    if (auto money = std::dynamic_pointer_cast<rt::TextField>(UISpriteSB::getDialogElement("userMoney"))) {
        Locale::applyFont(money, "Font_BigNoodleTitling");
        credits_ = std::make_unique<TextFieldAnim>(money, CREDITS_SECONDS);
        credits_->setTextNumber(model_.credits());
    }
    if (level_) Locale::applyText(level_, rt::Value(level_->text()));
    if (progressBar_) {
        // Dividing by the scale gives the size in the bar's own coordinates, in which the mask is
        // placed: a bar 300 wide at scaleX 1.5 gives 200. A zero scale is replaced by 1 to avoid
        // dividing by zero.
        barWidth_ = progressBar_->width() / (progressBar_->scaleX() != 0 ? progressBar_->scaleX() : 1);
        double h = progressBar_->height() / (progressBar_->scaleY() != 0 ? progressBar_->scaleY() : 1);
        mask_ = rt::make<rt::Quad>(std::max(barWidth_, 1.0), std::max(h, 1.0));
        progressBar_->setMask(mask_);
        setUpdateProgress(0);
    }
    if (levelUp_) {
        // At rest the panel is transparent but still on the display list, so touch is switched off
        // to let it pass input through.
        levelUp_->setAlpha(0);
        levelUp_->setTouchable(false);
    }
    // Starting from the model's present level keeps the level the player came in with from
    // counting as a rise.
    levelShown_ = model_.level();
    userToken_ = Framework::user().addEventListener(UserConsts::EVENT_VALUE_CHANGED, [this, alive](const FwEvent&) {
        if (!alive.expired()) update();
    });
    levelUpToken_ = Framework::addEventListener(ApplicationEventType::LEVEL_UP, [this, alive](const FwEvent&) {
        if (!alive.expired()) onLevelUp();
    });
}

StatusBarView::~StatusBarView() { dispose(); }

// Measures down to the lower edge of the background, so the level-up panel sliding out below does
// not change the result. Without a background it falls back to the sprite's whole height with its
// own scale taken out.
double StatusBarView::height() const {
    if (bg_) return bg_->y() + bg_->height();
    return rt::Sprite::height() / (scaleY() != 0 ? scaleY() : 1);
}

// NaN is the one value unequal to itself and becomes 0 here, since std::min would let it through
// to the mask. The mask is as wide as the bar and slides in from the left: with a width of 200 and
// progress 0.25, x is -150 and the first 50 units show.
void StatusBarView::setUpdateProgress(double v) {
    if (!(v == v)) v = 0;
    progress_ = std::min(v, 1.0);
    if (mask_) mask_->setX(-barWidth_ + barWidth_ * progress_);
}

void StatusBarView::startCredits(double target) {
    if (!credits_ || disposed_) return;
    std::string to = std::to_string(std::floor(target));
    // The target text is fixed now and captured by value, so the delayed count shows the balance
    // of this call even if the model changes in the meantime. Passing this as the last argument
    // ties the call to the view, which lets dispose() cancel it.
    if (BigWin::is(model_)) {
        std::weak_ptr<bool> alive = alive_;
        if (auto c = frameClock())
            c->delayCall(
                BigWin::DELAY,
                [this, alive, to] {
                    if (!alive.expired() && credits_ && !disposed_) credits_->setText(to);
                },
                this);
        return;
    }
    credits_->setText(to);
}

void StatusBarView::showLevel() {
    if (level_)
        Locale::applyText(level_, rt::Value::array({"tex|current_level^" + rt::numberToString(model_.level())}));
}

void StatusBarView::tweenProgress(double to) {
    auto c = frameClock();
    if (!c || disposed_) return;
    // Two tweens writing progress_ would pull the bar back and forth, so the earlier one goes
    // first. The new one starts from the progress currently shown, and the bar continues from
    // where it stands.
    if (progressTween_) c->removeByID(progressTween_);
    auto t = std::make_shared<rt::Tween>(PROGRESS_SECONDS);
    std::weak_ptr<bool> alive = alive_;
    t->animate([this, alive] { return alive.expired() ? 0.0 : progress_; },
               [this, alive](double v) {
                   if (!alive.expired() && !disposed_) setUpdateProgress(v);
               },
               to);
    progressTween_ = c->add(t);
}

void StatusBarView::update() {
    if (disposed_) return;
    // A level the server took back is not shown as a rise when it is reached again.
    levelShown_ = std::min(levelShown_, model_.level());
    startCredits(model_.credits());
    showLevel();
    tweenProgress(LevelsModel::getInstance().levelProgress());
}

// The event's credits are a change added to the model's balance, not a new balance: 1000 in the
// model and -50 in the event show 950. The rating goes to levelProgress() to work out the bar's
// target. Unlike startCredits(), this path does not wait for a big win.
void StatusBarView::fakeUpdate(const FwEvent& e) {
    if (disposed_ || e.data.isNull()) return;
    double credits = e.data["credits"].toNumber(), rating = e.data["rating"].toNumber();
    if (credits_) credits_->setText(std::to_string(std::floor(model_.credits() + credits)));
    showLevel();
    tweenProgress(LevelsModel::getInstance().levelProgress(static_cast<int>(rating)));
}

void StatusBarView::onLevelUp() {
    // A level counts as new only while levelShown_ is below the model's. update() can lower
    // levelShown_ but never raises it, so a refresh arriving before LEVEL_UP does not swallow the
    // announcement.
    if (disposed_ || !levelUp_ || levelShown_ >= model_.level()) return;
    SoundHook::play("popup_new_level", SoundHook::PARALLEL);
    // Several levels can be gained at once: with 4 shown and 6 in the model, the reward is asked
    // for 2 levels starting from 4. levelShown_ moves up only after this, since both arguments
    // need the old value.
    int gained = model_.level() - levelShown_;
    if (coins_) coins_->setText("+" + std::to_string(LevelsModel::getInstance().getLevelsReward(levelShown_, gained)));
    levelShown_ = model_.level();
    std::weak_ptr<bool> alive = alive_;
    // Both tweens are queued together on the same panel, and Overwrite::None keeps either from
    // cancelling the other. The panel is out at 0.5 s, rests until 1.5 s and is back at 2 s.
    rt::tween::Tweens::to(levelUp_, 0.5,
                          rt::tween::TweenVars().alpha(1).y(60).withOverwrite(rt::tween::Overwrite::None));
    rt::tween::Tweens::to(levelUp_, 0.5,
                          rt::tween::TweenVars()
                              .alpha(0)
                              .y(0)
                              .withDelay(1.5)
                              .withOverwrite(rt::tween::Overwrite::None)
                              .then([this, alive] {
                                  // A set awardToken_ means a listener is already waiting, so a
                                  // second level-up before the award adds no other and the promo
                                  // is requested once.
                                  if (alive.expired() || disposed_ || awardToken_) return;
                                  awardToken_ = Framework::addEventListener(
                                      ApplicationEventType::SPIN_AWARD_RECEIVED, [this, alive](const FwEvent&) {
                                          if (alive.expired()) return;
                                          Framework::removeEventListener(ApplicationEventType::SPIN_AWARD_RECEIVED,
                                                                         awardToken_);
                                          // Clearing the token lets the next level-up register
                                          // again and keeps dispose() from removing a listener
                                          // that is already gone.
                                          awardToken_ = {};
                                          if (auto& next = SpinServices::get().showNextPromo) next("level_up");
                                      });
                              }));
}

void StatusBarView::dispose() {
    if (disposed_) return;
    // Set before the teardown, so that a callback fired during it finds the view closed.
    disposed_ = true;
    if (userToken_) Framework::user().removeEventListener(UserConsts::EVENT_VALUE_CHANGED, userToken_);
    if (levelUpToken_) Framework::removeEventListener(ApplicationEventType::LEVEL_UP, levelUpToken_);
    if (awardToken_) Framework::removeEventListener(ApplicationEventType::SPIN_AWARD_RECEIVED, awardToken_);
    userToken_ = levelUpToken_ = awardToken_ = {};
    for (auto& [obj, id] : listeners_) obj->removeEventListener(id);
    listeners_.clear();
    if (buyTouch_) buyTouch_->dispose();
    if (menuTouch_) menuTouch_->dispose();
    buyTouch_.reset();
    menuTouch_.reset();
    // The closing tween ends by registering the award listener; stopping it here keeps that from
    // happening after the tokens have been released.
    if (levelUp_) rt::tween::Tweens::killTweensOf(levelUp_.get());
    if (auto c = frameClock()) {
        c->removeDelayedCalls(this);
        if (progressTween_) c->removeByID(progressTween_);
    }
    if (credits_) credits_->dispose();
    credits_.reset();
    rt::Sprite::dispose();
}
