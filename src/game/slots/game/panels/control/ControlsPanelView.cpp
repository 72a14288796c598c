/*
 * Finds the buttons and texts in a layout, turns touches on them into bus events and writes the
 * game model's numbers back into the texts. The constructor looks up the elements first, then
 * attaches listeners, then sets the starting state, and later methods check each element for null.
 * Most clicks go through click(), which plays a sound and dispatches; line changes write to the
 * model directly, and buying credits opens a popup. Callbacks that can fire late hold a weak
 * reference to alive_, and destroy() undoes the registrations and may be called repeatedly.
 */
#include "slots/game/panels/control/ControlsPanelView.h"

#include <cmath>

#include "Framework.h"
#include "engine/classes/Locale.h"
#include "engine/debug/Debug.h"
#include "engine/display/layoutbuilder/LayoutFiles.h"
#include "engine/display/sb/SBButton.h"
#include "engine/events/ApplicationEventType.h"
#include "engine/managers/PopupManager.h"
#include "engine/mobile/Statistic.h"
#include "model/game/slots/GameModel.h"
#include "rt/engine/Engine.h"
#include "rt/input/TouchEvent.h"
#include "slots/game/controller/BigWin.h"
#include "slots/game/controller/SoundHook.h"

namespace {
std::string panelLayout() { return LayoutFiles::text(ControlsPanelView::LAYOUT).value_or(""); }
}  // namespace

ControlsPanelView::ControlsPanelView(GameModel& model, const rt::AssetManager& assets)
    : UISpriteSB(panelLayout(), false, std::string(LAYOUT) + "_json"), model_(model), assets_(assets) {
    setName("controlsPanel");
    // Gives the panel an empty root when the layout built none, so the calls on MC below stay
    // valid.
    if (!MC) MC = rt::make<rt::Sprite>();
    addChild(MC);
    normal_ = std::dynamic_pointer_cast<rt::Sprite>(UISpriteSB::getDialogElement("normalMode"));
    free_ = std::dynamic_pointer_cast<rt::Sprite>(UISpriteSB::getDialogElement("freespinMode"));
    if (MC->numChildren() > 0 && !normal_) Debug::error("ControlsPanelView - the layout has no \"normalMode\"");
    // Captions and values take the language's styles once.
    for (const auto& mode : {normal_, free_}) {
        if (!mode) continue;
        // The captions by token where the table has one, so a language switch writes them again.
        const std::pair<const char*, const char*> fields[] = {{"betLblCont|staticTf", "BET"},
                                                              {"winLblCont|staticTf", "WIN"},
                                                              {"betLblCont|betLbl", ""},
                                                              {"winLblCont|winLbl", ""}};
        // A caption whose token is in the table is passed as "t|BET"; a value field, or a caption
        // without a table entry, is passed its present text.
        for (const auto& [p, token] : fields)
            if (auto t = std::dynamic_pointer_cast<rt::TextField>(UISpriteSB::getDialogElement(p, mode)))
                Locale::applyText(t, *token && Locale::hasToken(token) ? rt::Value::array({std::string("t|") + token})
                                                                       : rt::Value(t->text()));
    }
    if (normal_) {
        spin_ = element("spinBtn");
        stop_ = element("stopBtn");
        autostop_ = element("autostopBtn");
        incBet_ = element("incBetBtn");
        decBet_ = element("decBetBtn");
        maxBet_ = element("maxbetBtnIdle");
        credits_ = element("creditsBtnIdle");
        incLines_ = element("incLinesBtn");
        decLines_ = element("decLinesBtn");
        gamble_ = element("gambleBtn");
        autoCounter_ = text("autoCounter");
        if (autoCounter_) autoCounter_->setTouchable(false);
        winLbl_ = text("winLbl");
        // The label may sit directly in the mode sprite or inside its container; the direct one
        // wins.
        if (!winLbl_) winLbl_ = text("winLblCont|winLbl");
        betLbl_ = text("betLbl");
        if (!betLbl_) betLbl_ = text("betLblCont|betLbl");
        // The line texts are looked up only if at least one line button exists; otherwise they
        // stay null and update() skips them.
        if (incLines_ || decLines_) {
            linesLbl_ = text("linesLbl");
            totalBetLbl_ = text("totalBetLbl");
        }
    }
    if (free_) {
        freeSpin_ = UISpriteSB::getDialogElement("spinBtn", free_);
        freeWinLbl_ = std::dynamic_pointer_cast<rt::TextField>(UISpriteSB::getDialogElement("winLbl", free_));
        freeSpinsLbl_ = std::dynamic_pointer_cast<rt::TextField>(UISpriteSB::getDialogElement("freeSpinsLbl", free_));
    }

    if (spin_) {
        // The press arms the hold; the release ("triggered") is the ordinary click.
        std::weak_ptr<bool> alive = alive_;
        listeners_.emplace_back(spin_, spin_->addEventListener(rt::TouchEvent::TOUCH, [this, alive](rt::Event& e) {
            if (!alive.expired()) onSpinTouch(e);
        }));
        wire(spin_, [this] {
            // After a hold has sent the auto click, the release still triggers the button. held_
            // swallows that one trigger, so a long press does not also send a spin click.
            if (held_) {
                held_ = false;
                return;
            }
            click(SPIN_CLICK_EVENT, "click");
        });
    }
    wire(stop_, [this] { click(STOP_CLICK_EVENT, "click"); });
    // Auto-stop sends the same event as the stop button, so listeners cannot tell the two apart.
    wire(autostop_, [this] { click(STOP_CLICK_EVENT, "click"); });
    // The event carries the wanted position, not a step: at position 3 this button sends 4 and the
    // one below sends 2. The model is left unchanged here.
    wire(incBet_, [this] { click(CHANGE_BET_CLICK, "bet_inc", rt::Value::object({{"betPos", model_.betPos() + 1}})); });
    wire(decBet_, [this] { click(CHANGE_BET_CLICK, "bet_dec", rt::Value::object({{"betPos", model_.betPos() - 1}})); });
    wire(maxBet_, [this] { click(MAX_BET_CLICK_EVENT, "bet_inc"); });
    wire(credits_, [this] { buyCredits(); });
    wire(incLines_, [this] { changeLines(1); });
    wire(decLines_, [this] { changeLines(-1); });
    std::weak_ptr<bool> alive = alive_;
    if (gamble_) {
        gambleTouch_ = SBButton::attach(gamble_);
        // The behaviour raises its click on itself; disposing it ends the listening.
        gambleTouch_->addEventListener(SBButton::CLICK, [this, alive](rt::Event&) {
            if (!alive.expired()) click(GAMBLE_CLICK_EVENT, "click");
        });
    }
    if (freeSpin_) {
        freeSpinTouch_ = SBButton::attach(freeSpin_);
        freeSpinTouch_->addEventListener(SBButton::CLICK, [this, alive](rt::Event&) {
            if (!alive.expired()) click(FREE_SPIN_CLICK_EVENT, "click");
        });
    }

    win_ = winLbl_ ? std::make_unique<TextFieldAnim>(winLbl_, WIN_SECONDS) : nullptr;
    freeWin_ = freeWinLbl_ ? std::make_unique<TextFieldAnim>(freeWinLbl_, WIN_SECONDS, 2) : nullptr;
    if (win_) win_->setTextNumber(0);
    if (freeWin_) freeWin_->setTextNumber(0);
    // Hidden until a SHOW_GAMBLE_BTN event arrives with "vis" true.
    if (gamble_) gamble_->setVisible(false);
    showSpinBtn();
    gambleToken_ = Framework::addEventListener(ApplicationEventType::SHOW_GAMBLE_BTN, [this, alive](const FwEvent& e) {
        if (!alive.expired()) gambleVis(e);
    });
}

ControlsPanelView::~ControlsPanelView() { destroy(); }

rt::DisplayObjectPtr ControlsPanelView::element(const std::string& path) const {
    return normal_ ? UISpriteSB::getDialogElement(path, normal_) : nullptr;
}

rt::TextFieldPtr ControlsPanelView::text(const std::string& path) const {
    return std::dynamic_pointer_cast<rt::TextField>(element(path));
}

double ControlsPanelView::panelHeight() const {
    // The bottom edge of the background: y 10 with height 90 gives 100. Without a background, the
    // scaled height is divided by the scale, with 1 standing in for a zero scale.
    if (auto bg = element("bg")) return bg->y() + bg->height();
    return height() / (scaleY() != 0 ? scaleY() : 1);
}

void ControlsPanelView::wire(const rt::DisplayObjectPtr& button, std::function<void()> fn) {
    if (!button) return;
    std::weak_ptr<bool> alive = alive_;
    // The button is stored with its listener id, so destroy() can unregister from it even if the
    // layout has let it go.
    listeners_.emplace_back(button, button->addEventListener(rt::Event::TRIGGERED, [alive, fn](rt::Event&) {
        if (!alive.expired()) fn();
    }));
}

void ControlsPanelView::click(const char* event, const char* sound, rt::Value data) {
    // Comes before the sound, so a click reaching a destroyed panel is silent as well as unsent.
    if (destroyed_) return;
    SoundHook::play(sound);
    if (data.isNull())
        Framework::dispatchEventWith(event);
    else
        Framework::dispatchEventWith(event, data);
}

void ControlsPanelView::cancelHold() {
    // The check lets teardown run when no runtime is current; the id is cleared either way, which
    // makes a second call harmless.
    if (hold_ && rt::Runtime::hasCurrent()) rt::Runtime::current().clearTimer(hold_);
    hold_ = 0;
}

void ControlsPanelView::onSpinTouch(rt::Event& e) {
    auto* te = dynamic_cast<rt::TouchEvent*>(&e);
    if (!te) return;
    rt::Touch* t = te->getTouch(spin_.get());
    // A release, or a touch no longer on the button, ends the hold before it fires. held_ is left
    // alone here, because the trigger handler still needs it after a completed hold.
    if (!t || t->phase() == rt::TouchPhase::Ended) {
        cancelHold();
        return;
    }
    if (t->phase() != rt::TouchPhase::Began) return;
    // A new press drops an earlier timer, so at most one hold is pending, and clears a held_ left
    // over from a press whose release never triggered the button.
    cancelHold();
    held_ = false;
    std::weak_ptr<bool> alive = alive_;
    hold_ = rt::Runtime::current().setTimeout(HOLD_MS, [this, alive] {
        if (alive.expired()) return;
        // The timer has fired, so its id is forgotten; holdArmed() then reports false and
        // cancelHold() has nothing to clear.
        hold_ = 0;
        held_ = true;
        click(AUTO_CLICK_EVENT, "click");
    });
}

void ControlsPanelView::changeLines(int delta) {
    int lines = model_.currentLines() + delta;
    // Steps outside 1 to the number of lines are ignored without a sound: with 20 lines, going up
    // from 20 would ask for 21.
    if (lines < 1 || lines > static_cast<int>(model_.lines().size())) return;
    model_.setCurrentLines(lines);
    SoundHook::play("click");
}

void ControlsPanelView::buyCredits() {
    // The first-buyer promotion waits for the promotions; every player gets the shop.
    PopupManager::showPopup(SHOP_DIALOG);
    Statistic::registerDepositRequestElementCode("in_slot_buy_credits_button");
    SoundHook::play("click");
}

void ControlsPanelView::changeMode(const std::string& mode) {
    mode_ = mode;
    // Exactly one mode sprite is meant to show; a name matching neither hides both.
    if (normal_) normal_->setVisible(mode == "normalMode");
    if (free_) free_->setVisible(mode == "freespinMode");
}

void ControlsPanelView::update() {
    if (destroyed_) return;
    if (linesLbl_) linesLbl_->setText(std::to_string(model_.currentLines()));
    if (totalBetLbl_) totalBetLbl_->setText(std::to_string(static_cast<long long>(model_.totalCurBet())));
    if (betLbl_) betLbl_->setText(TextFieldAnim::grouped(model_.currentBet()));
    if (freeSpinsLbl_) freeSpinsLbl_->setText(std::to_string(model_.freeSpinCounter()));
    int left = model_.autoSpinCounter();
    if (autoCounter_) autoCounter_->setText(left > 0 ? std::to_string(left) : "");
    if (autostop_) autostop_->setVisible(left > 0);
}

void ControlsPanelView::updateWin() {
    if (destroyed_ || !win_) return;
    // Reads lastWin() when it runs, not when it is scheduled, so a delayed step shows the value
    // current at that moment.
    auto step = [this] {
        if (destroyed_ || !win_) return;
        double w = model_.lastWin();
        // A spin without a win shows "0", as the box does before the first spin.
        if (w != 0)
            win_->setText(std::to_string(w));
        else {
            win_->setEmpty();  // stops a count still running
            win_->setTextNumber(0);
        }
    };
    if (BigWin::is(model_)) {
        // The count waits for the big-win number; it ends with the panel.
        std::weak_ptr<bool> alive = alive_;
        if (auto e = rt::Engine::current())
            e->clock().delayCall(
                BigWin::DELAY,
                [alive, step] {
                    if (!alive.expired()) step();
                },
                this);
        return;
    }
    step();
}

void ControlsPanelView::updateFreeWin() {
    if (destroyed_ || !freeWin_) return;
    double w = model_.freeWin();
    // Unlike the normal win box, a zero free win leaves the text empty instead of showing "0".
    if (w != 0)
        freeWin_->setText(std::to_string(w));
    else
        freeWin_->setEmpty();
}

void ControlsPanelView::showSpinBtn() {
    // The swap needs both buttons. With one missing the other keeps its visibility, so a layout
    // with a single button never loses it.
    if (spin_ && stop_) {
        spin_->setVisible(true);
        stop_->setVisible(false);
    }
    if (autostop_) autostop_->setVisible(model_.autoSpinCounter() > 0);
}

void ControlsPanelView::showStopBtn() {
    if (spin_ && stop_) {
        spin_->setVisible(false);
        stop_->setVisible(true);
    }
    if (autostop_) autostop_->setVisible(model_.autoSpinCounter() > 0);
}

void ControlsPanelView::gambleVis(const FwEvent& e) {
    if (gamble_ && !destroyed_) gamble_->setVisible(e.data["vis"].toBool());
}

void ControlsPanelView::destroy() {
    if (destroyed_) return;
    // Set before the teardown, so any call to update() or click() from here on returns early.
    destroyed_ = true;
    if (gambleToken_) Framework::removeEventListener(ApplicationEventType::SHOW_GAMBLE_BTN, gambleToken_);
    gambleToken_ = {};
    cancelHold();
    // The stored pointers keep the buttons alive until their listeners are off.
    for (auto& [obj, id] : listeners_) obj->removeEventListener(id);
    listeners_.clear();
    if (gambleTouch_) gambleTouch_->dispose();
    if (freeSpinTouch_) freeSpinTouch_->dispose();
    gambleTouch_.reset();
    freeSpinTouch_.reset();
    // Drops a big-win count still waiting for its delay.
    if (auto e = rt::Engine::current()) e->clock().removeDelayedCalls(this);
    if (autoCounter_) autoCounter_->removeFromParent(true);
    autoCounter_.reset();
    if (win_) win_->dispose();
    if (freeWin_) freeWin_->dispose();
    win_.reset();
    freeWin_.reset();
}
