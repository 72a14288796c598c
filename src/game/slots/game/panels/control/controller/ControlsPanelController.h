#pragma once
// The controls panel's controller: refreshes the view on the game model's
// change events and turns the view's "CONTROLS_PANEL::" clicks into the game
// controller's operations (bet changes and maximum bet only while the
// machine waits and auto play is off).

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/events/EventDispatcher.h"

class ControlsPanelView;
class GameController;

class ControlsPanelController {
public:
    ControlsPanelController(std::shared_ptr<ControlsPanelView> view, GameController& game);
    ~ControlsPanelController();
    ControlsPanelController(const ControlsPanelController&) = delete;
    ControlsPanelController& operator=(const ControlsPanelController&) = delete;

    void changeMode();
    void update();
    void showSpinBtn();
    void showStopBtn();
    void onGamble();
    void destroy();
    const std::shared_ptr<ControlsPanelView>& view() const { return view_; }

private:
    void on(std::string_view event, std::function<void(const FwEvent&)> fn);
    void onChangeBet(const FwEvent& e);

    std::shared_ptr<ControlsPanelView> view_;
    GameController& game_;
    std::vector<std::pair<std::string, EventToken>> tokens_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
