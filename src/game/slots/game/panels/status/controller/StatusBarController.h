#pragma once
// The status bar's controller: refreshes the bar on the game model's money
// and rating events and at the spin's stake (the early "fake" update), and
// opens the money box. Its destroy also disposes the view.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/events/EventDispatcher.h"

class StatusBarView;
class GameController;

class StatusBarController {
public:
    static constexpr const char* MONEYBOX_DIALOG = "view.popups.common::MoneyBoxDialog";
    StatusBarController(std::shared_ptr<StatusBarView> view, GameController& game);
    ~StatusBarController();
    StatusBarController(const StatusBarController&) = delete;
    StatusBarController& operator=(const StatusBarController&) = delete;

    void destroy();
    const std::shared_ptr<StatusBarView>& view() const { return view_; }

private:
    std::shared_ptr<StatusBarView> view_;
    GameController& game_;
    std::vector<std::pair<std::string, EventToken>> tokens_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
