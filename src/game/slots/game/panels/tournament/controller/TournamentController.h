#pragma once
// Holds the tournament panel for the game controller; the view refreshes
// itself and goes with the game view.

#include <memory>

class TournamentView;
class GameController;

class TournamentController {
public:
    TournamentController(std::shared_ptr<TournamentView> view, GameController& game);
    void destroy();
    const std::shared_ptr<TournamentView>& view() const { return view_; }

private:
    std::shared_ptr<TournamentView> view_;
    GameController& game_;
};
