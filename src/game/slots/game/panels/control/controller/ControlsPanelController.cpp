/*
 * Connects the panel's events to the game controller and the game's update events back to the
 * panel. Every subscription goes through on(), which records a token, and destroy() uses those
 * tokens to unsubscribe. Conditions on the game state, such as waiting or auto play, are checked
 * here for bet changes, so the view can send its clicks unconditionally.
 */
#include "slots/game/panels/control/controller/ControlsPanelController.h"

#include "Framework.h"
#include "engine/events/ApplicationEventType.h"
#include "model/game/slots/GameModel.h"
#include "slots/core/tasks/SpinServices.h"
#include "slots/game/controller/GameController.h"
#include "slots/game/panels/control/ControlsPanelView.h"

namespace {
// The paytable goes when play goes on (the paytable installs the hook).
void paytableAway() {
    // The hook is empty until a paytable installs it, so it is tested before the call.
    if (const auto& hide = SpinServices::get().hidePaytable) hide();
}
}  // namespace

ControlsPanelController::ControlsPanelController(std::shared_ptr<ControlsPanelView> view, GameController& game)
    : view_(std::move(view)), game_(game) {
    // Bet, lines and both counters share one handler, since update() rewrites all of those texts
    // together.
    auto refresh = [this](const FwEvent&) { update(); };
    for (auto e : {ApplicationEventType::USER_BET_UPDATE, ApplicationEventType::USER_LINES_UPDATE,
                   ApplicationEventType::AUTOGAME_COUNTER_UPDATE, ApplicationEventType::FREEGAME_COUNTER_UPDATE})
        on(e, refresh);
    on(ApplicationEventType::WIN_UPDATE, [this](const FwEvent&) { view_->updateWin(); });
    on(ApplicationEventType::FREE_WIN_UPDATE, [this](const FwEvent&) { view_->updateFreeWin(); });
    on(ApplicationEventType::FREEGAME_MODE_UPDATE, [this](const FwEvent&) { changeMode(); });
    on(ControlsPanelView::SPIN_CLICK_EVENT, [this](const FwEvent&) {
        paytableAway();
        game_.tryStartSpin();
    });
    on(ControlsPanelView::AUTO_CLICK_EVENT, [this](const FwEvent&) {
        paytableAway();
        game_.autoGameHandler();
    });
    on(ControlsPanelView::STOP_CLICK_EVENT, [this](const FwEvent&) {
        paytableAway();
        game_.stopReelsForce();
    });
    // Free spin and gamble clicks leave the paytable alone, unlike the three handlers above.
    on(ControlsPanelView::FREE_SPIN_CLICK_EVENT, [this](const FwEvent&) { game_.tryStartFreeSpin(); });
    on(ControlsPanelView::GAMBLE_CLICK_EVENT, [this](const FwEvent&) { onGamble(); });
    on(ControlsPanelView::MAX_BET_CLICK_EVENT, [this](const FwEvent&) {
        // The maximum bet is taken only while the game waits; at other times the click does
        // nothing.
        if (game_.waitIsCurrent()) game_.trySetMaxBet();
    });
    on(ControlsPanelView::CHANGE_BET_CLICK, [this](const FwEvent& e) { onChangeBet(e); });
    // The events report only later changes, so the present mode and numbers are written once here.
    changeMode();
    update();
}

ControlsPanelController::~ControlsPanelController() { destroy(); }

void ControlsPanelController::on(std::string_view event, std::function<void(const FwEvent&)> fn) {
    std::weak_ptr<bool> alive = alive_;
    // The event name is stored as an owned string because a string_view may not outlast this call,
    // and removal needs the name with its token.
    tokens_.emplace_back(std::string(event), Framework::addEventListener(event, [alive, fn](const FwEvent& e) {
                             if (!alive.expired()) fn(e);
                         }));
}

void ControlsPanelController::changeMode() {
    view_->changeMode(game_.gameModel().isFreeGame() ? "freespinMode" : "normalMode");
}

void ControlsPanelController::update() { view_->update(); }
void ControlsPanelController::showSpinBtn() { view_->showSpinBtn(); }
void ControlsPanelController::showStopBtn() { view_->showStopBtn(); }
void ControlsPanelController::onGamble() { game_.startGambleGame(); }

void ControlsPanelController::onChangeBet(const FwEvent& e) {
    const rt::Value& pos = e.data["betPos"];
    // An event without a numeric "betPos" is ignored, so toInt() works only on a number.
    if (!pos.isNumber()) return;
    GameModel& model = game_.gameModel();
    int want = pos.toInt();
    // From position 3, a request for 4 passes only while the game waits and no auto game runs; a
    // request for 3 would change nothing and is dropped.
    if (want == model.betPos() || !game_.waitIsCurrent() || model.isAutoGame()) return;
    model.setBetPos(want);
}

void ControlsPanelController::destroy() {
    // Clearing the list afterwards makes a second call, such as the destructor's after an explicit
    // destroy(), do nothing.
    for (auto& [name, token] : tokens_) Framework::removeEventListener(name, token);
    tokens_.clear();
}
