#pragma once
// The game model's states, compared as text wherever they are tested.

class GameState {
public:
    static constexpr const char* GAME = "Game";
    static constexpr const char* LOBBY = "Lobby";
    static constexpr const char* CHOOSE_CARDS = "ChooseCards";
};
