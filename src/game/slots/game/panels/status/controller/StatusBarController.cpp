/*
 * Routes application events to the status bar for as long as the controller lives. Registrations
 * are collected in tokens_, which also serves as the sign that destroy() has not yet run.
 */
#include "slots/game/panels/status/controller/StatusBarController.h"

#include "Framework.h"
#include "engine/events/ApplicationEventType.h"
#include "engine/managers/PopupManager.h"
#include "slots/game/panels/status/StatusBarView.h"

StatusBarController::StatusBarController(std::shared_ptr<StatusBarView> view, GameController& game)
    : view_(std::move(view)), game_(game) {
    std::weak_ptr<bool> alive = alive_;
    auto on = [this, alive](std::string_view name, std::function<void(const FwEvent&)> fn) {
        // The name is stored as an owned string because removal needs it again and the string_view
        // need not outlive the call.
        tokens_.emplace_back(std::string(name), Framework::addEventListener(name, [alive, fn](const FwEvent& e) {
                                 if (!alive.expired()) fn(e);
                             }));
    };
    on(ApplicationEventType::USER_MONEY_UPDATE, [this](const FwEvent&) { view_->update(); });
    on(ApplicationEventType::USER_RATING_UPDATE, [this](const FwEvent&) { view_->update(); });
    on(ApplicationEventType::USER_FAKE_UPDATE, [this](const FwEvent& e) { view_->fakeUpdate(e); });
    on(ApplicationEventType::OPEN_MONEYBOX, [](const FwEvent&) { PopupManager::showPopup(MONEYBOX_DIALOG); });
    // Fills the bar at once instead of waiting for the first event; the view must not be null.
    view_->update();
}

StatusBarController::~StatusBarController() { destroy(); }

void StatusBarController::destroy() {
    // The constructor registers four listeners, so an empty list means the teardown is already
    // done.
    if (tokens_.empty()) return;
    for (auto& [name, token] : tokens_) Framework::removeEventListener(name, token);
    tokens_.clear();
    if (view_) view_->dispose();
}
